/*
 * Builds test UI in layers: MakeRect creates and places an object, MakeImage and MakeLabel add a
 * component to it, and MakeButton adds another to an image's object, so a change to the placing
 * reaches them all. No state is kept between calls: the caller links the pieces by passing a
 * transform as parent, which must therefore exist first.
 */
#include "support/UiBuilder.h"

#include "platform/ui/Button.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

using engine::GameObject;
using engine::RectTransform;

engine::Camera& UiBuilder::MakeCamera(float orthographicSize) {
  GameObject& object = GameObject::Create("Main Camera");
  object.transform().SetPosition({0, 0, -10});
  auto& camera = object.AddComponent<engine::Camera>();
  camera.SetOrthographicSize(orthographicSize);
  return camera;
}

engine::Canvas& UiBuilder::MakeCanvas(const std::string& name) {
  return GameObject::Create<RectTransform>(name).AddComponent<engine::Canvas>();
}

RectTransform& UiBuilder::MakeRect(const std::string& name, engine::Transform* parent,
                                   engine::Vector2 size, engine::Vector2 offset) {
  // The object was created with a RectTransform, so the cast holds; on a reference, a mismatch
  // would throw std::bad_cast rather than give null.
  auto& rect =
      dynamic_cast<RectTransform&>(GameObject::Create<RectTransform>(name, parent).transform());
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(offset);
  return rect;
}

engine::Image& UiBuilder::MakeImage(const std::string& name, engine::Transform* parent,
                                    engine::Vector2 size, engine::Vector2 offset,
                                    engine::Color color) {
  auto& image = MakeRect(name, parent, size, offset).gameObject().AddComponent<engine::Image>();
  image.color = color;
  return image;
}

engine::Label& UiBuilder::MakeLabel(const std::string& name, engine::Transform* parent,
                                    const std::string& text, engine::Vector2 size,
                                    engine::Vector2 offset) {
  auto& label = MakeRect(name, parent, size, offset).gameObject().AddComponent<engine::Label>();
  label.text = text;
  return label;
}

engine::Button& UiBuilder::MakeButton(const std::string& name, engine::Transform* parent,
                                      engine::Vector2 size, engine::Vector2 offset) {
  // No colour is passed, so the image is white; a test that wants another sets it through the
  // Image on the button's object.
  engine::Image& image = MakeImage(name, parent, size, offset);
  return image.gameObject().AddComponent<engine::Button>();
}
