/*
 * Builds UI objects in two steps: Rect creates the object with its RectTransform and places it,
 * then an Add method puts the component on that same object and copies the look into its fields.
 * The public overloads differ only in the parent they hand to Rect, where a null parent means a
 * root object. The returned references point to components that belong to the new object.
 */
#include "platform/ui/UiKit.h"

#include <utility>

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace engine {

Canvas& UiKit::MakeCanvas(std::string name, Camera* camera) {
  auto& canvas = GameObject::Create<RectTransform>(std::move(name)).AddComponent<Canvas>();
  // A null camera leaves the canvas's own camera setting untouched.
  if (camera != nullptr) {
    canvas.SetWorldCamera(camera);
  }
  return canvas;
}

RectTransform& UiKit::MakeRect(Transform& parent, std::string name, const UiPlace& place) {
  return Rect(&parent, std::move(name), place);
}

RectTransform& UiKit::MakeRect(std::string name, const UiPlace& place) {
  return Rect(nullptr, std::move(name), place);
}

Image& UiKit::MakeImage(Transform& parent, std::string name, const UiPlace& place,
                        const UiPicture& picture) {
  return AddImage(Rect(&parent, std::move(name), place), picture);
}

Image& UiKit::MakeImage(std::string name, const UiPlace& place, const UiPicture& picture) {
  return AddImage(Rect(nullptr, std::move(name), place), picture);
}

Label& UiKit::MakeLabel(Transform& parent, std::string name, const UiPlace& place,
                        const UiText& text) {
  return AddLabel(Rect(&parent, std::move(name), place), text);
}

Label& UiKit::MakeLabel(std::string name, const UiPlace& place, const UiText& text) {
  return AddLabel(Rect(nullptr, std::move(name), place), text);
}

Button& UiKit::MakeButton(Transform& parent, std::string name, const UiPlace& place,
                          const UiPicture& picture) {
  return AddButton(Rect(&parent, std::move(name), place), picture);
}

Button& UiKit::MakeButton(std::string name, const UiPlace& place, const UiPicture& picture) {
  return AddButton(Rect(nullptr, std::move(name), place), picture);
}

RectTransform& UiKit::Rect(Transform* parent, std::string name, const UiPlace& place) {
  // Casting to a reference throws std::bad_cast on a transform of another type, so there is no
  // null to check for.
  auto& rect = dynamic_cast<RectTransform&>(
      GameObject::Create<RectTransform>(std::move(name), parent).transform());
  // Place takes no pivot and returns early when its values are already set, so the refresh inside
  // SetPivot is what makes the pivot count in that case.
  rect.SetPivot(place.pivot);
  rect.Place(place.anchors.min, place.anchors.max, place.position, place.size);
  return rect;
}

Image& UiKit::AddImage(RectTransform& rect, const UiPicture& picture) {
  auto& image = rect.gameObject().AddComponent<Image>();
  image.sprite = picture.sprite;
  image.color = picture.color;
  image.raycastTarget = picture.raycastTarget;
  return image;
}

Label& UiKit::AddLabel(RectTransform& rect, const UiText& text) {
  auto& label = rect.gameObject().AddComponent<Label>();
  label.text = text.text;
  label.fontSize = text.fontSize;
  label.color = text.color;
  label.alignment = text.alignment;
  label.bold = text.bold;
  label.font = text.font;
  label.raycastTarget = text.raycastTarget;
  return label;
}

Button& UiKit::AddButton(RectTransform& rect, const UiPicture& picture) {
  // The image goes on first, so the object already has it when the button is added.
  AddImage(rect, picture);
  return rect.gameObject().AddComponent<Button>();
}

}  // namespace engine
