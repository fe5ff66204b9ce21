#pragma once

#include <any>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Label.h"

// The coin label: shows the saved coin total and redraws it whenever UpdateCoinRemaining is
// posted. It keeps no copy of the total; every redraw reads the saved one.
class CoinBox : public engine::Component {
 public:
  // Shows the coin total.
  engine::Ref<engine::Label> diamondText;

  // Listener of UpdateCoinRemaining: redraws the total; `data` is ignored.
  void OnUpdateDiamond(const std::any& data);

 protected:
  void OnStart() override;
  void OnDestroy() override;
};
