/*
 * Carries a popup from showing to hiding, pairing the input block posted in OnShow with the
 * release in OnHide. Closing is in two stages: CloseBtn starts the shrink, and its completion
 * deactivates the object. The dontclick flag spans both stages.
 */
#include "UI/PopupUI.h"

#include "Common/EventDispatcher.h"
#include "UI/UIController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/tween/Ease.h"

namespace {

constexpr float kAnimationSeconds = 0.5f;

}  // namespace

void PopupUI::OnShow() {
  engine::Log::Info("show popup " + name());
  EventDispatcher::PostEvent(EventID::BlockInput, true);
  // The opening tween starts from the current scale, which is still full size after a hide without
  // animation.
  mainUI->SetLocalScale(engine::Vector3{});
  openTween = engine::Tween::Scale(*mainUI, 1.0f, kAnimationSeconds)
                  .SetEase(engine::Ease::BackOut)
                  .OnComplete([] {
                    engine::Log::Info("completed popup animation");
                    EventDispatcher::PostEvent(EventID::OnChangeMusicVolumeInHome);
                  });
  // Accepts close requests again after the previous close set the flag.
  dontclick = false;
}

void PopupUI::OnStart() {
  if (!closeButton) {
    engine::Log::Info("no close button");
    return;
  }
  closeButton->onClick.AddListener(engine::Bind(this, &PopupUI::OnClickCloseButton));
}

void PopupUI::OnClickCloseButton() {
  engine::Log::Info("close button");
  CloseBtn();
}

void PopupUI::CloseBtn() {
  if (dontclick) {
    return;
  }
  dontclick = true;
  mainUI->SetLocalScale(engine::Vector3::One());
  // The object stays active during the shrink, so input is released about half a second after the
  // request.
  engine::Tween::Scale(*mainUI, 0.0f, kAnimationSeconds)
      .SetEase(engine::Ease::BackIn)
      .OnComplete(engine::Bind(gameObject(), &engine::GameObject::SetActive, false));
}

void PopupUI::OffPopup(const std::any& /*data*/) {
  if (gameObject().activeSelf()) {
    gameObject().SetActive(false);
  }
}

void PopupUI::OnHide() {
  openTween.Kill();
  EventDispatcher::PostEvent(EventID::BlockInput, false);
  if (UIController::InPlay()) {
    engine::Log::Info("turn on music from popup");
    EventDispatcher::PostEvent(EventID::OnChangeMusicVolumeInGame);
  }
}
