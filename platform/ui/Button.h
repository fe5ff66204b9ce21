#pragma once

#include "platform/ui/ClickEvent.h"
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {

class Graphic;

// A clickable UI element. The EventSystem clicks it when the pointer is pressed and released
// on it while its topmost graphic (its own, or a child's such as its label) is under the
// pointer. While pressed its target graphic is tinted darker; while it cannot be used, paler.
// A button that is not interactable, or lies under a canvas group that is not, takes no click
// and stops the click from reaching anything beneath it.
class Button : public Component {
 public:
  ClickEvent onClick;
  bool interactable = true;
  // The picture that shows the pressed and disabled looks; defaults to the graphic on the
  // button's own object when it is created.
  Ref<Graphic> targetGraphic;
  Color pressedTint{0.78f, 0.78f, 0.78f, 1.0f};
  Color disabledTint{0.78f, 0.78f, 0.78f, 0.5f};

  // Whether it can be clicked now: its own flag and every canvas group above it.
  [[nodiscard]] bool IsInteractable() const;
  // Runs the click listeners inside the engine's guard, as a pointer click does.
  void Click();
  // Shows or clears the pressed look (the EventSystem calls it).
  void SetPressed(bool pressed);
  [[nodiscard]] bool isPressed() const { return pressed_; }

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void ShowLook();

  bool pressed_ = false;
};

}  // namespace engine
