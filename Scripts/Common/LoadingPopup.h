#pragma once

#include "platform/core/Component.h"
#include "platform/ui/Image.h"
#include "platform/core/Ref.h"
#include "platform/time/Routine.h"

// The loading screen over the first moments of the scene. Its bar measures nothing: it fills
// on a fixed timetable of 0.1 s steps for `duration` seconds, tops up to full, and then the
// screen hides itself. It runs by itself when the scene starts, and again after every reload.
class LoadingPopup : public engine::Component {
 public:
  // The bar whose fill amount shows the progress (0 empty, 1 full).
  engine::Ref<engine::Image> progressBar;
  // Seconds of the stepped part of the fill.
  float duration = 1.5f;

 protected:
  void OnStart() override;

 private:
  engine::Routine FakeLoadingProcess();
  // Starts a linear tween of the bar's fill amount to `target` over `seconds`.
  void FillTo(float target, float seconds);
};
