/*
 * Converts between pixels and world units with one scale taken from the screen's height alone, so
 * a wider screen shows more world. The two point conversions undo each other, both measuring from
 * the screen's middle, which stands for the object's position.
 */
#include "platform/render/Camera.h"

#include "platform/core/Engine.h"
#include "platform/device/Screen.h"
#include "platform/core/Transform.h"

namespace engine {

Camera* Camera::main() {
  if (!Engine::HasCurrent()) {
    return nullptr;
  }
  return Engine::Current().ActiveScene().FindFirst<Camera>();
}

float Camera::pixelsPerUnit() const {
  const int height = Screen::height();
  // The fallback of 1 keeps callers that divide by this scale from dividing by zero. Height 1000
  // with size 5 gives 1000 / 10 = 100 pixels per unit.
  if (height <= 0 || orthographicSize_ <= 0.0f) {
    return 1.0f;
  }
  return static_cast<float>(height) / (2.0f * orthographicSize_);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  const Vector3 centre = transform().position();
  const float scale = 1.0f / pixelsPerUnit();
  const float x = (screen.x - static_cast<float>(Screen::width()) * 0.5f) * scale;
  const float y = (screen.y - static_cast<float>(Screen::height()) * 0.5f) * scale;
  return {centre.x + x, centre.y + y, centre.z + screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const Vector3 centre = transform().position();
  const float scale = pixelsPerUnit();
  return {static_cast<float>(Screen::width()) * 0.5f + (world.x - centre.x) * scale,
          static_cast<float>(Screen::height()) * 0.5f + (world.y - centre.y) * scale,
          world.z - centre.z};
}

Rect Camera::viewRect() const {
  const Vector3 centre = transform().position();
  const float scale = 1.0f / pixelsPerUnit();
  const float width = static_cast<float>(Screen::width()) * scale;
  const float height = static_cast<float>(Screen::height()) * scale;
  return {centre.x - width * 0.5f, centre.y - height * 0.5f, width, height};
}

}  // namespace engine
