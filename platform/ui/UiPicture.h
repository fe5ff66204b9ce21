#pragma once

#include "platform/core/Color.h"
#include "platform/render/Sprite.h"

namespace engine {

// What an image of the UI kit shows, written with designated initializers:
// {.sprite = frame, .color = gold, .raycastTarget = false}.
struct UiPicture {
  Sprite sprite{};
  Color color = Color::White();
  // Whether it takes the pointer; a decoration lets it through to what lies beneath.
  bool raycastTarget = true;
};

}  // namespace engine
