#pragma once

namespace engine {

// How a shake moves: it visits `vibrato` x duration points around the start (at least one),
// each up to `strength` away, and comes back exactly to the start at the end.
struct ShakeOptions {
  // The largest distance from the start, in the units of the local position.
  float strength = 1.0f;
  // Shakes per second.
  int vibrato = 10;
  // How far (degrees, 0..180) each shake's direction may turn away from the plain swing to
  // the opposite side of the previous one.
  float randomness = 90.0f;
  // Offsets rounded to whole units.
  bool snapping = false;
  // Each shake is weaker than the last, down to nothing at the end.
  bool fadeOut = true;
  // Each shake's distance is random as well (up to the strength), not only its direction.
  bool fullRandomness = false;
};

}  // namespace engine
