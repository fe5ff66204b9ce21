#include <gtest/gtest.h>

#include "platform/ui/ContentSizeFitter.h"
#include "platform/core/GameObject.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "support/EngineFixture.h"

using engine::Alignment;
using engine::ContentSizeFitter;
using engine::GameObject;
using engine::HorizontalLayoutGroup;
using engine::LayoutRebuilder;
using engine::RectTransform;
using engine::Vector2;

namespace {

// A layout element with a fixed preferred size.
class FixedPreference : public engine::Component, public engine::LayoutElement {
 public:
  FixedPreference(float w, float h) : width_(w), height_(h) {}
  [[nodiscard]] float PreferredSize(int axis) const override {
    return axis == 0 ? width_ : height_;
  }

 private:
  float width_;
  float height_;
};

RectTransform& MakeRect(const char* name, RectTransform* parent, Vector2 size) {
  auto& rect =
      dynamic_cast<RectTransform&>(GameObject::Create<RectTransform>(name, parent).transform());
  rect.SetSizeDelta(size);
  return rect;
}

// The left and top edges of a child in its parent's local space.
Vector2 TopLeft(const RectTransform& child) {
  const engine::Rect r = child.rect();
  return child.localPosition().xy() + Vector2{r.x, r.y + r.height};
}

class LayoutTest : public EngineFixture {
 protected:
  LayoutTest() {
    LoadTestScene([] {});
  }
};

TEST_F(LayoutTest, AFittedRowIsAsWideAsItsChildrenPlusSpacing) {
  RectTransform& row = MakeRect("Row", nullptr, {0, 0});
  row.SetPivot({0, 1});
  auto& group = row.gameObject().AddComponent<HorizontalLayoutGroup>();
  group.spacing = 10;
  group.childForceExpandWidth = false;
  group.childForceExpandHeight = false;
  group.childAlignment = Alignment::MiddleLeft;
  auto& fitter = row.gameObject().AddComponent<ContentSizeFitter>();
  fitter.horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
  fitter.verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  RectTransform& a = MakeRect("A", &row, {40, 50});
  RectTransform& b = MakeRect("B", &row, {60, 30});
  RectTransform& c = MakeRect("C", &row, {20, 50});

  LayoutRebuilder::ForceRebuildLayoutImmediate(row);

  EXPECT_EQ(row.rect().Size(), Vector2(40 + 60 + 20 + 2 * 10, 50));
  // The row hangs from its top-left corner, so its content runs right and down from there.
  EXPECT_EQ(TopLeft(a), Vector2(0, 0));
  EXPECT_EQ(TopLeft(b), Vector2(50, -10));  // centred in the row's height
  EXPECT_EQ(TopLeft(c), Vector2(120, 0));
  EXPECT_EQ(b.rect().Size(), Vector2(60, 30));
}

TEST_F(LayoutTest, InactiveChildrenTakeNoPlace) {
  RectTransform& row = MakeRect("Row", nullptr, {0, 0});
  auto& group = row.gameObject().AddComponent<HorizontalLayoutGroup>();
  group.spacing = 5;
  row.gameObject().AddComponent<ContentSizeFitter>().horizontalFit =
      ContentSizeFitter::FitMode::PreferredSize;
  MakeRect("A", &row, {40, 10});
  MakeRect("Hidden", &row, {100, 10}).gameObject().SetActive(false);
  MakeRect("B", &row, {40, 10});

  LayoutRebuilder::ForceRebuildLayoutImmediate(row);

  EXPECT_FLOAT_EQ(row.rect().width, 85);
}

TEST_F(LayoutTest, PaddingAndAlignmentPlaceARunThatIsNotExpanded) {
  RectTransform& row = MakeRect("Row", nullptr, {200, 100});
  row.SetPivot({0, 1});
  auto& group = row.gameObject().AddComponent<HorizontalLayoutGroup>();
  group.padding = {.left = 10, .right = 30, .top = 5, .bottom = 15};
  group.childForceExpandWidth = false;
  group.childForceExpandHeight = false;
  group.childAlignment = Alignment::LowerRight;
  RectTransform& a = MakeRect("A", &row, {50, 20});

  LayoutRebuilder::ForceRebuildLayoutImmediate(row);

  // Inner area: x 10..170, y -5..-85; the child sits in its lower-right corner.
  EXPECT_EQ(TopLeft(a), Vector2(120, -65));
}

TEST_F(LayoutTest, ForceExpandSharesTheSpareWidthAmongControlledChildren) {
  RectTransform& row = MakeRect("Row", nullptr, {300, 40});
  row.SetPivot({0, 1});
  auto& group = row.gameObject().AddComponent<HorizontalLayoutGroup>();
  group.childControlWidth = true;
  group.childControlHeight = true;
  RectTransform& a = MakeRect("A", &row, {1, 1});
  a.gameObject().AddComponent<FixedPreference>(50.0f, 10.0f);
  RectTransform& b = MakeRect("B", &row, {1, 1});
  b.gameObject().AddComponent<FixedPreference>(150.0f, 10.0f);

  LayoutRebuilder::ForceRebuildLayoutImmediate(row);

  EXPECT_EQ(a.rect().Size(), Vector2(100, 40));
  EXPECT_EQ(b.rect().Size(), Vector2(200, 40));
  EXPECT_EQ(TopLeft(b), Vector2(100, 0));
}

TEST_F(LayoutTest, NestedFittedRowsSizeFromTheInsideOut) {
  RectTransform& outer = MakeRect("Outer", nullptr, {0, 0});
  outer.gameObject().AddComponent<HorizontalLayoutGroup>().spacing = 4;
  outer.gameObject().AddComponent<ContentSizeFitter>().horizontalFit =
      ContentSizeFitter::FitMode::PreferredSize;
  RectTransform& inner = MakeRect("Inner", &outer, {0, 10});
  inner.gameObject().AddComponent<HorizontalLayoutGroup>();
  inner.gameObject().AddComponent<ContentSizeFitter>().horizontalFit =
      ContentSizeFitter::FitMode::PreferredSize;
  MakeRect("A", &inner, {30, 10});
  MakeRect("B", &inner, {30, 10});
  MakeRect("C", &outer, {16, 10});

  LayoutRebuilder::ForceRebuildLayoutImmediate(outer);

  EXPECT_FLOAT_EQ(inner.rect().width, 60);
  EXPECT_FLOAT_EQ(outer.rect().width, 80);
}

TEST_F(LayoutTest, AnEmptyFittedRowHasOnlyItsPadding) {
  RectTransform& row = MakeRect("Row", nullptr, {50, 50});
  row.gameObject().AddComponent<HorizontalLayoutGroup>().padding = {.left = 3, .right = 4};
  auto& fitter = row.gameObject().AddComponent<ContentSizeFitter>();
  fitter.horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
  fitter.verticalFit = ContentSizeFitter::FitMode::PreferredSize;

  LayoutRebuilder::ForceRebuildLayoutImmediate(row);

  EXPECT_EQ(row.rect().Size(), Vector2(7, 0));
}

}  // namespace
