#pragma once

#include <cmath>

namespace engine {

// A point or direction in 2D: world units, UI units or pixels depending on where it is used.
struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vector2& operator+=(Vector2 o) { return *this = *this + o; }
  constexpr Vector2& operator-=(Vector2 o) { return *this = *this - o; }
  constexpr bool operator==(const Vector2&) const = default;

  // Component-wise product, used for scales.
  [[nodiscard]] constexpr Vector2 Scaled(Vector2 o) const { return {x * o.x, y * o.y}; }
  [[nodiscard]] float Length() const { return std::sqrt(x * x + y * y); }
};

}  // namespace engine
