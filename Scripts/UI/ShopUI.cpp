#include "UI/ShopUI.h"

#include "Common/EventDispatcher.h"
#include "UI/UIController.h"
#include "platform/core/GameObject.h"

void ShopUI::OnShow() {
  EventDispatcher::PostEvent(EventID::OnChangeMusicVolumeInHome);
}

void ShopUI::OnHide() {
  // When the game ends the home panel may go before the shop: there is no music to move then.
  const UIController* ui = UIController::Instance();
  if (ui != nullptr && ui->homePanel && !ui->homePanel->activeSelf()) {
    EventDispatcher::PostEvent(EventID::OnChangeMusicVolumeInGame);
  }
}
