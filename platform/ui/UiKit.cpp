#include "platform/ui/UiKit.h"

#include <utility>

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace engine {

namespace {

RectTransform& RectOf(GameObject& object) {
  return dynamic_cast<RectTransform&>(object.transform());
}

}  // namespace

Canvas& UiKit::MakeCanvas(std::string name, Camera* camera) {
  auto& canvas = GameObject::Create<RectTransform>(std::move(name)).AddComponent<Canvas>();
  if (camera != nullptr) {
    canvas.SetWorldCamera(camera);
  }
  return canvas;
}

RectTransform& UiKit::MakeRect(Transform& parent, std::string name, const UiPlace& place) {
  RectTransform& rect = RectOf(GameObject::Create<RectTransform>(std::move(name), &parent));
  rect.SetPivot(place.pivot);
  rect.Place(place.anchors.min, place.anchors.max, place.position, place.size);
  return rect;
}

Image& UiKit::MakeImage(Transform& parent, std::string name, const UiPlace& place,
                        const UiPicture& picture) {
  auto& image = MakeRect(parent, std::move(name), place).gameObject().AddComponent<Image>();
  image.sprite = picture.sprite;
  image.color = picture.color;
  image.raycastTarget = picture.raycastTarget;
  return image;
}

Label& UiKit::MakeLabel(Transform& parent, std::string name, const UiPlace& place,
                        const UiText& text) {
  auto& label = MakeRect(parent, std::move(name), place).gameObject().AddComponent<Label>();
  label.text = text.text;
  label.fontSize = text.fontSize;
  label.color = text.color;
  label.alignment = text.alignment;
  label.bold = text.bold;
  label.font = text.font;
  label.raycastTarget = text.raycastTarget;
  return label;
}

Button& UiKit::MakeButton(Transform& parent, std::string name, const UiPlace& place,
                          const UiPicture& picture) {
  return MakeImage(parent, std::move(name), place, picture).gameObject().AddComponent<Button>();
}

}  // namespace engine
