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
  // A picture of Assets/Sprites by its name without the extension; `pixelsPerUnit` of its
  // pixels make one unit of the space it is drawn in.
  static engine::Sprite LoadSprite(const std::string& name, float pixelsPerUnit = 100.0f);
  // The pill of that size in canvas units ("pill_560x150"): pills are drawn at the size
  // they are shown, so that their round ends stay round and sharp.
  static std::string PillSprite(engine::Vector2 size);
  // A picture of Assets/Sprites that only decorates: the pointer goes through it to what lies
  // beneath.
  static engine::UiPicture Decoration(const std::string& sprite,
                                      engine::Color color = engine::Color::White());

  // A button whose own image is `picture`, with the game's click sound.
  static engine::Button& MakeButton(engine::Transform& parent, std::string name,
                                    const engine::UiPlace& place,
                                    const engine::UiPicture& picture = {});

  // What a pill button says: its words, in the display face, and an icon before them.
  struct PillLabel {
    std::string text;
    engine::Color color = engine::Color::White();
    // A picture of Assets/Sprites; none when empty.
    std::string icon{};
    float fontSize = 60.0f;
  };
  // A pill-shaped button of `color` that says `label`, the icon and the words centred
  // together; its picture is the pill of its size.
  static engine::Button& MakePillButton(engine::Transform& parent, std::string name,
                                        const engine::UiPlace& place, engine::Color color,
                                        const PillLabel& label);
};
