#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/Ease.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/tween/TweenId.h"
#include "platform/tween/TweenTrack.h"

namespace engine {

// One tween as the tween manager keeps it: a value tween (a track), a delayed call (no track)
// or a sequence of steps, with its timing, settings and completion callback. Seek moves it to
// a point of its own time: it starts what is reached (reading start values then), writes the
// values and runs the callbacks that fall due, so any frame step lands exactly.
//
// The settings are plain fields that the handles set before the tween starts; the progress is
// its own.
class TweenState {
 public:
  // A step of a sequence: a tween that starts `at` seconds into the sequence.
  struct Step {
    double at = 0.0;
    std::unique_ptr<TweenState> tween;
  };

  TweenState() = default;
  ~TweenState();
  TweenState(const TweenState&) = delete;
  TweenState& operator=(const TweenState&) = delete;

  TweenId id;
  // The sequence holding this tween, or nullptr at the top level.
  TweenState* parent = nullptr;
  // What the tween changes; empty for delayed calls and sequences.
  std::unique_ptr<TweenTrack> track;
  bool isSequence = false;
  float duration = 0.0f;
  Ease ease = Ease::QuadOut;
  EaseFunction customEase;
  // Plays this many times, restarting from the start value each time; -1 for ever.
  int loops = 1;
  bool snapping = false;
  bool unscaled = false;
  bool paused = false;
  // Set by a kill, or when a target or the bound object is found gone: nothing more runs.
  bool killed = false;
  std::function<void()> onComplete;
  // The frame in which it was made; it starts in that frame's tick without moving on.
  std::uint64_t madeInFrame = 0;
  // Seconds of its own time gone (top level only; steps take their sequence's time).
  double elapsed = 0.0;

  // Binds the tween's life to an object (a component binds its game object too).
  void SetLink(Object& owner);
  // Adds a step after everything so far, or, joining, together with the last step.
  void AddStep(std::unique_ptr<TweenState> step, bool join);
  [[nodiscard]] const std::vector<Step>& steps() const { return steps_; }

  [[nodiscard]] bool started() const { return started_; }
  [[nodiscard]] bool completed() const { return completed_; }
  // Killed itself, or held by a sequence that was.
  [[nodiscard]] bool Halted() const;
  // Still to run: neither halted nor complete.
  [[nodiscard]] bool IsRunning() const { return !Halted() && !completed_; }
  // Seconds from start to end, all loops counted; infinity for endless loops.
  [[nodiscard]] double TotalDuration() const;
  // Whether every target it writes and every object it is bound to still exists.
  [[nodiscard]] bool Alive() const;
  // Whether it, or one of its steps, writes this component or a component of this object.
  [[nodiscard]] bool Writes(ObjectId target) const;
  // The component named when a callback fails.
  [[nodiscard]] Ref<Component> Owner() const;

  // Moves to `time` seconds of its own time.
  void Seek(double time);

 private:
  void SeekValue(double time);
  void SeekSequence(double time);
  void SeekSteps(double time);
  void ApplyAt(float fraction);
  void Finish();
  void Rewind();
  // Kills the top-level tween silently: a target or bound object has gone.
  void Drop();
  [[nodiscard]] bool LinkAlive() const;
  [[nodiscard]] bool LinksUpAlive() const;

  Ref<Object> link_;
  Ref<GameObject> linkObject_;
  std::vector<Step> steps_;
  double span_ = 0.0;  // a sequence's length of one loop
  int loopIndex_ = 0;  // a sequence's loops already played through
  bool started_ = false;
  bool completed_ = false;
};

}  // namespace engine
