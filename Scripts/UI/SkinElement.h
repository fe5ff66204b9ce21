#pragma once

#include "UI/SkinStatus.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

// One tile of the skin shop. It shows one of three controls: the tick of the skin in use, the
// Use button of an owned skin or the Buy button; Buy pays the price from the coin total, owns
// the skin and puts it in use, Use puts an owned skin in use. The tile remembers no state:
// what it shows is which control is active.
class SkinElement : public engine::Component {
 public:
  engine::Ref<engine::Image> skinBackground;  // kept for the scene; nothing reads it
  engine::Ref<engine::Image> skinIcon;        // kept for the scene; nothing reads it
  engine::Ref<engine::Button> buyButton;
  engine::Ref<engine::Button> useButton;
  engine::Ref<engine::Image> tickIcon;
  // Coins that Buy costs.
  int price = 0;
  // The index of the skin's picture in the background's list.
  int skinID = 0;
  SkinStatus status = SkinStatus::Using;  // kept for the scene; nothing reads it
  engine::Sprite skinUsingBackground;     // kept for the scene; nothing reads it
  engine::Sprite skinNotUsingBackground;  // kept for the scene; nothing reads it

  // Shows the one control of `status`; any other value hides all three.
  void Init(SkinStatus status);

 protected:
  void OnCreate() override;

 private:
  void OnClickBuy();
  void OnClickUse();
};
