/*
 * Turns a time fraction into a way fraction. Evaluate answers the two ends itself and passes what
 * lies between to the shape function found through kEases, the table that NameOf reads too. A new
 * ease needs an enumerator and a table row at the same position.
 */
#include "platform/tween/Ease.h"

#include <array>
#include <cstddef>

namespace engine {
namespace {

// How far the back eases swing past their ends.
constexpr float kOvershoot = 1.70158f;

float Linear(float t) {
  return t;
}

float QuadOut(float t) {
  const float rest = 1.0f - t;
  return 1.0f - rest * rest;
}

// The halves meet at t = 0.5, where both formulas give 0.5; 0.25 gives 0.125 and 0.75 gives 0.875.
float QuadInOut(float t) {
  if (t < 0.5f) {
    return 2.0f * t * t;
  }
  const float rest = 1.0f - t;
  return 1.0f - 2.0f * rest * rest;
}

float CubicOut(float t) {
  const float rest = 1.0f - t;
  return 1.0f - rest * rest * rest;
}

// Passes 1 before settling on it: at t = 0.5, u is -0.5 and the result is about 1.088.
float BackOut(float t) {
  const float u = t - 1.0f;
  return 1.0f + (kOvershoot + 1.0f) * u * u * u + kOvershoot * u * u;
}

float BackIn(float t) {
  return (kOvershoot + 1.0f) * t * t * t - kOvershoot * t * t;
}

struct EaseEntry {
  Ease ease;
  std::string_view name;
  float (*shape)(float);
};

// Indexed by the enumeration: every ease lives here and nowhere else.
constexpr std::array<EaseEntry, 6> kEases{{
    {Ease::Linear, "Linear", Linear},
    {Ease::QuadOut, "QuadOut", QuadOut},
    {Ease::QuadInOut, "QuadInOut", QuadInOut},
    {Ease::CubicOut, "CubicOut", CubicOut},
    {Ease::BackOut, "BackOut", BackOut},
    {Ease::BackIn, "BackIn", BackIn},
}};

constexpr bool TableFollowsEnum() {
  for (std::size_t i = 0; i < kEases.size(); ++i) {
    if (static_cast<std::size_t>(kEases[i].ease) != i) {
      return false;
    }
  }
  return true;
}
static_assert(TableFollowsEnum(), "kEases must list the eases in enumeration order");

// A value outside the table, such as one cast from an integer, falls back to the first row,
// Linear.
const EaseEntry& EntryOf(Ease ease) {
  const auto index = static_cast<std::size_t>(ease);
  return index < kEases.size() ? kEases[index] : kEases[0];
}

}  // namespace

float Evaluate(Ease ease, float t) {
  if (t <= 0.0f) {
    return 0.0f;
  }
  if (t >= 1.0f) {
    return 1.0f;
  }
  return EntryOf(ease).shape(t);
}

std::string_view NameOf(Ease ease) {
  return EntryOf(ease).name;
}

}  // namespace engine
