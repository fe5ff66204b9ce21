#pragma once

namespace engine {

// A facility the frame loop drives (input, tweens, drawing, sound...). Each is made on first
// use through Engine::System<T>() and called in its phases every frame.
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  // Before the per-frame steps: read input, window events.
  virtual void OnInput() {}
  // After routines and delayed calls: tweens and the like.
  virtual void OnLateUpdate() {}
  // After destruction, before drawing: the UI layout.
  virtual void OnLayout() {}
  // Last in the frame, after destruction: drawing.
  virtual void OnRender() {}
  // Before the objects of the old scene are destroyed on a load.
  virtual void OnSceneUnload() {}
};

}  // namespace engine
