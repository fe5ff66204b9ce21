#pragma once

namespace engine {

// A facility the engine keeps (input, tweens, layout, drawing, sound...), one of each type,
// reached through Engine::System<T>(). Those that take part in every frame are made with the
// engine and run in the phases Engine::ScheduleFrame gives them; the others are made on
// first use.
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  // Before the objects of the old scene are destroyed on a load.
  virtual void OnSceneUnload() {}
};

}  // namespace engine
