#pragma once

#include <any>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "Common/EventID.h"
#include "platform/core/BoundMethod.h"
#include "platform/core/Object.h"

// The game's event bus. A component posts an EventID with one untyped payload and every
// listener registered for that event runs at once, in registration order; then the bus logs
// one line. Posters and listeners never know each other.
//
// The table of listeners lives for the whole run, across scene reloads, so every component
// that registers removes its listeners when it is destroyed. A list is made for an event on
// its first registration and stays in the table even when it becomes empty.
//
// Payloads are std::any: empty for none, a bool, or a std::vector<engine::Ref<engine::Transform>>
// of one table row's letter containers. Listeners read them with std::any_cast.
class EventDispatcher {
 public:
  // One subscriber's handler, taking the post's payload. A component binds its handler with
  // engine::Bind; two listeners are equal when they call the same handler of the same object,
  // so the listener a component makes anew when it unsubscribes matches the one it made when
  // it subscribed. Calling one whose component has been destroyed raises
  // MissingReferenceError instead of touching it:
  //
  //   EventDispatcher::RegisterListener(EventID::UpdateCoinRemaining,
  //       engine::Bind(this, &CoinBox::OnUpdateDiamond));
  class Listener {
   public:
    using Call = std::function<void(const std::any&)>;

    // An empty listener; the bus accepts it, and calling it fails with std::bad_function_call.
    Listener() = default;

    // A handler of an engine object, bound with engine::Bind (and no fixed arguments).
    template <class C, class Handler>
    Listener(engine::BoundMethod<C, Handler> handler)  // NOLINT(google-explicit-constructor)
        : ownerId_(handler.owner().Id()),
          identity_(std::string(typeid(C).name()) + '#' + BytesOf(handler.method())),
          call_(std::move(handler)) {}

    // A member function of a plain object, which the caller keeps alive while it listens.
    // Engine objects are bound with engine::Bind instead.
    template <class C>
    requires(!std::is_base_of_v<engine::Object, C>) static Listener
        Of(C* owner, void (C::*handler)(const std::any&)) {
      Listener listener;
      listener.owner_ = static_cast<const void*>(owner);
      listener.identity_ = std::string(typeid(C).name()) + '#' + BytesOf(handler);
      listener.call_ = [owner, handler](const std::any& param) { (owner->*handler)(param); };
      return listener;
    }

    // A free function or a lambda; listeners with the same key are equal.
    static Listener Of(const std::string& key, Call call);

    // Calls the handler with the payload.
    void operator()(const std::any& param) const;
    // Same handler of the same owner, or the same key.
    bool operator==(const Listener& other) const;

   private:
    template <class M>
    static std::string BytesOf(M handler) {
      std::string bytes(sizeof(M), '\0');
      std::memcpy(bytes.data(), &handler, sizeof(M));
      return bytes;
    }

    const void* owner_ = nullptr;
    engine::ObjectId ownerId_;
    std::string identity_;  // the owner's class and the handler's bytes, or the key
    Call call_;
  };

  EventDispatcher() = delete;

  // Adds `callback` at the end of the event's list; a listener added twice runs twice.
  static void RegisterListener(EventID eventID, Listener callback);
  // Calls the event's listeners with `param` (empty for none), then logs the post. A listener
  // that throws ends the post and the exception goes on to the caller; a listener that changes
  // the listeners of the event being posted ends the post with a logged error.
  static void PostEvent(EventID eventID, const std::any& param = {});
  // Removes the first listener equal to `callback`; nothing happens when there is none.
  static void RemoveListener(EventID eventID, const Listener& callback);

  // How many listeners the event has; for tests and diagnostics.
  [[nodiscard]] static int ListenerCount(EventID eventID);
  // Empties the whole table. Only tests call this, between tests; the game never does.
  static void ClearForTesting();

 private:
  struct ListenerList {
    std::vector<Listener> listeners;
    unsigned version = 0;  // moves on with every change, so a post can tell it was changed
  };

  // Runs the list's listeners; false when one of them changed the list and the post ended.
  static bool CallListeners(EventID eventID, const ListenerList& list, const std::any& param);
  // The payload as the post's log line prints it.
  static std::string PayloadText(const std::any& param);

  static std::map<EventID, ListenerList> eventListeners;
};
