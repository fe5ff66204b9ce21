#pragma once

#include "UI/PopupUI.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

// The pause popup over the board: Home goes back to the home panel, Replay starts the level
// on the board again, Resume closes the popup with its animation. Home and Replay hide it at
// once, without the closing animation.
class PausePopup : public PopupUI {
 public:
  engine::Ref<engine::Button> HomeBtn;
  engine::Ref<engine::Button> ReplayBtn;
  // Not wired here: the scene binds OnClickResumeBtn to it.
  engine::Ref<engine::Button> ResumeBtn;

  // Hides the popup and shows the home panel, whose Play builds the level again.
  void OnClickHomeBtn();
  // Hides the popup and builds the level on the board again from its start.
  void OnClickReplayBtn();
  // Closes the popup with its animation.
  void OnClickResumeBtn();

 protected:
  void OnCreate() override;
};
