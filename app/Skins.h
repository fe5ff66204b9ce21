#pragma once

#include <array>
#include <string>
#include <vector>

#include "SceneKit.h"
#include "platform/render/Sprite.h"

// The skins the shop sells, in the order of their tiles: the id is the index of the skin's
// picture (Assets/Sprites/skin_{id}.png, its tile skin_{id}_tile.png). Skin 0 is owned from
// the start.
namespace skins {

struct Skin {
  int id;
  int price;
};

constexpr std::array<Skin, 5> kSkins{{{0, 0}, {1, 50}, {2, 100}, {3, 150}, {4, 250}}};

inline std::string Picture(int id) {
  return "skin_" + std::to_string(id);
}

// The skins' full-screen pictures, entry k that of skin k.
inline std::vector<engine::Sprite> Pictures() {
  std::vector<engine::Sprite> pictures;
  for (const Skin& skin : kSkins) {
    pictures.push_back(SceneKit::LoadSprite(Picture(skin.id)));
  }
  return pictures;
}

}  // namespace skins
