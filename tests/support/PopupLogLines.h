#pragma once

// The log lines by which the popup and screen tests follow what the popups ask of the game.
namespace popup_log {

inline constexpr const char* kInGame = "post event OnChangeMusicVolumeInGame with param: null";
inline constexpr const char* kHome = "post event OnChangeMusicVolumeInHome with param: null";
inline constexpr const char* kUnblock = "post event BlockInput with param: False";
inline constexpr const char* kOpened = "completed popup animation";
inline constexpr const char* kMusicBack = "turn on music from popup";
inline constexpr const char* kLevelLoaded = "post event LoadNextLevel with param: null";
inline constexpr const char* kCoinsPosted = "post event UpdateCoinRemaining with param: null";

}  // namespace popup_log
