#pragma once

#include "platform/ui/Canvas.h"
#include "platform/core/Component.h"
#include "platform/core/Rect.h"
#include "platform/ui/RectTransform.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"

// Keeps the UI rectangle of its object inside the screen's safe area (the part not covered by
// notches, rounded corners or system bars), with extra paddings in screen pixels. It fits when
// it starts and again in the first frame after the safe area changes; the fit always starts
// from the anchors authored in the scene, so repeated fits do not drift. The fitted rectangle
// lands on the safe area when its parent covers the whole screen.
//
// The object must be made with a UI rectangle (GameObject::Create<RectTransform>), under a
// parent that has one too; without such a parent, or on a screen without area (a minimised
// window), nothing is fitted and the fit is tried again in every frame.
class SafeAreaFitter : public engine::Component {
 public:
  // Fit once when the component starts.
  bool applyOnStart = true;
  // Fit in every frame, not only when the safe area changes.
  bool updateEveryFrame = false;
  // Extra padding in pixels: (left, bottom)
  engine::Vector2 offsetMinPixels;
  // Extra padding in pixels: (right, top)
  engine::Vector2 offsetMaxPixels;

  // Fits the rectangle to the screen's current safe area.
  void ApplySafeArea();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  // The parent's UI rectangle, or none.
  [[nodiscard]] engine::RectTransform* ParentRectTransform() const;

  engine::Rect lastSafeArea;  // the safe area of the last fit; all zero before the first
  engine::Ref<engine::RectTransform> rectTransform;
  engine::Ref<engine::RectTransform> parentRect;
  engine::Ref<engine::Canvas> parentCanvas;
  engine::Vector2 originalAnchorMin;
  engine::Vector2 originalAnchorMax;
};
