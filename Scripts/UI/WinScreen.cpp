/*
 * Runs the win panel: showing it starts a timed unlock of Next, and a click starts
 * HandleNextLevel, which pays the reward while AnimateText runs beside it. Landing coins raise a
 * shared counter that the payment routine polls once a frame. Loading the next level is the last
 * step, after the new total has been saved.
 */
#include "UI/WinScreen.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "Common/EventDispatcher.h"
#include "Common/SoundController.h"
#include "Common/SoundType.h"
#include "Data/SessionPref.h"
#include "GamePlay/LevelLoader.h"
#include "UI/CoinMover.h"
#include "platform/core/GameObject.h"
#include "platform/core/Text.h"
#include "platform/time/Time.h"

namespace {

constexpr float kNextButtonDelay = 2.0f;
constexpr float kCoinStartScale = 1.05f;
constexpr float kShortestFlight = 0.01f;
constexpr float kWaitBeforeNextLevel = 1.0f;

// Half-way values go to the even neighbour (2.5 shows 2, 3.5 shows 4), as the default
// rounding mode does.
int RoundHalfToEven(float value) {
  return static_cast<int>(std::nearbyint(value));
}

}  // namespace

WinScreen::WinScreen() {
  // OnShow passes this same name to Invoke, so the two must match.
  Publish("ActiveButtonNext", &WinScreen::ActiveButtonNext);
}

void WinScreen::OnStart() {
  nextLevelButton->onClick.AddListener(engine::Bind(this, &WinScreen::OnNextLevelButtonClicked));
}

void WinScreen::OnShow() {
  nextLevelButton->interactable = false;
  confettiParticle->Play();
  confettiParticle2->Play();
  SoundController::Instance()->PlaySound(SoundType::Level_Complete, false);
  EventDispatcher::PostEvent(EventID::OnChangeMusicVolumeInHome);
  Invoke("ActiveButtonNext", kNextButtonDelay);
}

void WinScreen::OnHide() {
  EventDispatcher::PostEvent(EventID::OnChangeMusicVolumeInGame);
}

void WinScreen::ActiveButtonNext() {
  nextLevelButton->interactable = true;
}

void WinScreen::OnNextLevelButtonClicked() {
  StartRoutine(HandleNextLevel());
}

engine::Routine WinScreen::HandleNextLevel() {
  // Locked for the whole payment, as a second click would start a second routine and pay again.
  nextLevelButton->interactable = false;
  // Shared with the coins' arrival calls of this run.
  const auto completed = std::make_shared<int>(0);

  const int currentTotal = SessionPref::CoinRemaining();
  // A negative reward counts as 0. With a reward of 50 and a maxSpawn of 20, 20 coins fly but 50
  // are paid.
  const int paid = std::max(reward, 0);
  const int spawnCount = std::min(maxSpawn, paid);
  const int targetTotal = currentTotal + paid;
  text->text = engine::Text::Of(currentTotal);

  // With no coins to fly the total is saved at once, and the division by spawnCount below is not
  // reached.
  if (spawnCount == 0) {
    SessionPref::SetCoinRemaining(targetTotal);
    levelLoader->LoadNextLevel();
    co_return;
  }

  const float spawnInterval = totalAnimationDuration / static_cast<float>(spawnCount);
  *completed = 0;
  StartRoutine(AnimateText(currentTotal, currentTotal + reward, totalAnimationDuration));

  for (int i = 0; i < spawnCount; ++i) {
    engine::Transform& coin =
        Instantiate(coinPrefab, startTransform->position(), engine::Vector3{}, nullptr);
    coin.SetParent(&transform(), true);
    coin.SetLocalScale(engine::Vector3::One() * kCoinStartScale);
    const engine::Ref<engine::GameObject> localCoin(coin.gameObject());
    // Later coins fly faster, so that all land near the end of the count-up: with 20 coins in 1.5
    // s one leaves every 0.075 s, and the last has 0.075 s left to fly.
    const float flight =
        std::max(kShortestFlight, totalAnimationDuration - spawnInterval * static_cast<float>(i));
    // The counter and the object are captured by copy, so the call does not depend on this
    // routine's locals.
    coin.gameObject().AddComponent<CoinMover>().MoveTo(*target, flight, [completed, localCoin] {
      ++*completed;
      engine::Object::Destroy(*localCoin);
    });
    co_await engine::WaitForSeconds{spawnInterval};
  }
  while (*completed < spawnCount) {
    co_await engine::NextFrame{};
  }

  SessionPref::SetCoinRemaining(targetTotal);
  co_await engine::WaitForSeconds{kWaitBeforeNextLevel};
  nextLevelButton->interactable = true;
  levelLoader->LoadNextLevel();
}

engine::Routine WinScreen::AnimateText(int from, int to, float duration) {
  float t = 0.0f;
  while (t < duration) {
    t += engine::Time::deltaTime();
    const float p = std::clamp(t / duration, 0.0f, 1.0f);
    const float start = static_cast<float>(from);
    const float value = start + (static_cast<float>(to) - start) * p;
    text->text = engine::Text::Of(RoundHalfToEven(value));
    co_await engine::NextFrame{};
  }
  // Ends on the exact total without going through float, also when the duration is 0 and the loop
  // does not run.
  text->text = engine::Text::Of(to);
}
