/*
 * Works out each tile's status from the saved skin in use and the saved list of owned skins, and
 * hands it to the tile's Init. The listener is added at start and removed on destroy, so it must
 * not outlive the panel it is bound to.
 */
#include "UI/SkinShop.h"

#include <algorithm>

#include "Common/EventDispatcher.h"
#include "Data/SessionPref.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"

void SkinShop::OnShow() {
  // The redraw ignores its argument, so an empty value will do.
  UpdateSkinShop({});
}

void SkinShop::OnStart() {
  EventDispatcher::RegisterListener(EventID::UpdateSkinID,
                                    engine::Bind(this, &SkinShop::UpdateSkinShop));
}

void SkinShop::OnDestroy() {
  EventDispatcher::RemoveListener(EventID::UpdateSkinID,
                                  engine::Bind(this, &SkinShop::UpdateSkinShop));
}

void SkinShop::UpdateSkinShop(const std::any& /*data*/) {
  const int currentSkin = SessionPref::SkinID();
  engine::Log::Info("current skin id " + engine::Text::Of(currentSkin));
  const std::vector<int>& owned = SessionPref::LstSkinsBought();
  for (const engine::Ref<SkinElement>& element : lstSkinElements) {
    // The skin in use shows its tick even when the owned list lacks it.
    if (element->skinID == currentSkin) {
      element->Init(SkinStatus::Using);
    } else if (std::find(owned.begin(), owned.end(), element->skinID) != owned.end()) {
      element->Init(SkinStatus::Bought);
    } else {
      element->Init(SkinStatus::NotBuy);
    }
  }
}
