#include "platform/ui/Button.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/core/Lifecycle.h"

namespace engine {

bool Button::IsInteractable() const {
  return interactable && CanvasGroup::InteractableAt(gameObject());
}

void Button::Click() {
  Lifecycle::Guard(this, "click handler", [this] { onClick.Invoke(); });
}

void Button::SetPressed(bool pressed) {
  pressed_ = pressed;
  ShowLook();
}

void Button::OnCreate() {
  if (!targetGraphic) {
    targetGraphic = gameObject().GetComponent<Graphic>();
  }
  ShowLook();
}

void Button::OnUpdate() {
  ShowLook();
}

void Button::ShowLook() {
  Graphic* graphic = targetGraphic.Get();
  if (graphic == nullptr) {
    return;
  }
  if (!IsInteractable()) {
    graphic->SetTint(disabledTint);
  } else if (pressed_) {
    graphic->SetTint(pressedTint);
  } else {
    graphic->SetTint(Color::White());
  }
}

}  // namespace engine
