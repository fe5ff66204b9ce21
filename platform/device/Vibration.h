#pragma once

namespace engine {

// The engine's default vibration, with neither duration nor strength of its own choosing: a
// short rumble on the first haptic device, or nothing where there is none.
class Vibration {
 public:
  // One default vibration.
  static void Vibrate();
  // Default vibrations asked for since the engine started, felt or not.
  static int count();
};

}  // namespace engine
