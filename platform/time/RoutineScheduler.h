#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/time/Routine.h"

namespace engine {

class Clock;
class Component;

// Runs the timed routines of every component. A routine belongs to the component that
// started it and ends when that component's object is deactivated or destroyed. A routine
// that stops itself (or its owner) finishes its current step; it is never destroyed while
// it runs.
class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Runs the routine's first step at once and keeps it if it is not finished.
  RoutineHandle Start(Component& owner, Routine routine);
  void Stop(RoutineHandle handle);
  void StopAllOwnedBy(const Component& owner);
  // Resumes every routine whose wait is over.
  void Tick(const Clock& clock);

  [[nodiscard]] bool IsRunning(RoutineHandle handle) const;
  [[nodiscard]] size_t Count() const;

 private:
  struct Entry {
    std::uint64_t id = 0;
    Ref<Component> owner;
    Routine routine;
    bool running = false;
    bool stopped = false;
  };

  void Resume(Entry& entry);
  void Sweep();

  std::vector<std::unique_ptr<Entry>> entries_;
  std::uint64_t nextId_ = 1;
  int depth_ = 0;
};

}  // namespace engine
