/*
 * Turns the pointer's state into presses and clicks by comparing it with the state kept from the
 * previous call. OnInput refits the canvases before it reads the pointer, so hits are tested
 * against current rectangles. HandlePointer finds the edges and asks ButtonAt, which narrows the
 * answer of RaycastScreen down to a usable button. The pressed button is remembered from the press
 * until the release or the scene's unload.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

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

// Something the pointer can reach, at its place in the drawing order: a canvas (whose
// graphics answer for everything under it) or a world collider.
struct PointerLayer {
  int order = 0;
  const Canvas* canvas = nullptr;
  Collider2D* collider = nullptr;
};

void GatherLayers(const GameObject& object, std::vector<PointerLayer>& layers) {
  if (!object.activeSelf()) {
    return;
  }
  if (const Canvas* canvas = object.GetComponent<Canvas>()) {
    layers.push_back({canvas->sortingOrder(), canvas, nullptr});
    // Nothing below a canvas is gathered, so colliders and further canvases in its subtree get no
    // layer of their own.
    return;
  }
  for (Collider2D* collider : object.GetComponents<Collider2D>()) {
    if (collider->enabled()) {
      layers.push_back({collider->sortingOrder(), nullptr, collider});
    }
  }
  for (const auto& child : object.children()) {
    GatherLayers(*child, layers);
  }
}

}  // namespace

void EventSystem::OnInput() {
  RefreshCanvases();
  const Pointer pointer = ReadPointer();
  if (Input::touchCount() == 0 && Input::GetMouseButtonDown(0) && Input::GetMouseButtonUp(0)) {
    // A press and a release within one frame still make a click.
    HandlePointer(true, pointer.position);
  }
  // When the button is already up again, this call supplies the release that completes the press
  // fed above.
  HandlePointer(pointer.pressed, pointer.position);
}

void EventSystem::OnSceneUnload() {
  // With both cleared, a release after the unload is no edge and clicks nothing, while a pointer
  // still held counts as a new press.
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
  // Cleared before the click runs, so that a listener finds no press still pending.
  pressed_ = nullptr;
  if (button == nullptr) {
    return;
  }
  button->SetPressed(false);
  // The hit is looked up afresh: sliding off the button, or the button becoming unusable
  // meanwhile, ends the press without a click.
  if (ButtonAt(screen) == button) {
    button->Click();
  }
}

Component* EventSystem::RaycastScreen(Vector2 screen) {
  std::vector<PointerLayer> layers;
  for (const auto& root : Engine::Current().ActiveScene().roots()) {
    GatherLayers(*root, layers);
  }
  // Stable, so layers of equal order keep their hierarchy order and the backward loop below meets
  // the later one first: orders 0, 5, 5 are tried as second 5, first 5, 0.
  std::stable_sort(layers.begin(), layers.end(),
                   [](const PointerLayer& a, const PointerLayer& b) { return a.order < b.order; });
  const Camera* camera = Camera::main();
  // Without a main camera this point means nothing, so the loop then skips colliders; canvases
  // convert the screen point themselves.
  const Vector2 world =
      camera != nullptr ? camera->ScreenToWorldPoint({screen.x, screen.y, 0}).xy() : Vector2{};
  for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
    if (layer->canvas != nullptr) {
      if (Graphic* hit = layer->canvas->Raycast(layer->canvas->ScreenToWorldPoint(screen))) {
        return hit;
      }
    } else if (camera != nullptr && layer->collider->OverlapPoint(world)) {
      return layer->collider;
    }
  }
  return nullptr;
}

Button* EventSystem::ButtonAt(Vector2 screen) {
  // A collider on top fails this cast, which is how it shields a button beneath it.
  const auto* hit = dynamic_cast<const Graphic*>(RaycastScreen(screen));
  if (hit == nullptr) {
    return nullptr;
  }
  // Searching upwards lets a graphic on a child object, such as a label, press the button above
  // it.
  Button* button = hit->gameObject().GetComponentInParent<Button>();
  return button != nullptr && button->IsInteractable() ? button : nullptr;
}

bool EventSystem::IsPointerOverUI() {
  return dynamic_cast<const Graphic*>(RaycastScreen(ReadPointer().position)) != nullptr;
}

void EventSystem::RefreshCanvases() {
  for (const Ref<Canvas>& canvas : canvases_.In(Engine::Current().ActiveScene())) {
    if (canvas) {
      canvas->Refresh();
    }
  }
}

}  // namespace engine
