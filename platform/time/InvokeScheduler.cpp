/*
 * Queues delayed calls with a due time and the frame they were made in; Tick first moves the due
 * ones out of the list and then runs them, while cancelling just flags an entry for a later Tick
 * to erase.
 */
#include "platform/time/InvokeScheduler.h"

#include <algorithm>

#include "platform/time/Clock.h"
#include "platform/core/Component.h"
#include "platform/core/Scene.h"
#include "platform/core/Lifecycle.h"

namespace engine {
namespace {

constexpr double kTimeTolerance = 1e-6;

}  // namespace

void InvokeScheduler::Schedule(Component& owner, std::string name, std::function<void()> call,
                               float delay) {
  const Clock& clock = owner.scene().clock();
  entries_.push_back({Ref<Component>(owner), std::move(name), std::move(call), clock.time() + delay,
                      clock.frameCount(), false});
}

bool InvokeScheduler::IsPending(const Component& owner, std::string_view name) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
    return !e.cancelled && e.owner.Id() == owner.Id() && e.name == name;
  });
}

void InvokeScheduler::CancelAllOwnedBy(const Component& owner) {
  for (Entry& entry : entries_) {
    if (entry.owner.Id() == owner.Id()) {
      entry.cancelled = true;
    }
  }
}

void InvokeScheduler::Tick(const Clock& clock) {
  std::vector<Entry> due;
  std::erase_if(entries_, [&](Entry& entry) {
    if (entry.cancelled || !entry.owner) {
      return true;
    }
    // The frame test holds back a call queued in this frame, so a delay of 0 fires in the next
    // frame at the earliest.
    if (entry.frame >= clock.frameCount() || clock.time() + kTimeTolerance < entry.dueAt) {
      return false;
    }
    due.push_back(std::move(entry));
    return true;
  });
  // Running the calls after the erase lets one of them schedule another without upsetting the
  // iteration. The owner is tested again because an earlier call may have destroyed it.
  for (Entry& entry : due) {
    if (entry.owner) {
      Lifecycle::Guard(entry.owner, "delayed call " + entry.name, entry.call);
    }
  }
}

}  // namespace engine
