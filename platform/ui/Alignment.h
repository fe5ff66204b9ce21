#pragma once

namespace engine {

// Where content sits inside a rectangle: text in its label, children in a layout group.
enum class Alignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

// The horizontal place as a fraction of the free width: 0 left, 0.5 centre, 1 right.
constexpr float HorizontalFraction(Alignment alignment) {
  return static_cast<float>(static_cast<int>(alignment) % 3) * 0.5f;
}

// The vertical place as a fraction of the free height measured from the top: 0 upper,
// 0.5 middle, 1 lower.
constexpr float FractionFromTop(Alignment alignment) {
  return static_cast<float>(static_cast<int>(alignment) / 3) * 0.5f;
}

}  // namespace engine
