#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/ClickEvent.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

// Gives the button on its own object the click sound. Every BaseButton adds the same shared
// handler to its button's click, as a run-time listener, so it runs after the handlers the
// scene binds to that button (those are bound with AddPersistent).
class BaseButton : public engine::Component {
 public:
  // The button on this object; taken at creation.
  engine::Ref<engine::Button> button;

 protected:
  void OnCreate() override;

 private:
  // The one click handler of every BaseButton, made the first time one is created and kept
  // for the rest of the run.
  static const engine::ClickEvent::Listener& SharedClickHandler();
  static void OnClick();
};
