/*
 * Checks when the layout system does its work, more than where elements land. The fixture builds
 * two separate rows whose widths follow their children, and Pass reports how many layouts were
 * rebuilt since the last pass. Tests first run a frame to settle the initial layout, so that a
 * later count reflects only the change they make themselves. A count of 0 means that nothing had
 * to be done.
 */
#include "platform/ui/LayoutSystem.h"

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "support/EngineFixture.h"

using engine::ContentSizeFitter;
using engine::GameObject;
using engine::HorizontalLayoutGroup;
using engine::LayoutSystem;
using engine::RectTransform;
using engine::Vector2;

namespace {

// A null parent places the object at the root. The cast to a reference throws if the object was
// not created with a RectTransform.
RectTransform& MakeRect(const char* name, RectTransform* parent, Vector2 size) {
  auto& rect =
      dynamic_cast<RectTransform&>(GameObject::Create<RectTransform>(name, parent).transform());
  rect.SetSizeDelta(size);
  return rect;
}

// Two fitted rows side by side at the root: "Left" with children A and B, "Right" with C.
class LayoutSystemTest : public EngineFixture {
 protected:
  LayoutSystemTest() {
    LoadTestScene([this] {
      left_ = &FittedRow("Left");
      a_ = &MakeRect("A", left_, {40, 10});
      MakeRect("B", left_, {40, 10});
      right_ = &FittedRow("Right");
      MakeRect("C", right_, {30, 10});
    });
  }

  // Starts with no width; the fitter then sets it to the children's widths plus 10 between
  // neighbours.
  static RectTransform& FittedRow(const char* name) {
    RectTransform& row = MakeRect(name, nullptr, {0, 10});
    row.gameObject().AddComponent<HorizontalLayoutGroup>().spacing = 10;
    row.gameObject().AddComponent<ContentSizeFitter>().horizontalFit =
        ContentSizeFitter::FitMode::PreferredSize;
    return row;
  }

  static int Pass() { return LayoutSystem::Current().LayOutChanged(); }

  RectTransform* left_ = nullptr;
  RectTransform* a_ = nullptr;
  RectTransform* right_ = nullptr;
};

// "Left" becomes 40 + 10 + 40 = 90 wide, and "Right" has one child and therefore no gap. The pass
// after the frame finds nothing left to do.
TEST_F(LayoutSystemTest, EachFrameLaysOutBeforeDrawingAndThenRestsWhileNothingChanges) {
  Frames(1);

  EXPECT_FLOAT_EQ(left_->rect().width, 90);
  EXPECT_FLOAT_EQ(right_->rect().width, 30);
  EXPECT_EQ(Pass(), 0);
}

// "Left" grows to 100 + 10 + 40 = 150 while "Right" is not counted. The new child and the new
// spacing then fall into one subtree, so they cost one rebuild: 30 + 2 + 20 = 52.
TEST_F(LayoutSystemTest, RebuildsOnlyTheSubtreeWhereSomethingChanged) {
  Frames(1);

  a_->SetSizeDelta({100, 10});
  EXPECT_EQ(Pass(), 1);
  EXPECT_FLOAT_EQ(left_->rect().width, 150);
  EXPECT_EQ(Pass(), 0);

  MakeRect("D", right_, {20, 10});
  right_->gameObject().GetComponent<HorizontalLayoutGroup>()->spacing = 2;
  EXPECT_EQ(Pass(), 1);
  EXPECT_FLOAT_EQ(right_->rect().width, 52);
}

TEST_F(LayoutSystemTest, ActivationAndSiblingOrderCountAsChanges) {
  Frames(1);

  a_->gameObject().SetActive(false);
  // This frame uses up the deactivation, so the pass below counts only the reactivation and the
  // new order, together as one rebuild.
  Frames(1);
  EXPECT_FLOAT_EQ(left_->rect().width, 40);

  a_->gameObject().SetActive(true);
  a_->SetAsLastSibling();
  EXPECT_EQ(Pass(), 1);
  EXPECT_FLOAT_EQ(left_->rect().width, 90);
  // A comes second now: its left edge is B's width and the spacing in from the row's.
  EXPECT_FLOAT_EQ(a_->localPosition().x + a_->rect().x, left_->rect().x + 50);
}

// The row lies inside the column, so its new width of 60 + 10 + 40 = 110 must reach the column in
// the same pass. It counts once, for the outermost layout, and not once per level.
TEST_F(LayoutSystemTest, AChangeDeepInsideRebuildsFromTheOutermostLayout) {
  RectTransform& column = MakeRect("Column", nullptr, {0, 0});
  column.gameObject().AddComponent<engine::VerticalLayoutGroup>();
  column.gameObject().AddComponent<ContentSizeFitter>().horizontalFit =
      ContentSizeFitter::FitMode::PreferredSize;
  left_->transform().SetParent(&column, false);
  Frames(1);
  EXPECT_FLOAT_EQ(column.rect().width, 90);

  a_->SetSizeDelta({60, 10});

  EXPECT_EQ(Pass(), 1);
  EXPECT_FLOAT_EQ(column.rect().width, 110);
}

// The child has changed, but its row is inactive, so the pass skips it and the row keeps its old
// width of 90.
TEST_F(LayoutSystemTest, AHiddenLayoutIsNotFollowed) {
  Frames(1);
  left_->gameObject().SetActive(false);

  a_->SetSizeDelta({100, 10});

  EXPECT_EQ(Pass(), 0);
  EXPECT_FLOAT_EQ(left_->rect().width, 90);
}

}  // namespace
