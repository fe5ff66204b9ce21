/*
 * Gives graphics their shared answers about rectangle, canvas, colour and hit area, and records in
 * a DrawState what their look depends on.
 */
#include "platform/ui/Graphic.h"

#include "platform/render/DrawState.h"

#include <stdexcept>

#include "platform/ui/Canvas.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace engine {

RectTransform& Graphic::rectTransform() const {
  auto* rect = dynamic_cast<RectTransform*>(&transform());
  if (rect == nullptr) {
    throw std::logic_error(TypeName() + " on '" + name() + "' needs a UI rectangle");
  }
  return *rect;
}

Canvas* Graphic::canvas() const {
  return gameObject().GetComponentInParent<Canvas>();
}

bool Graphic::ContainsWorldPoint(Vector3 world) const {
  // Unlike rectTransform(), this does not throw on a plain transform: such a graphic is just not
  // hit.
  const auto* rect = dynamic_cast<const RectTransform*>(&transform());
  return rect != nullptr && rect->ContainsWorldPoint(world);
}

bool Graphic::AddGraphicState(DrawState& state, float groupAlpha) const {
  state.Add(this);
  state.Add(enabled_);
  state.Add(DrawColor(groupAlpha));
  const Transform& t = transform();
  // The origin and the ends of two unit axes show any move, turn or scaling in the plane,
  // including one inherited from a parent.
  state.Add(t.TransformPoint({0, 0, 0}));
  state.Add(t.TransformPoint({1, 0, 0}));
  state.Add(t.TransformPoint({0, 1, 0}));
  if (const auto* rect = dynamic_cast<const RectTransform*>(&t)) {
    state.Add(rect->rect());
  }
  return true;
}

Color Graphic::DrawColor(float groupAlpha) const {
  // The group's factor touches alpha only: alpha 0.5, tint alpha 0.8 and group 0.5 give 0.2.
  return {color.r * tint_.r, color.g * tint_.g, color.b * tint_.b, color.a * tint_.a * groupAlpha};
}

}  // namespace engine
