#pragma once

#include <cstdint>

// The game's sounds: the looping background music and the short effects.
enum class SoundType : std::int32_t {
  Background = 0,
  UI_Click = 1,
  Found_Word = 2,
  GetCoin = 3,
  Level_Complete = 4,
};
