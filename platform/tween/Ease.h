#pragma once

#include <functional>
#include <string_view>

namespace engine {

// The shapes a tween's progress can follow. Each maps the fraction of time gone (0..1) to the
// fraction of the way gone; the back eases swing past the ends (overshoot 1.70158). A tween
// that sets none follows QuadOut.
enum class Ease {
  Linear,
  QuadOut,
  QuadInOut,
  CubicOut,
  BackOut,
  BackIn,
};

// A shape of one's own: time fraction in, way fraction out.
using EaseFunction = std::function<float(float)>;

// The way fraction of `ease` at time fraction `t`; t is held to 0..1, and the ends give
// exactly 0 and 1.
[[nodiscard]] float Evaluate(Ease ease, float t);

// The ease's name as written in code ("QuadOut"), for messages and test names.
[[nodiscard]] std::string_view NameOf(Ease ease);

}  // namespace engine
