/*
 * Posts a music volume event when the panel is shown and, only during play, when it is hidden.
 */
#include "UI/ShopUI.h"

#include "Common/EventDispatcher.h"
#include "UI/UIController.h"
#include "platform/core/GameObject.h"

void ShopUI::OnShow() {
  EventDispatcher::PostEvent(EventID::OnChangeMusicVolumeInHome);
}

void ShopUI::OnHide() {
  if (UIController::InPlay()) {
    EventDispatcher::PostEvent(EventID::OnChangeMusicVolumeInGame);
  }
}
