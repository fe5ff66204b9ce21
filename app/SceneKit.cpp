/*
 * Loads the game's pictures by name and builds its buttons on top of the engine's UiKit. A pill
 * button goes through MakeButton, which adds the BaseButton, and its requested size picks the
 * picture file. Nothing is kept between calls.
 */
#include "SceneKit.h"

#include <utility>

#include "Common/BaseButton.h"
#include "SceneStyle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

engine::Sprite SceneKit::LoadSprite(const std::string& name, float pixelsPerUnit) {
  return engine::Sprite::Load(WORDWHEEL_ASSETS_DIR "/Sprites/" + name + ".png", pixelsPerUnit);
}

// Fractions are cut off, so 560.9 x 150 also names "pill_560x150"; a new size needs a picture of
// that name.
std::string SceneKit::PillSprite(engine::Vector2 size) {
  return "pill_" + std::to_string(static_cast<int>(size.x)) + "x" +
         std::to_string(static_cast<int>(size.y));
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

engine::Button& SceneKit::MakePillButton(engine::Transform& parent, std::string name,
                                         const engine::UiPlace& place, engine::Color color,
                                         const PillLabel& label) {
  constexpr float kGap = 22.0f;
  engine::Button& button =
      MakeButton(parent, std::move(name), place,
                 {.sprite = LoadSprite(PillSprite(place.size)), .color = color});
  // At font size 60 the icon is 69 wide and the words move right by (69 + 22) / 2 = 45.5; without
  // an icon both values are 0.
  const float iconSize = label.icon.empty() ? 0.0f : label.fontSize * 1.15f;
  const float shift = label.icon.empty() ? 0.0f : (iconSize + kGap) * 0.5f;
  engine::Label& words = engine::UiKit::MakeLabel(
      button.transform(), "Label",
      {.anchors = engine::UiPlace::Anchors::Stretch(), .position = {shift, 0.0f}, .size = {}},
      {.text = label.text,
       .fontSize = label.fontSize,
       .color = label.color,
       .alignment = engine::Alignment::MiddleCenter,
       .font = style::kDisplayFont,
       .raycastTarget = false});
  if (!label.icon.empty()) {
    // The icon and the words stand centred together, the icon first.
    const float wordsWidth = words.PreferredSize(0);
    // For words 200 wide the icon spans -145.5 to -76.5 and the words -54.5 to 145.5: a gap of 22,
    // and the pair is centred.
    engine::UiKit::MakeImage(
        button.transform(), "Icon",
        {.position = {-(wordsWidth + kGap) * 0.5f, 0.0f}, .size = {iconSize, iconSize}},
        Decoration(label.icon, label.color));
  }
  return button;
}
