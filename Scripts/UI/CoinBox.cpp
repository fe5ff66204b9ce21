/*
 * Writes the saved coin total into a label at start and after each UpdateCoinRemaining.
 */
#include "UI/CoinBox.h"

#include "Common/EventDispatcher.h"
#include "Data/SessionPref.h"
#include "platform/core/Text.h"

void CoinBox::OnStart() {
  // Draws the first total directly, since the event only brings later changes; the empty argument
  // is ignored.
  OnUpdateDiamond({});
  EventDispatcher::RegisterListener(EventID::UpdateCoinRemaining,
                                    engine::Bind(this, &CoinBox::OnUpdateDiamond));
}

void CoinBox::OnDestroy() {
  EventDispatcher::RemoveListener(EventID::UpdateCoinRemaining,
                                  engine::Bind(this, &CoinBox::OnUpdateDiamond));
}

void CoinBox::OnUpdateDiamond(const std::any& /*data*/) {
  diamondText->text = engine::Text::Of(SessionPref::CoinRemaining());
}
