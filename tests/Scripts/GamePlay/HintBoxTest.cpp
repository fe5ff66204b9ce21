/*
 * Checks that ShowHint activates the box and fills its label and that TurnOffHint deactivates it,
 * on a small scene of camera, canvas, box and label.
 */
#include "GamePlay/HintBox.h"

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiKit.h"
#include "support/EngineFixture.h"
#include "support/TestCamera.h"

using engine::UiKit;

namespace {

class HintBoxTest : public EngineFixture {
 protected:
  HintBoxTest() {
    LoadTestScene([this] {
      TestCamera::Make();
      engine::Canvas& canvas = UiKit::MakeCanvas("Canvas");
      engine::RectTransform& rect =
          UiKit::MakeRect(canvas.transform(), "HintBox", {.size = {900, 200}});
      box = &rect.gameObject().AddComponent<HintBox>();
      box->hintText = UiKit::MakeLabel(rect, "HintText", {.size = {860, 160}}, {.text = "old"});
      // The box starts inactive with the text "old", so an active box or a changed label can be
      // credited to ShowHint.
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

  // Without a definition the box still opens, and the clue left by the earlier call must be
  // cleared.
  box->ShowHint(std::nullopt);
  EXPECT_TRUE(box->gameObject().activeSelf());
  EXPECT_EQ(box->hintText->text, "");
}

}  // namespace
