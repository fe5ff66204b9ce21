/*
 * Adds each frame's step to unscaled time as given and to scaled time multiplied.
 */
#include "platform/time/Clock.h"

namespace engine {

void Clock::Advance(float unscaledDelta) {
  unscaledDeltaTime_ = unscaledDelta;
  deltaTime_ = unscaledDelta * timeScale_;
  unscaledTime_ += unscaledDelta;
  time_ += deltaTime_;
  ++frameCount_;
}

}  // namespace engine
