#pragma once

#include <string>

#include "platform/render/Sprite.h"
#include "platform/ui/UiKit.h"

namespace engine {
class Button;
}  // namespace engine

// What every builder of the game's scene needs beyond the engine's UI kit: the game's pictures
// by name, and its buttons, which all click audibly.
class SceneKit {
 public:
  // A picture of Assets/Sprites by its name without the extension.
  static engine::Sprite LoadSprite(const std::string& name);
  // A picture of Assets/Sprites that only decorates: the pointer goes through it to what lies
  // beneath.
  static engine::UiPicture Decoration(const std::string& sprite,
                                      engine::Color color = engine::Color::White());

  // A button whose own image is `picture`, with the game's click sound.
  static engine::Button& MakeButton(engine::Transform& parent, std::string name,
                                    const engine::UiPlace& place,
                                    const engine::UiPicture& picture = {});
};
