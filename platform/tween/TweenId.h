#pragma once

#include <cstdint>

namespace engine {

// Names one tween in the tween manager for as long as it lives. A slot plus the generation the
// slot had when the tween took it, so an id kept after its tween ended resolves to nothing.
struct TweenId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;  // 0 never names a tween
  constexpr bool operator==(const TweenId&) const = default;
};

}  // namespace engine
