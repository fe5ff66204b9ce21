#pragma once

#include <cstddef>
#include <string>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

// What a running game holds at one moment: the engine objects alive, the tweens, timed
// routines and event listeners waiting, and the bytes of heap in use. Two samples taken at
// the same point of two levels tell whether something is left behind from one to the next.
//
// The sound manager's sources are counted apart from the other objects: it keeps as many as
// have played at once, and when a sound has finished depends on the audio device's clock,
// not on the frames.
struct MemorySample {
  int objects = 0;
  int audioSources = 0;
  int tweens = 0;
  std::size_t routines = 0;
  int listeners = 0;
  std::size_t heapBytes = 0;

  static MemorySample Take(engine::Engine& engine);
  // The objects and components of a subtree.
  static int ObjectsIn(const engine::GameObject& object);
  // Heap bytes in use: the sanitizer's count of live blocks in the sanitizer build (its
  // allocator replaces malloc's), else malloc's own.
  static std::size_t HeapInUse();

  [[nodiscard]] std::string ToString() const;
};
