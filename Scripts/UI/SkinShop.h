#pragma once

#include <any>
#include <vector>

#include "UI/SkinElement.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

// The skin shop's panel: each time it is shown, and on every UpdateSkinID (hidden or not),
// each tile shows its tick, its Use button or its Buy button from the saved state.
class SkinShop : public engine::Component {
 public:
  // The tiles, in display order.
  std::vector<engine::Ref<SkinElement>> lstSkinElements;

 protected:
  void OnShow() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  void UpdateSkinShop(const std::any& data);
};
