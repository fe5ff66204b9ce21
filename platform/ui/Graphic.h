#pragma once

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Vector3.h"

namespace engine {

class Canvas;
class DrawState;
class Painter;
class RectTransform;

// Base of what a canvas draws: a picture filling its UI rectangle. The canvas draws its
// graphics in hierarchy order (parents before children, siblings in order), so later ones lie
// on top; pointer events reach the topmost graphic that is a raycast target.
//
// The colour is the game's; the tint is a second factor that buttons use for their pressed
// look, so that a button never overwrites the colour the game gave its picture.
class Graphic : public Component {
 public:
  Color color = Color::White();
  // Whether pointer events can hit it (and are stopped by it).
  bool raycastTarget = true;

  // A switched-off graphic is neither drawn nor hit, but keeps its settings.
  [[nodiscard]] bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }

  [[nodiscard]] Color tint() const { return tint_; }
  void SetTint(Color tint) { tint_ = tint; }

  // The UI rectangle it fills; throws std::logic_error when its object has a plain transform.
  [[nodiscard]] RectTransform& rectTransform() const;
  // The nearest canvas on its object or above it, or nullptr.
  [[nodiscard]] Canvas* canvas() const;

  // Draws it with its colour and tint, faded by `groupAlpha` (the product of the canvas
  // groups above it).
  virtual void Draw(Painter& painter, float groupAlpha) = 0;
  // Adds to `state` what drawing it faded by `groupAlpha` depends on; false when it cannot
  // tell (it changes by itself).
  [[nodiscard]] virtual bool AddGraphicState(DrawState& state, float groupAlpha) const;
  // Whether a world point falls on it.
  [[nodiscard]] virtual bool ContainsWorldPoint(Vector3 world) const;

 protected:
  // Colour times tint, with the group's alpha.
  [[nodiscard]] Color DrawColor(float groupAlpha) const;

 private:
  bool enabled_ = true;
  Color tint_ = Color::White();
};

}  // namespace engine
