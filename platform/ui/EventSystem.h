#pragma once

#include "platform/core/CachedLookup.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"

namespace engine {

class Button;
class Canvas;
class Component;

// Carries the pointer to the UI. At the start of every frame it refits the
// canvases, then reads the pointer: a press picks what is drawn on top under it, across all
// canvases and the world's colliders in the one drawing order, and, if that is a graphic of a
// usable button, presses the button; a release clicks the pressed button when the pointer is
// still over it. A raycast target or a collider that is hit stops the pointer from reaching
// anything beneath, button or not. Made by the first canvas.
class EventSystem : public EngineSystem {
 public:
  // Handles the pointer for this frame: presses, releases and clicks.
  void OnInput();
  void OnSceneUnload() override;

  // Feeds one frame's pointer state: whether it is pressed and where (screen pixels,
  // lower-left origin).
  void HandlePointer(bool pressed, Vector2 screen);
  // What the pointer reaches at a screen point: the topmost raycast target of the canvases
  // (a Graphic) or switched-on world collider (a Collider2D), whichever is drawn on top; or
  // nullptr.
  [[nodiscard]] static Component* RaycastScreen(Vector2 screen);
  // The usable button that a press at this screen point would press, or nullptr.
  [[nodiscard]] static Button* ButtonAt(Vector2 screen);
  // Whether the pointer is over a raycast target of the UI now, not covered by a collider.
  [[nodiscard]] static bool IsPointerOverUI();
  // Refits every canvas of the scene to the screen.
  void RefreshCanvases();

 private:
  // Found again only when the scene's objects change, not every frame.
  CachedLookup<Canvas> canvases_;
  Ref<Button> pressed_;
  bool wasPressed_ = false;
};

}  // namespace engine
