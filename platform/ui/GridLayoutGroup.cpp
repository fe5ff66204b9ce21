/*
 * Works out how many columns and rows the children need, then measures the block of cells or
 * places each child in it. PreferredSize and Arrange both start from ShapeFor, but a flexible grid
 * replaces the count along its start axis when it states a preference. Arrange aligns the block as
 * a whole and then derives each cell from the child's index.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/RectTransform.h"

namespace engine {
namespace {

// Rounds up for positive numbers: 7 children in 3 columns give (7 + 3 - 1) / 3 = 3 rows. The
// callers keep b at 1 or more.
int CeilDiv(int a, int b) {
  return (a + b - 1) / b;
}

float Along(Vector2 v, int axis) {
  return axis == 0 ? v.x : v.y;
}

}  // namespace

float GridLayoutGroup::PreferredSize(int axis) const {
  const int count = static_cast<int>(LaidOutChildren().size());
  Shape shape = ShapeFor(count);
  // Taken from the count and not from the current width, so the preference does not feed on a
  // width that was itself set from it. Seven children ask for ceil(2.65) = 3 columns.
  if (axis == 0 && constraint == Constraint::Flexible && startAxis == StartAxis::Horizontal) {
    shape.columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(count))));
  }
  if (axis == 1 && constraint == Constraint::Flexible && startAxis == StartAxis::Vertical) {
    shape.rows = std::max(1, static_cast<int>(std::ceil(std::sqrt(count))));
  }
  // ShapeFor counts an empty grid as one cell; here it must come down to the padding alone.
  const int cells = count == 0 ? 0 : (axis == 0 ? shape.columns : shape.rows);
  return PaddingBefore(axis) + BlockSize(axis, cells) + PaddingAfter(axis);
}

void GridLayoutGroup::Arrange() {
  const RectTransform* own = OwnRect();
  const std::vector<RectTransform*> children = LaidOutChildren();
  if (own == nullptr || children.empty()) {
    return;
  }
  const int count = static_cast<int>(children.size());
  const Shape shape = ShapeFor(count);
  const Rect area = own->rect();
  const float innerWidth = area.width - padding.left - padding.right;
  const float innerHeight = area.height - padding.top - padding.bottom;
  // Only the room left over is shared out by the alignment: 350 inside, less a block of 320, at a
  // fraction of 0.5 moves the block 15 past the padding. A block too large gives a negative shift.
  const float left = padding.left + (innerWidth - BlockSize(0, shape.columns)) * AlignmentAlong(0);
  const float top = padding.top + (innerHeight - BlockSize(1, shape.rows)) * AlignmentAlong(1);
  for (int i = 0; i < count; ++i) {
    const bool rowsFirst = startAxis == StartAxis::Horizontal;
    // With 3 columns filled by rows, child 4 lands in column 1, row 1; with 2 rows filled by
    // columns, it lands in column 2, row 0.
    const int column = rowsFirst ? i % shape.columns : i / shape.rows;
    const int row = rowsFirst ? i / shape.columns : i % shape.rows;
    PlaceChild(*children[static_cast<size_t>(i)],
               left + static_cast<float>(column) * (cellSize.x + spacing.x),
               top + static_cast<float>(row) * (cellSize.y + spacing.y), cellSize.x, cellSize.y);
  }
}

void GridLayoutGroup::DigestSettings(LayoutDigest& digest) const {
  digest.Add(cellSize.x)
      .Add(cellSize.y)
      .Add(spacing.x)
      .Add(spacing.y)
      .Add(static_cast<int>(startAxis))
      .Add(static_cast<int>(constraint))
      .Add(constraintCount);
}

GridLayoutGroup::Shape GridLayoutGroup::ShapeFor(int count) const {
  // Both are at least 1, which keeps the divisions here and in Arrange away from zero.
  const int fixed = std::max(1, constraintCount);
  const int cells = std::max(1, count);
  const bool rowsFirst = startAxis == StartAxis::Horizontal;
  int columns = 1;
  int rows = 1;
  switch (constraint) {
    case Constraint::FixedColumnCount:
      columns = fixed;
      rows = CeilDiv(cells, columns);
      break;
    case Constraint::FixedRowCount:
      rows = fixed;
      columns = CeilDiv(cells, rows);
      break;
    case Constraint::Flexible:
      if (const RectTransform* own = OwnRect(); rowsFirst) {
        // Capped at the number of cells, so that unused columns do not widen the block and upset
        // its alignment.
        columns = std::min(
            cells, CellsThatFit(0, own ? own->rect().width - padding.left - padding.right : 0.0f));
        rows = CeilDiv(cells, columns);
      } else {
        rows = std::min(
            cells, CellsThatFit(1, own ? own->rect().height - padding.top - padding.bottom : 0.0f));
        columns = CeilDiv(cells, rows);
      }
      break;
  }
  return {columns, rows};
}

int GridLayoutGroup::CellsThatFit(int axis, float room) const {
  const float step = Along(cellSize, axis) + Along(spacing, axis);
  // A spacing negative enough to cancel the cell size would make the division below meaningless.
  if (step <= 0.0f) {
    return 1;
  }
  // n cells have only n - 1 gaps, so one spacing is added to the room first: cells of 100 spaced
  // by 10 in 320 give 330 / 110 = 3. The small addend keeps rounding from losing a cell that fits
  // exactly.
  return std::max(1, static_cast<int>(std::floor((room + Along(spacing, axis)) / step + 1e-4f)));
}

float GridLayoutGroup::BlockSize(int axis, int cells) const {
  if (cells <= 0) {
    return 0.0f;
  }
  return static_cast<float>(cells) * Along(cellSize, axis) +
         static_cast<float>(cells - 1) * Along(spacing, axis);
}

}  // namespace engine
