#pragma once

#include "platform/core/Component.h"

// On the shop panel: the music goes to its home volume while the shop is shown, and back to
// its in-game volume when the shop is hidden during play. The board's input is left alone.
class ShopUI : public engine::Component {
 protected:
  void OnShow() override;
  void OnHide() override;
};
