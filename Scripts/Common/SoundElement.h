#pragma once

#include <memory>
#include <utility>

#include "Common/SoundType.h"
#include "platform/audio/AudioClip.h"

// One entry of the sound controller's clip list: the clip that plays for one sound type. The
// scene fills the list; several entries may name the same type, and the first one counts.
class SoundElement {
 public:
  // The sound asset; may be empty, in which case the type plays nothing.
  std::shared_ptr<engine::AudioClip> audioClip;
  SoundType soundType = SoundType::Background;

  SoundElement() = default;
  // Ties `audioClip` to `soundType`.
  SoundElement(std::shared_ptr<engine::AudioClip> audioClip, SoundType soundType)
      : audioClip(std::move(audioClip)), soundType(soundType) {}
};
