#pragma once

#include "platform/core/Component.h"

// Announces its object's showing and hiding with DeactiveSelectTile (true when shown, false
// when hidden), and once more a moment after it first starts while it is still shown.
class PopupBase : public engine::Component {
 public:
  PopupBase();

 protected:
  void OnShow() override;
  void OnStart() override;
  void OnHide() override;

 private:
  void DelayToCheckDeactive();
};
