#pragma once

#include <any>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"

// Base of the animated popups. Shown, it blocks the board's input and grows its panel from
// nothing with an overshoot, then asks for the home music volume; its close button shrinks
// the panel away and hides the popup. Hidden, it unblocks the input and, during play (the
// home panel not shown), asks for the in-game volume again.
class PopupUI : public engine::Component {
 public:
  // The popup's panel, which the opening and closing animations scale; set by the scene.
  engine::Ref<engine::Transform> mainUI;
  // The close button, when the popup has one; set by the scene.
  engine::Ref<engine::Button> closeButton;
  bool popupWinLose = false;  // kept for the scene; nothing reads it

 protected:
  void OnShow() override;
  void OnStart() override;
  void OnHide() override;

  // Starts the closing animation, unless one is running already.
  virtual void CloseBtn();
  // Hides the popup at once, without the animation; `data` is ignored.
  void OffPopup(const std::any& data);

  std::string frontScreen;  // never read
  // Set by an accepted close request until the next showing; close requests wait till then.
  bool dontclick = false;
  float timeDelay = 3.0f;  // never read

 private:
  void OnClickCloseButton();

  // The running opening animation: a hide ends it, so that its late call for the home
  // volume cannot undo the in-game volume the hide asked for.
  engine::Tween openTween;
};
