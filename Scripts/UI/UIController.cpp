/*
 * Switches the win screen and the home panel on and off, the win screen through a delayed routine
 * whose handle is kept so that a later hide can cancel it.
 */
#include "UI/UIController.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

void UIController::ActiveWinScreen(bool isActive) {
  engine::RoutineScheduler& routines = engine::Engine::Current().Routines();
  if (isActive) {
    // Shows that have already run are dropped here, so the list does not grow when no hide comes
    // between.
    std::erase_if(waitingShows,
                  [&](engine::RoutineHandle show) { return !routines.IsRunning(show); });
    waitingShows.push_back(StartRoutine(
        DelayToCallFunction(1.5f, engine::Bind(winScreen, &engine::GameObject::SetActive, true))));
    return;
  }
  for (engine::RoutineHandle show : waitingShows) {
    StopRoutine(show);
  }
  waitingShows.clear();
  winScreen->SetActive(false);
}

engine::Routine UIController::DelayToCallFunction(float delay, std::function<void()> action) {
  co_await engine::WaitForSeconds{delay};
  if (action) {
    action();
  }
}

void UIController::ShowNotEnough() {
  NotEnoughNoti->ShowNotEnoughNoti();
}

void UIController::ActiveHomePanel(bool isActive) {
  homePanel->SetActive(isActive);
}

bool UIController::IsActiveHomePanel() const {
  return homePanel->activeSelf();
}

bool UIController::InPlay() {
  const UIController* ui = Instance();
  // The instance and the panel must be ruled out as null first, since IsActiveHomePanel reads
  // through homePanel.
  return ui != nullptr && ui->homePanel && !ui->IsActiveHomePanel();
}
