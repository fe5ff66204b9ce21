#include "platform/tween/TweenState.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Lifecycle.h"

namespace engine {

TweenState::~TweenState() = default;

void TweenState::SetLink(Object& owner) {
  link_ = Ref<Object>(owner);
  if (auto* object = dynamic_cast<GameObject*>(&owner)) {
    linkObject_ = Ref<GameObject>(object);
  } else if (auto* component = dynamic_cast<Component*>(&owner)) {
    linkObject_ = Ref<GameObject>(component->gameObject());
  }
}

void TweenState::AddStep(std::unique_ptr<TweenState> step, bool join) {
  const double at = join && !steps_.empty() ? steps_.back().at : span_;
  step->parent = this;
  span_ = std::max(span_, at + step->TotalDuration());
  steps_.push_back({at, std::move(step)});
}

bool TweenState::Halted() const {
  for (const TweenState* tween = this; tween != nullptr; tween = tween->parent) {
    if (tween->killed) {
      return true;
    }
  }
  return false;
}

double TweenState::TotalDuration() const {
  if (loops < 0) {
    return std::numeric_limits<double>::infinity();
  }
  const double once = isSequence ? span_ : std::max(0.0, static_cast<double>(duration));
  return once * loops;
}

bool TweenState::LinkAlive() const {
  if (link_.Id().generation == 0) {
    return true;
  }
  // An object on its way out at the end of the frame counts as gone already.
  const GameObject* object = linkObject_.Get();
  return link_ && object != nullptr && !object->IsPendingDestroy();
}

bool TweenState::LinksUpAlive() const {
  for (const TweenState* tween = this; tween != nullptr; tween = tween->parent) {
    if (!tween->LinkAlive()) {
      return false;
    }
  }
  return true;
}

bool TweenState::Alive() const {
  if (!LinkAlive()) {
    return false;
  }
  if (track && track->target() == nullptr) {
    return false;
  }
  return std::all_of(steps_.begin(), steps_.end(),
                     [](const Step& step) { return step.tween->killed || step.tween->Alive(); });
}

bool TweenState::Writes(ObjectId target) const {
  if (track && track->targetRef().Id() == target) {
    return true;
  }
  if (Component* written = track ? track->target() : nullptr;
      written != nullptr && written->gameObject().Id() == target) {
    return true;
  }
  return std::any_of(steps_.begin(), steps_.end(),
                     [target](const Step& step) { return step.tween->Writes(target); });
}

Ref<Component> TweenState::Owner() const {
  if (track) {
    return track->targetRef();
  }
  if (Component* component = link_.As<Component>().Get()) {
    return component;
  }
  if (GameObject* object = linkObject_.Get()) {
    return &object->transform();
  }
  return steps_.empty() ? Ref<Component>() : steps_.front().tween->Owner();
}

void TweenState::Drop() {
  TweenState* top = this;
  while (top->parent != nullptr) {
    top = top->parent;
  }
  top->killed = true;
}

void TweenState::Seek(double time) {
  if (Halted() || completed_) {
    return;
  }
  if (isSequence) {
    SeekSequence(time);
  } else {
    SeekValue(time);
  }
}

void TweenState::SeekValue(double time) {
  if (!started_) {
    started_ = true;
    if (track) {
      if (track->target() == nullptr) {
        Drop();
        return;
      }
      track->Begin();
    }
  }
  const double total = TotalDuration();
  if (duration <= 0.0f || time >= total) {
    ApplyAt(1.0f);
    if (std::isfinite(total)) {
      Finish();
    }
    return;
  }
  ApplyAt(static_cast<float>(std::fmod(time, static_cast<double>(duration)) / duration));
}

void TweenState::ApplyAt(float fraction) {
  if (!track || Halted()) {
    return;
  }
  if (track->target() == nullptr) {
    Drop();
    return;
  }
  const float progress = customEase ? customEase(fraction) : Evaluate(ease, fraction);
  track->Apply(progress, snapping);
}

void TweenState::SeekSequence(double time) {
  started_ = true;
  const double total = TotalDuration();
  if (span_ <= 0.0) {
    SeekSteps(0.0);
    if (std::isfinite(total)) {
      Finish();
    }
    return;
  }
  const bool ended = time >= total;
  const int loop = ended ? loops - 1 : static_cast<int>(std::floor(time / span_));
  // Play out every loop crossed in this move, so each step's end and callback still happen.
  while (loopIndex_ < loop) {
    SeekSteps(span_);
    if (Halted()) {
      return;
    }
    Rewind();
    ++loopIndex_;
  }
  SeekSteps(ended ? span_ : time - loop * span_);
  if (ended) {
    Finish();
  }
}

void TweenState::SeekSteps(double time) {
  for (Step& step : steps_) {
    if (Halted()) {
      return;
    }
    if (time >= step.at) {
      step.tween->Seek(time - step.at);
    }
  }
}

void TweenState::Rewind() {
  for (Step& step : steps_) {
    step.tween->completed_ = false;
    step.tween->loopIndex_ = 0;
    step.tween->Rewind();
  }
}

void TweenState::Finish() {
  if (Halted()) {
    return;
  }
  completed_ = true;
  if (!onComplete) {
    return;
  }
  if (!LinksUpAlive()) {
    Drop();
    return;
  }
  // A copy: the callback may replace or drop the tween's own.
  const std::function<void()> callback = onComplete;
  Lifecycle::Guard(Owner(), "tween completion", callback);
}

}  // namespace engine
