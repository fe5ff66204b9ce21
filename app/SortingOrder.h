#pragma once

// Where each layer of the main scene lies in the one drawing order, which the pointer follows
// too: lower is drawn first, so behind. The board's world objects (wheel nodes, table cells,
// drawn lines, their letters) take the orders from kBoard up to below kGameUi among
// themselves.
namespace sorting {

// The skin's full-screen picture, behind everything.
constexpr int kBackground = -100;
constexpr int kBoard = 0;
// The labels, buttons, strip and hint box over the board.
constexpr int kGameUi = 100;
constexpr int kPopups = 200;
// Over everything while the bar fills.
constexpr int kLoading = 300;

}  // namespace sorting
