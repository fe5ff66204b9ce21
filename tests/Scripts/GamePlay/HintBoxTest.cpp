#include "GamePlay/HintBox.h"

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "support/EngineFixture.h"
#include "support/UiBuilder.h"

namespace {

class HintBoxTest : public EngineFixture {
 protected:
  HintBoxTest() {
    LoadTestScene([this] {
      UiBuilder::MakeCamera();
      engine::Canvas& canvas = UiBuilder::MakeCanvas();
      engine::RectTransform& rect = UiBuilder::MakeRect("HintBox", &canvas.transform(), {900, 200});
      box = &rect.gameObject().AddComponent<HintBox>();
      box->hintText = UiBuilder::MakeLabel("HintText", &rect, "old", {860, 160});
      rect.gameObject().SetActive(false);
    });
  }

  HintBox* box = nullptr;
};

TEST_F(HintBoxTest, ShowsTheDefinitionOrAnEmptyLabelAndHides) {
  box->ShowHint("Change location");
  EXPECT_TRUE(box->gameObject().activeSelf());
  EXPECT_EQ(box->hintText->text, "Change location");

  box->TurnOffHint();
  EXPECT_FALSE(box->gameObject().activeSelf());

  box->ShowHint(std::nullopt);
  EXPECT_TRUE(box->gameObject().activeSelf());
  EXPECT_EQ(box->hintText->text, "");
}

}  // namespace
