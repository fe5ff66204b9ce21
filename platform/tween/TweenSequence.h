#pragma once

#include "platform/tween/TweenControls.h"

namespace engine {

class Tween;

// A handle to a sequence: tweens played one after another (Append) or side by side (Join).
// A step starts, and reads its start value, when the sequence reaches it, and the time left
// over by a step that ends mid-frame goes on into the next, so the sequence ends on time at
// any frame step. Steps are added before the sequence starts (in the frame it is made);
// Tween::Sequence makes one.
class TweenSequence : public TweenControls<TweenSequence> {
 public:
  using TweenControls::TweenControls;

  // Adds a tween that starts when everything added so far has ended.
  TweenSequence Append(const Tween& step) const;
  TweenSequence Append(const TweenSequence& step) const;
  // Adds a tween that starts together with the step added last.
  TweenSequence Join(const Tween& step) const;
  TweenSequence Join(const TweenSequence& step) const;
};

}  // namespace engine
