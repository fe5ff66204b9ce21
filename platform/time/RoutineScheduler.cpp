/*
 * Drives coroutines from their first step to their destruction. Start stores one and resumes it at
 * once; when it awaits, await_suspend writes a resume time and the current frame into its promise,
 * and Tick compares both with the clock before resuming it again. Stopping just flags an entry,
 * and Sweep frees flagged ones once depth_ shows that no routine is on the call stack.
 */
#include "platform/time/RoutineScheduler.h"

#include <algorithm>

#include "platform/time/Clock.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Lifecycle.h"

namespace engine {
namespace {

// Float frame steps add up to a hair under round totals (90 x 1/60 s); never wait a frame
// longer for that.
constexpr double kTimeTolerance = 1e-6;

}  // namespace

void WaitForSeconds::await_suspend(Routine::Handle handle) const {
  const Clock& clock = Engine::Current().clock();
  // At scaled time 2.0, a wait of 0.5 gives resumeAt 2.5. A wait of 0 is still held until the next
  // frame by waitFrame.
  handle.promise().resumeAt = clock.time() + seconds;
  handle.promise().waitFrame = clock.frameCount();
}

void NextFrame::await_suspend(Routine::Handle handle) const {
  const Clock& clock = Engine::Current().clock();
  handle.promise().resumeAt = clock.time();
  handle.promise().waitFrame = clock.frameCount();
}

RoutineScheduler::~RoutineScheduler() = default;

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
  if (!routine.Valid() || routine.Done()) {
    return {};
  }
  auto entry = std::make_unique<Entry>();
  entry->id = nextId_++;
  entry->owner = Ref<Component>(owner);
  entry->routine = std::move(routine);
  Entry& started = *entry;
  entries_.push_back(std::move(entry));
  // The step may itself start routines and grow entries_, but the entry lives on the heap, so the
  // reference holds. Resume does not sweep, so a routine that finishes at once is still there for
  // its id to be read.
  Resume(started);
  return {started.id};
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  for (auto& entry : entries_) {
    if (entry->id == handle.id) {
      entry->stopped = true;
    }
  }
  Sweep();
}

void RoutineScheduler::StopAllOwnedBy(const Component& owner) {
  const ObjectId id = owner.Id();
  for (auto& entry : entries_) {
    if (entry->owner.Id() == id) {
      entry->stopped = true;
    }
  }
  Sweep();
}

void RoutineScheduler::Tick(const Clock& clock) {
  // The count is taken first, so routines started during this pass, which have already had their
  // first step, wait for the next Tick.
  const size_t count = entries_.size();
  for (size_t i = 0; i < count && i < entries_.size(); ++i) {
    Entry& entry = *entries_[i];
    if (entry.stopped || entry.running || entry.routine.Done()) {
      continue;
    }
    Component* owner = entry.owner.Get();
    if (owner == nullptr || !owner->gameObject().activeInHierarchy()) {
      entry.stopped = true;
      continue;
    }
    const auto& promise = entry.routine.handle().promise();
    if (promise.waitFrame >= clock.frameCount() ||
        clock.time() + kTimeTolerance < promise.resumeAt) {
      continue;
    }
    Resume(entry);
  }
  Sweep();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const auto& entry) {
    return entry->id == handle.id && !entry->stopped && !entry->routine.Done();
  });
}

size_t RoutineScheduler::Count() const {
  return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [](const auto& e) {
    return !e->stopped && !e->routine.Done();
  }));
}

void RoutineScheduler::Resume(Entry& entry) {
  entry.running = true;
  ++depth_;
  entry.routine.handle().resume();
  --depth_;
  entry.running = false;
  // The promise stored the exception instead of letting it leave resume(). Rethrowing it here lets
  // ReportFailure run inside a handler, where the exception is the current one.
  if (auto failure = entry.routine.handle().promise().failure) {
    entry.stopped = true;
    try {
      std::rethrow_exception(failure);
    } catch (...) {
      Lifecycle::ReportFailure(entry.owner, "routine");
    }
  }
  if (entry.routine.Done()) {
    entry.stopped = true;
  }
}

void RoutineScheduler::Sweep() {
  // A routine frame is destroyed only when no routine is running: the stopped one may be the
  // one on the call stack, or may have started the one that is.
  if (depth_ > 0) {
    return;
  }
  std::erase_if(entries_, [](const auto& entry) { return entry->stopped && !entry->running; });
}

}  // namespace engine
