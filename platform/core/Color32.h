#pragma once

#include <cstdint>

#include "platform/core/Color.h"

namespace engine {

// A colour of four 8-bit channels, the way colours are often stored; ToColor gives the
// 0..1 colour that drawing takes, each channel divided by 255.
struct Color32 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  constexpr bool operator==(const Color32&) const = default;

  [[nodiscard]] constexpr Color ToColor() const {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
            static_cast<float>(b) / 255.0f, static_cast<float>(a) / 255.0f};
  }
};

}  // namespace engine
