#pragma once

#include <functional>
#include <vector>

#include "Common/Singleton.h"
#include "UI/NotEnoughNotiController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/time/Routine.h"

// The scene's holder of the screen pieces that others reach without a reference of their own:
// the win screen, the not-enough notice and the home panel. It shows the win screen 1.5 s
// after it is asked to and hides it at once.
//
// Hiding the win screen also drops every show still waiting: a level loaded again within
// 1.5 s of a win must not get the old win's screen, whose Next would pay for a level not won.
class UIController : public Tovrin::Singleton<UIController> {
 public:
  // The win screen's object: active while it shows.
  engine::Ref<engine::GameObject> winScreen;
  engine::Ref<NotEnoughNotiController> NotEnoughNoti;
  // The home panel's object.
  engine::Ref<engine::GameObject> homePanel;

  // true shows the win screen 1.5 s from now, each call on its own timer; false hides it now
  // and cancels the shows still waiting.
  void ActiveWinScreen(bool isActive);
  // A routine, not yet started, that waits `delay` seconds and then calls `action` if given.
  engine::Routine DelayToCallFunction(float delay, std::function<void()> action);
  void ShowNotEnough();
  void ActiveHomePanel(bool isActive);
  // The home panel's own active flag, whatever its parents are.
  [[nodiscard]] bool IsActiveHomePanel() const;
  // Whether a level is being played: the home panel is there and hidden. False while the
  // game ends, when the home panel may be gone before those who ask.
  [[nodiscard]] static bool InPlay();

 private:
  std::vector<engine::RoutineHandle> waitingShows;
};
