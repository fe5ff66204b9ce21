#pragma once

#include <functional>
#include <vector>

namespace engine {

// The listeners of a button's click. Those bound when the scene is built (persistent) always
// run before those added at run time, each group in the order it was added. A component's
// method is added through Bind: `onClick.AddListener(Bind(this, &HomeUI::OnClickPlayButton))`.
class ClickEvent {
 public:
  using Listener = std::function<void()>;

  // Binds a listener as part of the scene's wiring.
  void AddPersistent(Listener listener) { persistent_.push_back(std::move(listener)); }
  // Adds a listener at run time.
  void AddListener(Listener listener) { runtime_.push_back(std::move(listener)); }
  // Drops the listeners added at run time; the scene's wiring stays.
  void RemoveAllListeners() { runtime_.clear(); }
  [[nodiscard]] int listenerCount() const {
    return static_cast<int>(persistent_.size() + runtime_.size());
  }

  // Calls every listener. One that throws ends the call there; the caller reports it.
  void Invoke() const;

 private:
  std::vector<Listener> persistent_;
  std::vector<Listener> runtime_;
};

}  // namespace engine
