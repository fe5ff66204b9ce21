#include "platform/ui/EventSystem.h"

#include "platform/core/ActiveComponents.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/input/Input.h"

namespace engine {

namespace {

// The primary touch, else the left mouse button.
struct Pointer {
  bool pressed = false;
  Vector2 position;
};

Pointer ReadPointer() {
  if (Input::touchCount() > 0) {
    const Touch touch = Input::GetTouch(0);
    return {touch.pressed(), touch.position};
  }
  return {Input::GetMouseButton(0), Input::mousePosition()};
}

}  // namespace

EventSystem::EventSystem() {
  // Made first, so that its input phase runs before this one in every frame.
  Engine::Current().System<Input>();
}

void EventSystem::OnInput() {
  RefreshCanvases();
  const Pointer pointer = ReadPointer();
  if (Input::touchCount() == 0 && Input::GetMouseButtonDown(0) && Input::GetMouseButtonUp(0)) {
    // A press and a release within one frame still make a click.
    HandlePointer(true, pointer.position);
  }
  HandlePointer(pointer.pressed, pointer.position);
}

void EventSystem::OnSceneUnload() {
  pressed_ = nullptr;
  wasPressed_ = false;
}

void EventSystem::HandlePointer(bool pressed, Vector2 screen) {
  const bool began = pressed && !wasPressed_;
  const bool ended = !pressed && wasPressed_;
  wasPressed_ = pressed;
  if (began) {
    pressed_ = ButtonAt(screen);
    if (Button* button = pressed_.Get()) {
      button->SetPressed(true);
    }
    return;
  }
  if (!ended) {
    return;
  }
  Button* button = pressed_.Get();
  pressed_ = nullptr;
  if (button == nullptr) {
    return;
  }
  button->SetPressed(false);
  if (ButtonAt(screen) == button) {
    button->Click();
  }
}

Graphic* EventSystem::RaycastScreen(Vector2 screen) {
  Graphic* top = nullptr;
  for (const Canvas* canvas : ActiveComponents<Canvas>(Engine::Current().ActiveScene())) {
    if (!canvas->IsRootCanvas()) {
      continue;
    }
    if (Graphic* hit = canvas->Raycast(canvas->ScreenToWorldPoint(screen))) {
      top = hit;
    }
  }
  return top;
}

Button* EventSystem::ButtonAt(Vector2 screen) {
  const Graphic* hit = RaycastScreen(screen);
  if (hit == nullptr) {
    return nullptr;
  }
  Button* button = hit->gameObject().GetComponentInParent<Button>();
  return button != nullptr && button->IsInteractable() ? button : nullptr;
}

bool EventSystem::IsPointerOverUI() {
  return RaycastScreen(ReadPointer().position) != nullptr;
}

void EventSystem::RefreshCanvases() {
  for (Canvas* canvas : ActiveComponents<Canvas>(Engine::Current().ActiveScene())) {
    canvas->Refresh();
  }
}

}  // namespace engine
