#pragma once

namespace engine {

// The two mixer tracks a sound plays on. Each has its own volume, so the music and the effects
// can be turned down separately.
enum class AudioTrack { Music, Effects };

}  // namespace engine
