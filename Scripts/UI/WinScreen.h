#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"
#include "platform/core/Transform.h"
#include "platform/render/ParticleEffect.h"
#include "platform/time/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

class LevelLoader;

// The panel over the board after a won level. Shown, it throws confetti, plays the
// level-complete sound, keeps the music at its home volume and lets Next be clicked two
// seconds later. Next pays the reward: the total on the screen counts up while up to
// `maxSpawn` coins fly to the coin box; once every coin has landed the new total is saved,
// and a second later the next level is loaded.
class WinScreen : public engine::Component {
 public:
  WinScreen();

  engine::Ref<LevelLoader> levelLoader;
  engine::Ref<engine::Button> nextLevelButton;
  // Builds one flying coin.
  engine::Template<engine::Transform> coinPrefab;
  // Coins start at its world position and fly to the target's.
  engine::Ref<engine::Transform> startTransform;
  engine::Ref<engine::Transform> target;
  // Shows the coin total during the reward.
  engine::Ref<engine::Label> text;
  // Coins paid for a won level.
  int reward = 0;
  // Most coins flown for one reward.
  int maxSpawn = 20;
  // Seconds of the count-up and of the first coin's flight; the coins set off spread over it.
  float totalAnimationDuration = 1.5f;
  engine::Ref<engine::ParticleEffect> confettiParticle;
  engine::Ref<engine::ParticleEffect> confettiParticle2;

 protected:
  void OnStart() override;
  void OnShow() override;
  void OnHide() override;

 private:
  void ActiveButtonNext();
  void OnNextLevelButtonClicked();
  engine::Routine HandleNextLevel();
  engine::Routine AnimateText(int from, int to, float duration);
};
