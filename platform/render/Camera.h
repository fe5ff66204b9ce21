#pragma once

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Rect.h"
#include "platform/core/Vector3.h"

namespace engine {

// An orthographic view of the world. Its object's world position is the centre of the view;
// orthographicSize is half the view's height in world units, and the width follows from the
// screen's shape. The camera does not turn. The Graphics system clears each frame with the
// main camera's background colour and draws the world as this camera sees it.
//
// Screen points are in pixels with the origin at the screen's lower-left corner, measured
// against Screen::width() and Screen::height().
class Camera : public Component {
 public:
  [[nodiscard]] float orthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float size) { orthographicSize_ = size; }
  [[nodiscard]] Color backgroundColor() const { return backgroundColor_; }
  void SetBackgroundColor(Color color) { backgroundColor_ = color; }

  // The first camera on an active object of the scene, or nullptr.
  static Camera* main();

  // Screen pixels (lower-left origin) to a world point; z is the camera's z plus the
  // given z, as for a distance in front of the camera.
  [[nodiscard]] Vector3 ScreenToWorldPoint(Vector3 screen) const;
  // World point to screen pixels (lower-left origin); z is the distance from the camera.
  [[nodiscard]] Vector3 WorldToScreenPoint(Vector3 world) const;
  // Screen pixels per world unit.
  [[nodiscard]] float pixelsPerUnit() const;
  // The part of the world the view shows.
  [[nodiscard]] Rect viewRect() const;

 private:
  float orthographicSize_ = 5.0f;
  Color backgroundColor_ = Color::Hex(0x1F2A44);
};

}  // namespace engine
