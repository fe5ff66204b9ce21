#pragma once

#include "Skins.h"
#include "platform/core/Vector2.h"

class SkinElement;

namespace engine {
class Transform;
}  // namespace engine

// One tile of the skin shop, "Skin_{id}": the skin's picture, its price, and under them the
// place where the tile shows its tick, its UseButton or its BuyButton.
class SkinTileBuilder {
 public:
  static constexpr engine::Vector2 kSize{300.0f, 600.0f};

  static SkinElement& Build(engine::Transform& parent, const skins::Skin& skin,
                            engine::Vector2 position);
};
