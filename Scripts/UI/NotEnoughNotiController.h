#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/time/Routine.h"

// The short notice that coins ran short. Each request shows it and restarts its 1.5 s timer,
// so it goes 1.5 s after the last request, once. The timer runs on this component's object,
// which must be active when a notice is asked for; the notice's own object will do.
class NotEnoughNotiController : public engine::Component {
 public:
  // The notice itself.
  engine::Ref<engine::GameObject> NotEnoughNoti;

  // Shows the notice and restarts its hide timer.
  void ShowNotEnoughNoti();

 private:
  engine::Routine HideAfterDelay();

  engine::RoutineHandle hideCoroutine;
};
