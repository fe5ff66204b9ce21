#pragma once

#include <cmath>
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/core/Vector3.h"
#include "support/EngineFixture.h"

// A component with one number behind a getter and a setter, the way UI classes hold theirs;
// it counts its writes so that tests can tell whether a tween touched it.
class NumberProbe : public engine::Component {
 public:
  [[nodiscard]] float value() const { return value_; }
  void SetValue(float value) {
    value_ = value;
    ++writes;
  }
  int writes = 0;

 private:
  float value_ = 0.0f;
};

// An engine with an empty scene loaded, and helpers to step frames of any length.
class TweenFixture : public EngineFixture {
 protected:
  TweenFixture() {
    LoadTestScene([] {});
  }

  engine::TweenManager& tweens() { return engine::TweenManager::Current(); }

  static engine::GameObject& Make(const std::string& name = "Target") {
    return engine::GameObject::Create(name);
  }

  // Steps frames of `step` until `done` holds or `limit` frames ran; returns the frames run.
  int StepUntil(const std::function<bool()>& done, float step, int limit = 10000) {
    int frames = 0;
    while (!done() && frames < limit) {
      engine().Step(step);
      ++frames;
    }
    return frames;
  }

  // The first frame whose end lies at or after `seconds`, at frames of `step`.
  static int FrameReaching(double seconds, float step) {
    return static_cast<int>(std::ceil(seconds / step - 1e-4));
  }
};
