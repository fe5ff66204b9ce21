#pragma once

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/ui/Image.h"

// Shows its object's image at full colour for a while each time the object is shown, fades
// it out and then hides the object: for short pictures that come and go by themselves.
class UIFadeOut : public engine::Component {
 public:
  // Fade settings, in seconds: how long the picture stands before it fades, and the fade.
  float delayBeforeFade = 1.0f;
  float fadeDuration = 1.0f;

  // Starts over: full colour, the whole delay to wait.
  void ResetFade();

 protected:
  void OnCreate() override;
  void OnShow() override;
  void OnUpdate() override;

 private:
  engine::Image* uiImage = nullptr;
  float delayTimer = 0.0f;
  float fadeTimer = 0.0f;
  bool isFading = false;
  engine::Color originalColor;
};
