#pragma once

#include <string>

// The game's own sound files, for tests that play real clips.
inline std::string GameSound(const std::string& file) {
  return std::string(WORDWHEEL_ASSETS_DIR) + "/Sounds/" + file;
}

// The mixer steps its volumes in 128ths.
constexpr float kMixerVolumeStep = 1.0f / 128.0f;
