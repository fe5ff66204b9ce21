/*
 * Shows a notice and hides it from a restartable routine.
 */
#include "UI/NotEnoughNotiController.h"

void NotEnoughNotiController::ShowNotEnoughNoti() {
  NotEnoughNoti->SetActive(true);
  // Without this, a request at 1 s would be cut off at 1.5 s, not 2.5 s.
  if (hideCoroutine) {
    StopRoutine(hideCoroutine);
  }
  hideCoroutine = StartRoutine(HideAfterDelay());
}

engine::Routine NotEnoughNotiController::HideAfterDelay() {
  co_await engine::WaitForSeconds{1.5f};
  NotEnoughNoti->SetActive(false);
  hideCoroutine = {};
}
