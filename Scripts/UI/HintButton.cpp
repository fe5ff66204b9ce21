/*
 * Sells a hint against the saved coin total, taking coins only after both checks pass.
 */
#include "UI/HintButton.h"

#include "Data/SessionPref.h"
#include "UI/NotEnoughNotiController.h"
#include "UI/UIController.h"
#include "platform/core/BoundMethod.h"

void HintButton::OnCreate() {
  hintBtn->onClick.AddListener(engine::Bind(this, &HintButton::OnClickHintBtn));
}

void HintButton::OnClickHintBtn() {
  if (!hintController->HasHint()) {
    return;
  }
  // A total equal to the price is enough: at price 50, 50 coins buy and 49 do not.
  if (SessionPref::CoinRemaining() < priceHint) {
    UIController::Instance()->NotEnoughNoti->ShowNotEnoughNoti();
    return;
  }
  SessionPref::SetCoinRemaining(SessionPref::CoinRemaining() - priceHint);
  hintController->ShowHint();
}
