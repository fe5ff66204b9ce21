/*
 * Keeps one static map from event to ordered listener list and runs a list synchronously on each
 * post. Registering and removing both move the list's version on, and the running post compares
 * that version after every call to notice a change. Removal matches a listener by its owner and
 * identity text, because std::function objects cannot be compared with each other.
 */
#include "Common/EventDispatcher.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/core/Text.h"
#include "platform/core/Transform.h"

std::map<EventID, EventDispatcher::ListenerList> EventDispatcher::eventListeners;

EventDispatcher::Listener EventDispatcher::Listener::Of(const std::string& key, Call call) {
  Listener listener;
  // Both owner fields stay at their defaults here, so the key alone decides whether two such
  // listeners are equal.
  listener.identity_ = "key#" + key;
  listener.call_ = std::move(call);
  return listener;
}

void EventDispatcher::Listener::operator()(const std::any& param) const {
  call_(param);
}

bool EventDispatcher::Listener::operator==(const Listener& other) const {
  return owner_ == other.owner_ && ownerId_ == other.ownerId_ && identity_ == other.identity_;
}

void EventDispatcher::RegisterListener(EventID eventID, Listener callback) {
  ListenerList& list = eventListeners[eventID];
  list.listeners.push_back(std::move(callback));
  ++list.version;
}

void EventDispatcher::PostEvent(EventID eventID, const std::any& param) {
  const auto found = eventListeners.find(eventID);
  // An event without an entry is still logged, and find adds none for it. Inserting into a
  // std::map moves no other entry, so the list passed on here stays valid when a listener
  // registers for a different event.
  if (found != eventListeners.end() && !CallListeners(eventID, found->second, param)) {
    return;
  }
  engine::Log::Info("post event " + ToString(eventID) + " with param: " + PayloadText(param));
}

void EventDispatcher::RemoveListener(EventID eventID, const Listener& callback) {
  const auto found = eventListeners.find(eventID);
  if (found == eventListeners.end()) {
    return;
  }
  std::vector<Listener>& listeners = found->second.listeners;
  const auto match = std::find(listeners.begin(), listeners.end(), callback);
  if (match == listeners.end()) {
    return;
  }
  listeners.erase(match);
  // Moves only on a real removal, so a listener that asks to remove an absent one does not end the
  // post.
  ++found->second.version;
}

int EventDispatcher::ListenerCount(EventID eventID) {
  const auto found = eventListeners.find(eventID);
  return found == eventListeners.end() ? 0 : static_cast<int>(found->second.listeners.size());
}

void EventDispatcher::ClearForTesting() {
  // Destroys the lists themselves, so it must not run inside a post, which still holds a reference
  // to one.
  eventListeners.clear();
}

bool EventDispatcher::CallListeners(EventID eventID, const ListenerList& list,
                                    const std::any& param) {
  // A version catches what a size check would miss, such as one listener removed and another
  // added. With A, B and C registered it is 3; if B registers D it becomes 4, and neither C nor D
  // runs in this post.
  const unsigned version = list.version;
  for (size_t i = 0; i < list.listeners.size(); ++i) {
    // A copy: the listener may grow the list under itself.
    const Listener listener = list.listeners[i];
    listener(param);
    if (list.version != version) {
      engine::Log::Error("The listeners of " + ToString(eventID) + " were changed while " +
                         ToString(eventID) + " was being posted; the post was ended");
      return false;
    }
  }
  return true;
}

namespace {

std::string ContainersText(const std::vector<engine::Ref<engine::Transform>>& containers) {
  std::string text = "[";
  for (size_t i = 0; i < containers.size(); ++i) {
    if (i > 0) {
      text += ", ";
    }
    const engine::Transform* container = containers[i].Get();
    // An empty reference keeps its place in the text, as in [A, null, B].
    text += container != nullptr ? container->name() : "null";
  }
  return text + "]";
}

}  // namespace

// The pointer form of std::any_cast matches the exact stored type and converts nothing, so an int
// is never taken for a bool, and an unlisted type such as unsigned prints just its type name.
std::string EventDispatcher::PayloadText(const std::any& param) {
  if (!param.has_value()) {
    return "null";
  }
  if (const auto* value = std::any_cast<bool>(&param)) {
    return engine::Text::Of(*value);
  }
  if (const auto* value = std::any_cast<int>(&param)) {
    return engine::Text::Of(*value);
  }
  if (const auto* value = std::any_cast<float>(&param)) {
    return engine::Text::Of(*value);
  }
  if (const auto* value = std::any_cast<double>(&param)) {
    return engine::Text::Of(*value);
  }
  if (const auto* value = std::any_cast<std::string>(&param)) {
    return *value;
  }
  if (const auto* value = std::any_cast<const char*>(&param)) {
    return *value != nullptr ? *value : "null";
  }
  if (const auto* value = std::any_cast<std::vector<engine::Ref<engine::Transform>>>(&param)) {
    return ContainersText(*value);
  }
  return engine::TypeNameOf(param.type());
}
