#pragma once

class LevelDataManager;
class PalletWordController;

namespace engine {
class SpriteRenderer;
}  // namespace engine

// The letter wheel in the lower part of the board: its round backdrop and the wheel object,
// which holds nothing but the nodes it spawns for each level.
class WheelBuilder {
 public:
  struct Parts {
    PalletWordController& wheel;
    engine::SpriteRenderer& backdrop;
  };

  static Parts Build(LevelDataManager& levels);
};
