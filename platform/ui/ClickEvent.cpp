#include "platform/ui/ClickEvent.h"

namespace engine {

void ClickEvent::Invoke() const {
  // Copies, so that a listener may add or remove listeners while the click runs.
  const std::vector<Listener> persistent = persistent_;
  const std::vector<Listener> runtime = runtime_;
  for (const Listener& listener : persistent) {
    listener();
  }
  for (const Listener& listener : runtime) {
    listener();
  }
}

}  // namespace engine
