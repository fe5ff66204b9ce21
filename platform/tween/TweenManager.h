#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/Object.h"
#include "platform/tween/TweenId.h"
#include "platform/tween/TweenState.h"

namespace engine {

class Clock;

// Owns and runs every tween of the engine. Once per frame, after routines and delayed calls,
// it moves each running tween on by the frame's time (scaled, or unscaled on request) and
// removes those that ended or were killed. A tween made during a frame starts in that frame's
// tick without moving on, so it shows its start value before anything is drawn.
//
// Tweens hold their targets weakly: one whose target or bound object is gone is dropped
// without touching anything or calling back. Callbacks may make, kill or bind tweens freely;
// kills take effect at once, removal waits for the end of the tick.
//
// Game code reaches it through Tween and TweenSequence; handles name tweens by TweenId.
class TweenManager final : public EngineSystem {
 public:
  TweenManager() = default;
  ~TweenManager() override;
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // The current engine's manager, made on first use.
  static TweenManager& Current();

  // Takes a new top-level tween and gives it an id.
  TweenId Add(std::unique_ptr<TweenState> tween);
  // The tween with this id until it is removed, else nullptr.
  [[nodiscard]] TweenState* Find(TweenId id) const;
  // Moves a top-level tween that has not started into a sequence that has not started, after
  // its steps or (join) together with its last step. False, with a warning, otherwise.
  bool AddStep(TweenId sequence, TweenId step, bool join);

  // Kills one tween without completing it.
  void Kill(TweenId id);
  // Kills, without completing them, every tween that writes `target` (a component, or any
  // component of a game object) and every sequence with such a step. Returns how many
  // top-level tweens were killed.
  int KillTweensOf(const Object& target);
  // Top-level tweens still running (paused ones included).
  [[nodiscard]] int RunningCount() const;
  // A seed for a shake's random points; the same run of seeds in every engine.
  [[nodiscard]] std::uint32_t NextSeed() { return ++seeds_; }

  // Moves every running tween on by this frame's time; the engine calls it once a frame.
  void AdvanceAll();

 private:
  struct Slot {
    std::uint32_t generation = 0;
    TweenState* tween = nullptr;
  };

  void Tick(TweenState& tween, const Clock& clock);
  void Register(TweenState& tween);
  void Release(TweenState& tween);
  void RemoveEnded();

  std::vector<std::unique_ptr<TweenState>> running_;  // top level, in the order made
  std::vector<Slot> slots_{Slot{}};                   // slot 0 is never handed out
  std::vector<std::uint32_t> freeSlots_;
  std::uint32_t seeds_ = 0;
};

}  // namespace engine
