#pragma once

#include <string>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiPicture.h"
#include "platform/ui/UiPlace.h"
#include "platform/ui/UiText.h"

namespace engine {

class Button;
class Camera;
class Canvas;
class Image;
class Label;

// Makes the pieces of a UI: canvases, rectangles, images, labels, buttons and layout groups.
// Every piece is a new object named `name` under `parent`, placed by a UiPlace; what it shows
// is given by a UiPicture or a UiText, each written with designated initializers:
//
//   UiKit::MakeLabel(dialog, "Title", {.position = {0, 420}, .size = {600, 200}},
//                    {.text = "Settings", .fontSize = 76, .bold = true});
//
// The parent, the name, the place and the look are of four different types, so a call with
// two of them swapped does not compile. Fields left out keep the component's own defaults.
// Without a parent a piece is made at the root, as the root of a template is.
class UiKit {
 public:
  // A root object with a UI rectangle and a canvas laid out in front of `camera` (the main
  // camera when none is given).
  static Canvas& MakeCanvas(std::string name, Camera* camera = nullptr);

  static RectTransform& MakeRect(Transform& parent, std::string name, const UiPlace& place);
  static RectTransform& MakeRect(std::string name, const UiPlace& place);

  static Image& MakeImage(Transform& parent, std::string name, const UiPlace& place,
                          const UiPicture& picture = {});
  static Image& MakeImage(std::string name, const UiPlace& place, const UiPicture& picture = {});

  static Label& MakeLabel(Transform& parent, std::string name, const UiPlace& place,
                          const UiText& text);
  static Label& MakeLabel(std::string name, const UiPlace& place, const UiText& text);

  // A button whose own image is `picture`.
  static Button& MakeButton(Transform& parent, std::string name, const UiPlace& place,
                            const UiPicture& picture = {});
  static Button& MakeButton(std::string name, const UiPlace& place, const UiPicture& picture = {});

  // A rectangle with a layout group of type `Group` (horizontal, vertical, grid...), whose
  // settings the caller then gives.
  template <class Group>
  static Group& MakeGroup(Transform& parent, std::string name, const UiPlace& place) {
    return MakeRect(parent, std::move(name), place).gameObject().template AddComponent<Group>();
  }

 private:
  static RectTransform& Rect(Transform* parent, std::string name, const UiPlace& place);
  static Image& AddImage(RectTransform& rect, const UiPicture& picture);
  static Label& AddLabel(RectTransform& rect, const UiText& text);
  static Button& AddButton(RectTransform& rect, const UiPicture& picture);
};

}  // namespace engine
