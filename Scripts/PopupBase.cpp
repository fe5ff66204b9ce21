/*
 * Posts DeactiveSelectTile as its object is shown and hidden.
 */
#include "PopupBase.h"

#include "Common/EventDispatcher.h"
#include "platform/core/GameObject.h"

namespace {

constexpr float kCheckDelay = 0.1f;

}  // namespace

PopupBase::PopupBase() {
  // OnStart's Invoke names the method by this same string.
  Publish("DelayToCheckDeactive", &PopupBase::DelayToCheckDeactive);
}

void PopupBase::OnShow() {
  EventDispatcher::PostEvent(EventID::DeactiveSelectTile, true);
}

void PopupBase::OnStart() {
  Invoke("DelayToCheckDeactive", kCheckDelay);
}

void PopupBase::DelayToCheckDeactive() {
  // If the object was hidden within the 0.1 s, true would override OnHide's false.
  if (gameObject().activeSelf()) {
    EventDispatcher::PostEvent(EventID::DeactiveSelectTile, true);
  }
}

void PopupBase::OnHide() {
  EventDispatcher::PostEvent(EventID::DeactiveSelectTile, false);
}
