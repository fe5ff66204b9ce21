#pragma once

#include <cstddef>
#include <string>

namespace engine {
class Engine;
}  // namespace engine

// What a running game holds at one moment: the engine objects alive, the tweens, timed
// routines and event listeners waiting, and the bytes of heap in use. Two samples taken at
// the same point of two levels tell whether something is left behind from one to the next.
struct MemorySample {
  int objects = 0;
  int tweens = 0;
  std::size_t routines = 0;
  int listeners = 0;
  std::size_t heapBytes = 0;

  static MemorySample Take(engine::Engine& engine);
  // Heap bytes in use: the sanitizer's count of live blocks in the sanitizer build (its
  // allocator replaces malloc's), else malloc's own.
  static std::size_t HeapInUse();

  [[nodiscard]] std::string ToString() const;
};
