#pragma once

#include "GamePlay/LevelLoader.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

// The home panel, in front of the board when the game starts. Its Play button loads the
// current level onto the board, hides the panel and brings the music to its in-game volume.
class HomeUI : public engine::Component {
 public:
  engine::Ref<engine::Button> playButton;
  engine::Ref<LevelLoader> levelLoader;

  // Play's click.
  void OnClickPlayButton();

 protected:
  void OnCreate() override;
};
