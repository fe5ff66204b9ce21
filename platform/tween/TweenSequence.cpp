#include "platform/tween/TweenSequence.h"

#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"

namespace engine {

TweenSequence TweenSequence::Append(const Tween& step) const {
  TweenManager::Current().AddStep(id(), step.id(), false);
  return *this;
}

TweenSequence TweenSequence::Append(const TweenSequence& step) const {
  TweenManager::Current().AddStep(id(), step.id(), false);
  return *this;
}

TweenSequence TweenSequence::Join(const Tween& step) const {
  TweenManager::Current().AddStep(id(), step.id(), true);
  return *this;
}

TweenSequence TweenSequence::Join(const TweenSequence& step) const {
  TweenManager::Current().AddStep(id(), step.id(), true);
  return *this;
}

}  // namespace engine
