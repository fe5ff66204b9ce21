#pragma once

#include <cstdint>

// The three switches of the saved settings record.
enum class SettingType : std::int32_t {
  Music = 0,
  Sound = 1,
  Vibration = 2,
};
