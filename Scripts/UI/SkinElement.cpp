/*
 * Turns clicks on a tile into changes of the saved coins and skins, then posts UpdateSkinID. The
 * saves come before the post, because SkinShop's listener reads the session data and ignores what
 * the event carries.
 */
#include "UI/SkinElement.h"

#include "Common/EventDispatcher.h"
#include "Data/SessionPref.h"
#include "UI/NotEnoughNotiController.h"
#include "UI/UIController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

void SkinElement::OnCreate() {
  buyButton->onClick.AddListener(engine::Bind(this, &SkinElement::OnClickBuy));
  useButton->onClick.AddListener(engine::Bind(this, &SkinElement::OnClickUse));
}

void SkinElement::Init(SkinStatus shown) {
  // All three go off first, so a tile drawn again does not keep the control of its former status.
  tickIcon->gameObject().SetActive(false);
  buyButton->gameObject().SetActive(false);
  useButton->gameObject().SetActive(false);
  switch (shown) {
    case SkinStatus::Using:
      tickIcon->gameObject().SetActive(true);
      return;
    case SkinStatus::Bought:
      useButton->gameObject().SetActive(true);
      return;
    case SkinStatus::NotBuy:
      buyButton->gameObject().SetActive(true);
      return;
  }
}

void SkinElement::OnClickBuy() {
  // A price equal to the total passes: 100 coins buy a skin of 100 and leave 0.
  if (SessionPref::CoinRemaining() < price) {
    UIController::Instance()->NotEnoughNoti->ShowNotEnoughNoti();
    engine::Log::Info("Not enough diamonds to buy this skin.");
    return;
  }
  SessionPref::SetCoinRemaining(SessionPref::CoinRemaining() - price);
  SessionPref::AddSkinBought(skinID);
  SessionPref::SetSkinID(skinID);
  Init(SkinStatus::Using);
  EventDispatcher::PostEvent(EventID::UpdateSkinID);
}

void SkinElement::OnClickUse() {
  SessionPref::SetSkinID(skinID);
  EventDispatcher::PostEvent(EventID::UpdateSkinID);
}
