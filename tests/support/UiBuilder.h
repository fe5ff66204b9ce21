#pragma once

#include <string>

#include "platform/core/Color.h"
#include "platform/core/Vector2.h"

namespace engine {
class Button;
class Camera;
class Canvas;
class Image;
class Label;
class RectTransform;
class Transform;
}  // namespace engine

// Builds small UI scenes for tests: a camera, a canvas in front of it, and rectangles,
// images, labels and buttons placed by their centre in the parent's rectangle.
class UiBuilder {
 public:
  // A camera at (0, 0, -10) that shows `orthographicSize` world units above the centre.
  static engine::Camera& MakeCamera(float orthographicSize = 5.0f);
  // A canvas (a root object with a UI rectangle), fitted at once.
  static engine::Canvas& MakeCanvas(const std::string& name = "Canvas");

  // A rectangle of `size` whose centre lies `offset` from the centre of its parent.
  static engine::RectTransform& MakeRect(const std::string& name, engine::Transform* parent,
                                         engine::Vector2 size, engine::Vector2 offset = {});
  static engine::Image& MakeImage(const std::string& name, engine::Transform* parent,
                                  engine::Vector2 size, engine::Vector2 offset = {},
                                  engine::Color color = engine::Color::White());
  static engine::Label& MakeLabel(const std::string& name, engine::Transform* parent,
                                  const std::string& text, engine::Vector2 size,
                                  engine::Vector2 offset = {});
  // A button with an image on its own object.
  static engine::Button& MakeButton(const std::string& name, engine::Transform* parent,
                                    engine::Vector2 size, engine::Vector2 offset = {});
};
