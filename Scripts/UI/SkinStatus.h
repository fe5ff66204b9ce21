#pragma once

#include <cstdint>

// What one tile of the skin shop shows: the tick of the skin in use, the Use button of an
// owned skin, or the Buy button of one not owned yet.
enum class SkinStatus : std::int32_t {
  Using = 0,
  Bought = 1,
  NotBuy = 2,
};
