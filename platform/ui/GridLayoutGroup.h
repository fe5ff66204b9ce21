#pragma once

#include "platform/core/Vector2.h"
#include "platform/ui/LayoutGroup.h"

namespace engine {

// Lays the UI children of its object out in a grid of equal cells, `cellSize` each and
// `spacing` apart, filling rows from the upper left (or columns, with StartAxis::Vertical).
// Every child takes the cell's size. The block of cells sits in the group's rectangle less
// the padding by the child alignment. How many columns there are:
//   Flexible          as many as fit across the group's width (at least one);
//   FixedColumnCount  constraintCount;
//   FixedRowCount     enough for constraintCount rows.
// (With StartAxis::Vertical the same goes for rows, down the group's height.)
class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
  enum class StartAxis { Horizontal, Vertical };

  Vector2 cellSize{100.0f, 100.0f};
  Vector2 spacing;
  StartAxis startAxis = StartAxis::Horizontal;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  // The width (axis 0) or height (axis 1) of the block of cells, padding included. A
  // flexible grid prefers the width of a square block, and the height its current width
  // leads to.
  [[nodiscard]] float PreferredSize(int axis) const override;
  void Arrange() override;

 protected:
  void DigestSettings(LayoutDigest& digest) const override;

 private:
  // Columns (axis 0) and rows (axis 1) for `count` children in the current rectangle.
  struct Shape {
    int columns = 1;
    int rows = 1;
  };
  [[nodiscard]] Shape ShapeFor(int count) const;
  // How many cells fit along an axis in `room`, at least one.
  [[nodiscard]] int CellsThatFit(int axis, float room) const;
  [[nodiscard]] float BlockSize(int axis, int cells) const;
};

}  // namespace engine
