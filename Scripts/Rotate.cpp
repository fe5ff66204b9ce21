#include "Rotate.h"

#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace {

constexpr float kTurnSeconds = 2.0f;

}  // namespace

void Rotate::OnStart() {
  // 360 is taken as given, a whole turn, and each loop starts again from the start angles.
  engine::Tween::Rotate(transform(), {0.0f, 0.0f, 360.0f}, kTurnSeconds)
      .SetEase(engine::Ease::Linear)
      .SetLoops(-1);
}
