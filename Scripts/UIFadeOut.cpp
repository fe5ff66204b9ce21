/*
 * Counts down a delay and then a fade, and switches its object off at the end. Showing the object
 * restarts both timers, so it can be used again.
 */
#include "UIFadeOut.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/time/Time.h"

void UIFadeOut::OnCreate() {
  // The image shares the object, so it lives exactly as long as this component does.
  uiImage = gameObject().GetComponent<engine::Image>();
  if (uiImage == nullptr) {
    engine::Log::Error("UIFadeOut: no Image component found on " + gameObject().ToString());
    return;
  }
  originalColor = uiImage->color;
}

void UIFadeOut::OnShow() {
  ResetFade();
}

void UIFadeOut::ResetFade() {
  delayTimer = delayBeforeFade;
  fadeTimer = fadeDuration;
  isFading = false;
  if (uiImage != nullptr) {
    uiImage->color = originalColor;
  }
}

void UIFadeOut::OnUpdate() {
  const float dt = engine::Time::deltaTime();
  if (!isFading) {
    delayTimer -= dt;
    if (delayTimer <= 0.0f) {
      isFading = true;
      fadeTimer = fadeDuration;
    }
    return;
  }
  fadeTimer -= dt;
  // A fadeDuration of 0 ends here, before the division below.
  if (fadeTimer <= 0.0f) {
    gameObject().SetActive(false);
    return;
  }
  if (uiImage != nullptr) {
    // With an alpha of 0.8 and a quarter of the fade left this gives 0.2.
    uiImage->color = originalColor.WithAlpha(originalColor.a * (fadeTimer / fadeDuration));
  }
}
