#pragma once

#include "platform/core/EngineSystem.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"

namespace engine {

class Button;
class Graphic;

// Carries the pointer to the UI. At the start of every frame it refits and lays out the
// canvases, then reads the pointer: a press picks the topmost raycast target under it (the
// graphic drawn last, across all canvases) and, if that belongs to a usable button, presses
// the button; a release clicks the pressed button when the pointer is still over it. A
// graphic that is hit stops the pointer from reaching anything beneath, button or not.
// Made by the first canvas.
class EventSystem : public EngineSystem {
 public:
  EventSystem();
  void OnInput() override;
  void OnSceneUnload() override;

  // Feeds one frame's pointer state: whether it is pressed and where (screen pixels,
  // lower-left origin).
  void HandlePointer(bool pressed, Vector2 screen);
  // The topmost raycast target under a screen point, or nullptr.
  [[nodiscard]] static Graphic* RaycastScreen(Vector2 screen);
  // The usable button that a press at this screen point would press, or nullptr.
  [[nodiscard]] static Button* ButtonAt(Vector2 screen);
  // Whether the pointer is over a raycast target of the UI now.
  [[nodiscard]] static bool IsPointerOverUI();
  // Refits and lays out every canvas of the scene.
  static void RefreshCanvases();

 private:
  Ref<Button> pressed_;
  bool wasPressed_ = false;
};

}  // namespace engine
