#include "SceneKit.h"

#include <utility>

#include "Common/BaseButton.h"
#include "platform/ui/Button.h"

engine::Sprite SceneKit::LoadSprite(const std::string& name) {
  return engine::Sprite::Load(WORDWHEEL_ASSETS_DIR "/Sprites/" + name + ".png");
}

engine::UiPicture SceneKit::Decoration(const std::string& sprite, engine::Color color) {
  return {.sprite = LoadSprite(sprite), .color = color, .raycastTarget = false};
}

engine::Button& SceneKit::MakeButton(engine::Transform& parent, std::string name,
                                     const engine::UiPlace& place,
                                     const engine::UiPicture& picture) {
  engine::Button& button = engine::UiKit::MakeButton(parent, std::move(name), place, picture);
  button.gameObject().AddComponent<BaseButton>();
  return button;
}
