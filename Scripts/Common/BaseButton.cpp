/*
 * Hooks the shared click sound onto the button of its own object; without a button the component
 * stays idle.
 */
#include "Common/BaseButton.h"

#include "Common/SoundController.h"
#include "Common/SoundType.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

void BaseButton::OnCreate() {
  button = gameObject().GetComponent<engine::Button>();
  if (!button) {
    return;
  }
  button->onClick.AddListener(SharedClickHandler());
}

const engine::ClickEvent::Listener& BaseButton::SharedClickHandler() {
  static const engine::ClickEvent::Listener handler = &BaseButton::OnClick;
  return handler;
}

void BaseButton::OnClick() {
  engine::Log::Info("Button clicked");
  // The lookup gives null once its quitting latch has closed; the click is then only logged.
  if (SoundController* sound = Tovrin::Singleton<SoundController>::Instance()) {
    sound->PlaySound(SoundType::UI_Click, false);
  }
}
