#include "Common/LoadingPopup.h"

#include "platform/tween/Ease.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/time/Time.h"
#include "platform/tween/Tween.h"

namespace {

constexpr float kStepSeconds = 0.1f;
constexpr float kFinalFillSeconds = 0.3f;
constexpr float kHoldFullSeconds = 0.5f;

}  // namespace

void LoadingPopup::OnStart() {
  engine::Time::SetTimeScale(1.0f);
  StartRoutine(FakeLoadingProcess());
}

engine::Routine LoadingPopup::FakeLoadingProcess() {
  // Counted in single precision on purpose: with 1.5 s the steps stop after 15, as 0.1 added
  // up lands a hair above 1.5 on the sixteenth.
  float elapsedTime = 0.0f;
  while (elapsedTime < duration) {
    FillTo(elapsedTime / duration, kStepSeconds);
    co_await engine::WaitForSeconds{kStepSeconds};
    elapsedTime += kStepSeconds;
  }
  FillTo(1.0f, kFinalFillSeconds);
  co_await engine::WaitForSeconds{kHoldFullSeconds};
  progressBar->gameObject().SetActive(false);
  engine::Log::Info("Loading complete!");
  gameObject().SetActive(false);
  engine::Time::SetTimeScale(1.0f);
}

void LoadingPopup::FillTo(float target, float seconds) {
  engine::Tween::Fill(progressBar.Require(), target, seconds).SetEase(engine::Ease::Linear);
}
