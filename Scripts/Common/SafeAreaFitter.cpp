/*
 * Maps the authored anchors from the whole screen into the safe area and writes the result to the
 * rectangle. OnCreate must store those anchors before the first fit overwrites them. OnStart and
 * OnUpdate both go through ApplySafeArea, which records the area it fitted so that OnUpdate can
 * see a change.
 */
#include "Common/SafeAreaFitter.h"

#include "platform/core/GameObject.h"
#include "platform/device/Screen.h"

using engine::Rect;
using engine::RectTransform;
using engine::Vector2;

void SafeAreaFitter::OnCreate() {
  rectTransform = dynamic_cast<RectTransform*>(&transform());
  parentCanvas = gameObject().GetComponentInParent<engine::Canvas>();
  parentRect = ParentRectTransform();
  if (rectTransform) {
    originalAnchorMin = rectTransform->anchorMin();
    originalAnchorMax = rectTransform->anchorMax();
  }
}

void SafeAreaFitter::OnStart() {
  if (applyOnStart) {
    ApplySafeArea();
  }
}

void SafeAreaFitter::OnUpdate() {
  if (updateEveryFrame) {
    ApplySafeArea();
    return;
  }
  const Rect safe = engine::Screen::safeArea();
  if (safe.x != lastSafeArea.x || safe.y != lastSafeArea.y || safe.width != lastSafeArea.width ||
      safe.height != lastSafeArea.height) {
    ApplySafeArea();
  }
}

void SafeAreaFitter::ApplySafeArea() {
  if (!rectTransform) {
    rectTransform = dynamic_cast<RectTransform*>(&transform());
  }
  if (!parentRect) {
    parentRect = ParentRectTransform();
  }
  if (!parentRect) {
    return;
  }
  const auto width = static_cast<float>(engine::Screen::width());
  const auto height = static_cast<float>(engine::Screen::height());
  // A minimised window has no area to be a fraction of; the anchors would turn into NaN.
  // The rectangle keeps its fit, and the next frame with a screen fits again.
  if (!(width > 0.0f) || !(height > 0.0f)) {
    return;
  }
  const Rect safe = engine::Screen::safeArea();
  // Recorded only after the early returns; set sooner, a skipped fit would not be retried until
  // the area changed again.
  lastSafeArea = safe;

  // On a screen 1000 pixels wide with a safe area from 100 to 900, anchors 0 and 1 become 0.1 and
  // 0.9, while 0.5 stays 0.5.
  const Vector2 anchorMin{safe.x / width + originalAnchorMin.x * (safe.width / width),
                          safe.y / height + originalAnchorMin.y * (safe.height / height)};
  const Vector2 anchorMax{safe.x / width + (safe.width / width) * originalAnchorMax.x,
                          safe.y / height + (safe.height / height) * originalAnchorMax.y};
  rectTransform->SetAnchorMin(anchorMin);
  rectTransform->SetAnchorMax(anchorMax);

  const float scale = parentCanvas ? parentCanvas->scaleFactor() : 1.0f;
  // Dividing turns screen pixels into canvas units: 30 pixels at scale 2 give 15. The maximum is
  // negated so that a positive padding moves the right and top edges inwards.
  rectTransform->SetOffsetMin(offsetMinPixels / scale);
  rectTransform->SetOffsetMax(-offsetMaxPixels / scale);
}

RectTransform* SafeAreaFitter::ParentRectTransform() const {
  engine::Transform* parent = transform().parent();
  return parent != nullptr ? dynamic_cast<RectTransform*>(parent) : nullptr;
}
