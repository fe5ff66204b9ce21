#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Ref.h"

namespace engine {

class Clock;
class Component;

// Delayed calls of a component's published methods by name. A call fires once its delay of
// scaled time has passed, even on an inactive object, and is dropped if its component is
// destroyed first.
class InvokeScheduler {
 public:
  void Schedule(Component& owner, std::string name, std::function<void()> call, float delay);
  [[nodiscard]] bool IsPending(const Component& owner, std::string_view name) const;
  void CancelAllOwnedBy(const Component& owner);
  void Tick(const Clock& clock);

 private:
  struct Entry {
    Ref<Component> owner;
    std::string name;
    std::function<void()> call;
    double dueAt = 0.0;
    std::uint64_t frame = 0;
    bool cancelled = false;
  };
  std::vector<Entry> entries_;
};

}  // namespace engine
