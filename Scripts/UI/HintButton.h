#pragma once

#include "GamePlay/HintController.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

// Buys one hint for `priceHint` coins: it takes the price from the saved total and has the
// hint controller show the hint, or shows the not-enough notice when the total is short.
//
// A hint is only sold while the level has a word left to hint: once every row is found (the
// win screen not up yet) a click takes no coins and shows nothing.
class HintButton : public engine::Component {
 public:
  engine::Ref<engine::Button> hintBtn;
  engine::Ref<HintController> hintController;
  // Coins one hint costs.
  int priceHint = 0;

  // hintBtn's click.
  void OnClickHintBtn();

 protected:
  void OnCreate() override;
};
