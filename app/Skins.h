#pragma once

#include <array>
#include <string>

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

}  // namespace skins
