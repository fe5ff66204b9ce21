/*
 * Checks the exact places and sizes that row, column and grid layouts give their children. Tests
 * build a small tree, force one rebuild, and compare upper-left corners and sizes with numbers
 * worked out by hand. Where corners are compared, the parent's pivot is put at its upper-left
 * corner, so x grows to the right from 0 and y runs down into negative numbers. Sizes come either
 * from the children's own rectangles or, when the group controls them, from a preferred size.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/ui/ContentSizeFitter.h"
#include "platform/core/GameObject.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "support/EngineFixture.h"

using engine::Alignment;
using engine::ContentSizeFitter;
using engine::GameObject;
using engine::GridLayoutGroup;
using engine::HorizontalLayoutGroup;
using engine::LayoutRebuilder;
using engine::RectTransform;
using engine::Vector2;
using engine::VerticalLayoutGroup;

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

// A null parent makes a root rectangle. The cast throws if the object's transform is not a
// RectTransform.
RectTransform& MakeRect(const char* name, RectTransform* parent, Vector2 size) {
  auto& rect =
      dynamic_cast<RectTransform&>(GameObject::Create<RectTransform>(name, parent).transform());
  rect.SetSizeDelta(size);
  return rect;
}

// The left and top edges of a child in its parent's local space.
Vector2 TopLeft(const RectTransform& child) {
  // The rectangle is relative to the child's pivot, so adding the local position gives the same
  // corner for any pivot. With y pointing up, the top edge is y plus the height. A 60 by 30 child
  // with a centred pivot at (80, -25) has its corner at (80 - 30, -25 - 15 + 30) = (50, -10).
  const engine::Rect r = child.rect();
  return child.localPosition().xy() + Vector2{r.x, r.y + r.height};
}

class LayoutTest : public EngineFixture {
 protected:
  LayoutTest() {
    LoadTestScene([] {});
  }
};

// The width adds up along the row, while the height is that of the tallest child. "B" starts at 40
// + 10 = 50 and hangs (50 - 30) / 2 = 10 below the top; "C" starts at 50 + 60 + 10 = 120. The
// children keep their own sizes, since the group does not control them.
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

// A hidden child takes neither its width nor a gap: 40 + 5 + 40 = 85, where counting it would give
// 190.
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

// The child's right edge meets x = 170, so it starts at 170 - 50 = 120; its bottom meets y = -85,
// so its top is at -85 + 20 = -65.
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

// The preferred widths of 50 and 150 leave 100 of the 300 to spare. It is split evenly, 50 each,
// and not in proportion to the preferences, which would give 75 and 225. The starting sizes of 1
// by 1 are overwritten, and both children fill the row's height.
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

// The inner row starts with no width and has to be sized before the outer one measures it: 30 + 30
// = 60, then 60 + 4 + 16 = 80. Reading the old width of 0 would give only 20.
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

// The fitter shrinks the row from its starting 50 by 50 to 3 + 4 = 7 wide and 0 high, as the
// vertical padding is not set.
TEST_F(LayoutTest, AnEmptyFittedRowHasOnlyItsPadding) {
  RectTransform& row = MakeRect("Row", nullptr, {50, 50});
  row.gameObject().AddComponent<HorizontalLayoutGroup>().padding = {.left = 3, .right = 4};
  auto& fitter = row.gameObject().AddComponent<ContentSizeFitter>();
  fitter.horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
  fitter.verticalFit = ContentSizeFitter::FitMode::PreferredSize;

  LayoutRebuilder::ForceRebuildLayoutImmediate(row);

  EXPECT_EQ(row.rect().Size(), Vector2(7, 0));
}

// Across the column, "A" starts at 10 + (90 - 40) / 2 = 35 and "B" at 10 + (90 - 60) / 2 = 25.
// Downwards, "B" begins at 20 + 50 + 5 = 75. The preferred size adds up heights and spacing but
// takes only the widest child, and it ignores the 300 the column really has.
TEST_F(LayoutTest, AVerticalGroupStacksDownwardsAsTheRowRunsRight) {
  RectTransform& column = MakeRect("Column", nullptr, {100, 300});
  column.SetPivot({0, 1});
  auto& group = column.gameObject().AddComponent<VerticalLayoutGroup>();
  group.padding = {.left = 10, .top = 20};
  group.spacing = 5;
  group.childForceExpandHeight = false;
  group.childForceExpandWidth = false;
  group.childAlignment = Alignment::UpperCenter;
  RectTransform& a = MakeRect("A", &column, {40, 50});
  RectTransform& b = MakeRect("B", &column, {60, 30});

  LayoutRebuilder::ForceRebuildLayoutImmediate(column);

  // Inner width 90 from x 10: each child centred across it.
  EXPECT_EQ(TopLeft(a), Vector2(35, -20));
  EXPECT_EQ(TopLeft(b), Vector2(25, -75));
  EXPECT_FLOAT_EQ(group.PreferredSize(1), 20 + 50 + 5 + 30);
  EXPECT_FLOAT_EQ(group.PreferredSize(0), 10 + 60);
}

// The same even split as in a row, turned upright: 300 - 200 = 100 of spare height gives each
// child 50 more, so "B" starts 100 below the top.
TEST_F(LayoutTest, AVerticalGroupSharesTheSpareHeightAmongControlledChildren) {
  RectTransform& column = MakeRect("Column", nullptr, {40, 300});
  column.SetPivot({0, 1});
  auto& group = column.gameObject().AddComponent<VerticalLayoutGroup>();
  group.childControlWidth = true;
  group.childControlHeight = true;
  RectTransform& a = MakeRect("A", &column, {1, 1});
  a.gameObject().AddComponent<FixedPreference>(10.0f, 50.0f);
  RectTransform& b = MakeRect("B", &column, {1, 1});
  b.gameObject().AddComponent<FixedPreference>(10.0f, 150.0f);

  LayoutRebuilder::ForceRebuildLayoutImmediate(column);

  EXPECT_EQ(a.rect().Size(), Vector2(40, 100));
  EXPECT_EQ(b.rect().Size(), Vector2(40, 200));
  EXPECT_EQ(TopLeft(b), Vector2(0, -100));
}

// A grid of five 100 x 50 cells, 10 apart, in a 330 x 400 rectangle with 20 of padding left
// and top, and where each cell's upper-left corner lands.
struct GridCase {
  std::string name;
  GridLayoutGroup::Constraint constraint;
  int constraintCount;
  GridLayoutGroup::StartAxis startAxis;
  Alignment alignment;
  // Needs one entry for each of the five tiles, in the order they are made, because the test
  // indexes it without checking its length.
  std::vector<Vector2> corners;
  // The size the grid asks for, padding included, which can differ from the rectangle it is given.
  Vector2 preferred;
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of GridCase.
// Without it, a failing case may be printed as raw bytes instead of its name.
void PrintTo(const GridCase& c, std::ostream* out) {
  *out << c.name;
}

class GridLayoutTest : public LayoutTest, public ::testing::WithParamInterface<GridCase> {};

TEST_P(GridLayoutTest, PlacesEqualCellsRowByRowOrColumnByColumn) {
  const GridCase& c = GetParam();
  RectTransform& shop = MakeRect("Shop", nullptr, {330, 400});
  shop.SetPivot({0, 1});
  auto& grid = shop.gameObject().AddComponent<GridLayoutGroup>();
  grid.padding = {.left = 20, .top = 20};
  grid.cellSize = {100, 50};
  grid.spacing = {10, 10};
  grid.constraint = c.constraint;
  grid.constraintCount = c.constraintCount;
  grid.startAxis = c.startAxis;
  grid.childAlignment = c.alignment;
  std::vector<RectTransform*> tiles;
  for (int i = 0; i < 5; ++i) {
    // The starting size differs from the cell size on purpose of the check below: the grid must
    // overwrite it with 100 by 50.
    tiles.push_back(&MakeRect("Tile", &shop, {7, 7}));
  }

  LayoutRebuilder::ForceRebuildLayoutImmediate(shop);

  for (size_t i = 0; i < tiles.size(); ++i) {
    EXPECT_EQ(TopLeft(*tiles[i]), c.corners[i]) << "tile " << i;
    EXPECT_EQ(tiles[i]->rect().Size(), Vector2(100, 50));
  }
  EXPECT_EQ(Vector2(grid.PreferredSize(0), grid.PreferredSize(1)), c.preferred);
}

// With one column, a tile starts at 20 + (310 - 100) / 2 = 125, and five rows need 5 * 50 + 4 * 10
// = 290. Two fixed rows need three columns for five tiles; the third starts at 240 and runs past
// the right edge, because a fixed count is kept even when it does not fit. In the last case the
// block is 320 by 110, so it starts at x = 330 - 320 = 10, inside the left padding, and at y =
// -400 + 110 = -290.
INSTANTIATE_TEST_SUITE_P(
    Shapes, GridLayoutTest,
    ::testing::Values(
        // 310 of inner width fits 2 columns (a third would need 320); a square block of five
        // would be 3 wide.
        GridCase{"FlexibleFillsRowsThatFit",
                 GridLayoutGroup::Constraint::Flexible,
                 0,
                 GridLayoutGroup::StartAxis::Horizontal,
                 Alignment::UpperLeft,
                 {{20, -20}, {130, -20}, {20, -80}, {130, -80}, {20, -140}},
                 {20 + 320, 20 + 170}},
        GridCase{"FixedColumnsCentredInTheWidth",
                 GridLayoutGroup::Constraint::FixedColumnCount,
                 1,
                 GridLayoutGroup::StartAxis::Horizontal,
                 Alignment::UpperCenter,
                 {{125, -20}, {125, -80}, {125, -140}, {125, -200}, {125, -260}},
                 {20 + 100, 20 + 290}},
        GridCase{"FixedRowsFillColumnsFirst",
                 GridLayoutGroup::Constraint::FixedRowCount,
                 2,
                 GridLayoutGroup::StartAxis::Vertical,
                 Alignment::UpperLeft,
                 {{20, -20}, {20, -80}, {130, -20}, {130, -80}, {240, -20}},
                 {20 + 320, 20 + 110}},
        GridCase{"LowerRightPushesTheBlockIntoTheCorner",
                 GridLayoutGroup::Constraint::FixedColumnCount,
                 3,
                 GridLayoutGroup::StartAxis::Horizontal,
                 Alignment::LowerRight,
                 {{10, -290}, {120, -290}, {230, -290}, {10, -350}, {120, -350}},
                 {20 + 320, 20 + 110}}),
    [](const auto& info) { return info.param.name; });

// The preferred size is asked for without a rebuild, so it has to be worked out on request: 3 + 4
// = 7 across and 5 + 6 = 11 down, with no cell and no spacing added.
TEST_F(LayoutTest, AnEmptyGridPrefersOnlyItsPadding) {
  RectTransform& shop = MakeRect("Shop", nullptr, {340, 400});
  auto& grid = shop.gameObject().AddComponent<GridLayoutGroup>();
  grid.padding = {.left = 3, .right = 4, .top = 5, .bottom = 6};

  EXPECT_EQ(Vector2(grid.PreferredSize(0), grid.PreferredSize(1)), Vector2(7, 11));
}

}  // namespace
