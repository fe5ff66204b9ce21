/*
 * Holds top-level tweens in running_ and resolves ids through a slot table that points to their
 * states. AdvanceAll adds the frame's time to a tween's elapsed total and seeks it there, then
 * RemoveEnded frees those no longer running. Kills merely set a flag, so tween pointers stay good
 * while a tick is under way. Steps leave running_ for their sequence but keep their own slots,
 * which are released with it.
 */
#include "platform/tween/TweenManager.h"

#include <algorithm>

#include "platform/time/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Lifecycle.h"
#include "platform/core/Log.h"

namespace engine {

TweenManager::~TweenManager() = default;

TweenManager& TweenManager::Current() {
  return Engine::Current().System<TweenManager>();
}

TweenId TweenManager::Add(std::unique_ptr<TweenState> tween) {
  tween->madeInFrame = Engine::Current().clock().frameCount();
  Register(*tween);
  const TweenId id = tween->id;
  running_.push_back(std::move(tween));
  return id;
}

void TweenManager::Register(TweenState& tween) {
  std::uint32_t index;
  if (!freeSlots_.empty()) {
    index = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    index = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  Slot& slot = slots_[index];
  // Reusing a slot raises its generation: after tween {3, 1} is removed, the next one there is {3,
  // 2} and the old id finds nothing. A wrap to 0 is moved on to 1, since 0 marks an id that names
  // no tween.
  if (++slot.generation == 0) {
    slot.generation = 1;
  }
  slot.tween = &tween;
  tween.id = {index, slot.generation};
}

void TweenManager::Release(TweenState& tween) {
  for (const TweenState::Step& step : tween.steps()) {
    Release(*step.tween);
  }
  Slot& slot = slots_[tween.id.index];
  slot.tween = nullptr;
  freeSlots_.push_back(tween.id.index);
}

TweenState* TweenManager::Find(TweenId id) const {
  if (id.generation == 0 || id.index >= slots_.size()) {
    return nullptr;
  }
  const Slot& slot = slots_[id.index];
  return slot.generation == id.generation ? slot.tween : nullptr;
}

bool TweenManager::AddStep(TweenId sequenceId, TweenId stepId, bool join) {
  TweenState* sequence = Find(sequenceId);
  TweenState* step = Find(stepId);
  if (sequence == nullptr || !sequence->isSequence || sequence->parent != nullptr ||
      sequence->started() || !sequence->IsRunning()) {
    Log::Warning("Tween step ignored: steps go into a top-level sequence that has not started");
    return false;
  }
  if (step == nullptr || step == sequence || step->parent != nullptr || step->started() ||
      !step->IsRunning()) {
    Log::Warning("Tween step ignored: only a tween that has not started can become a step");
    return false;
  }
  // A step is usually the tween made just before: look from the back.
  auto owner = std::find_if(running_.rbegin(), running_.rend(),
                            [step](const auto& entry) { return entry.get() == step; });
  // Moving the pointer out leaves a null in running_, so the index in AdvanceAll stays right when
  // a callback builds a sequence; RemoveEnded clears the nulls. The state itself stays put, so the
  // step's id still resolves.
  sequence->AddStep(std::move(*owner), join);
  return true;
}

void TweenManager::Kill(TweenId id) {
  if (TweenState* tween = Find(id)) {
    tween->killed = true;
  }
}

int TweenManager::KillTweensOf(const Object& target) {
  int killed = 0;
  for (const auto& tween : running_) {
    if (tween && tween->IsRunning() && tween->Writes(target.Id())) {
      tween->killed = true;
      ++killed;
    }
  }
  return killed;
}

int TweenManager::RunningCount() const {
  return static_cast<int>(std::count_if(running_.begin(), running_.end(), [](const auto& tween) {
    return tween && tween->IsRunning();
  }));
}

void TweenManager::AdvanceAll() {
  const Clock& clock = Engine::Current().clock();
  // By index: callbacks may add tweens, which start in this same tick.
  for (std::size_t i = 0; i < running_.size(); ++i) {
    TweenState* tween = running_[i].get();
    if (tween == nullptr) {
      continue;
    }
    // A throw costs just this tween: it is reported and killed, and the loop goes on to the next.
    try {
      Tick(*tween, clock);
    } catch (...) {
      Lifecycle::ReportFailure(tween->Owner(), "tween step");
      tween->killed = true;
    }
  }
  RemoveEnded();
}

void TweenManager::Tick(TweenState& tween, const Clock& clock) {
  if (!tween.IsRunning()) {
    return;
  }
  if (!tween.Alive()) {
    tween.killed = true;
    return;
  }
  if (tween.paused) {
    return;
  }
  // A tween made in frame 10 is sought at 0 in that frame's tick; with a delta of 0.02, frame 11
  // seeks it at 0.02.
  if (tween.madeInFrame != clock.frameCount()) {
    tween.elapsed += tween.unscaled ? clock.unscaledDeltaTime() : clock.deltaTime();
  }
  tween.Seek(tween.elapsed);
}

void TweenManager::RemoveEnded() {
  std::erase_if(running_, [this](const std::unique_ptr<TweenState>& tween) {
    if (tween == nullptr) {
      return true;
    }
    if (tween->IsRunning()) {
      return false;
    }
    // Must come before the erase frees the tween, or its slot would keep a dangling pointer for
    // Find to return.
    Release(*tween);
    return true;
  });
}

}  // namespace engine
