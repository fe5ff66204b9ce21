/*
 * Checks the win screen from its appearance to the loading of the next level: the locked Next
 * button, the flying coins, the counted-up total, the save and the final hide. The fixture builds
 * the whole screen with a given saved total, reward, coin limit and duration, and the tests show
 * it, click Next and step time in small frames. Coins report their landing times through a shared
 * list. Times are measured from the click, and the saved total is checked apart from the total on
 * the label, since the two change at different moments.
 */
#include "UI/WinScreen.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Data/SessionPref.h"
#include "GamePlay/LevelLoader.h"
#include "UI/UIController.h"
#include "platform/core/GameObject.h"
#include "platform/render/ParticleEffect.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiKit.h"
#include "support/PopupLogLines.h"
#include "support/EventBusFixture.h"
#include "support/ScreensBuilder.h"

using engine::GameObject;
using engine::UiKit;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

namespace {

using popup_log::kCoinsPosted;
using popup_log::kLevelLoaded;

// Frames of a hundredth of a second.
constexpr float kTick = 0.01f;

// Notes when its coin lands (is destroyed), in seconds of game time. It shares the list, because
// coins still flying when a test ends are destroyed after the fixture's own members.
class LandingProbe : public engine::Component {
 public:
  std::shared_ptr<std::vector<double>> landings;

 protected:
  // Game time is noted rather than a frame count, so it can be compared with clickedAt.
  void OnDestroy() override { landings->push_back(engine::Time::time()); }
};

// The win screen over a board of three levels, the first being played, with `coins` saved.
class WinScreenTest : public EventBusFixture {
 protected:
  void LoadWin(int coins, int reward, int maxSpawn = 20, float duration = 1.5f) {
    // The save is prepared before the scene, and the coins are set after the read so that the read
    // does not replace them.
    SessionPref::ReadData();
    SessionPref::SetCoinRemaining(coins);
    LoadTestScene([=, this] {
      UIController& ui = ScreensBuilder::MakeUIController(false).ui;
      LevelLoader& loader = ScreensBuilder::MakeLevelLoader(
          {{{"C", "A", "T"}, {"CAT"}}, {{"D", "O", "G"}, {"DOG"}}, {{"O", "W", "L"}, {"OWL"}}});
      engine::Canvas& canvas = UiKit::MakeCanvas("Canvas");
      engine::Transform& coinBox =
          UiKit::MakeRect(canvas.transform(), "CoinBox", {.position = {300, 800}}).transform();
      GameObject& object = UiKit::MakeRect(canvas.transform(), "WinScreen", {}).gameObject();
      win = &object.AddComponent<WinScreen>();
      win->levelLoader = loader;
      win->nextLevelButton = UiKit::MakeButton(object.transform(), "NextButton", {});
      win->startTransform =
          UiKit::MakeRect(object.transform(), "CoinStart", {.position = {0, -200}}).transform();
      win->target = coinBox;
      win->text = UiKit::MakeLabel(object.transform(), "Total", {}, {});
      win->reward = reward;
      win->maxSpawn = maxSpawn;
      win->totalAnimationDuration = duration;
      win->confettiParticle = UiKit::MakeRect(object.transform(), "Confetti", {})
                                  .gameObject()
                                  .AddComponent<engine::ParticleEffect>();
      win->confettiParticle2 = UiKit::MakeRect(object.transform(), "Confetti2", {})
                                   .gameObject()
                                   .AddComponent<engine::ParticleEffect>();
      // The factory builds a fresh coin with its own probe, and each probe gets the same list, so
      // the landings of all coins end up together in the order they happen.
      win->coinPrefab = engine::Template<engine::Transform>([this]() -> engine::Transform& {
        GameObject& coin = GameObject::Create<engine::RectTransform>("Coin");
        coin.AddComponent<LandingProbe>().landings = landings;
        return coin.transform();
      });
      ui.winScreen = object;
      object.SetActive(false);
    });
    Frames(1);
    // Puts the first level on the board, so a later level index of 1 means the next level was
    // loaded.
    scene().FindFirst<LevelLoader>()->LoadLevelAgain();
  }

  // Shows the screen as the win check does, and lets Next become clickable.
  void ShowAndWait() {
    UIController::Instance()->winScreen->SetActive(true);
    // 201 frames are 2.01 s, just past the two seconds for which Next is locked; a click any
    // earlier would come while the button is not interactable.
    Ticks(201);
    log.Clear();
    clickedAt = engine::Time::time();
  }

  void Ticks(int count) {
    for (int i = 0; i < count; ++i) {
      engine().Step(kTick);
    }
  }

  int CoinsInFlight() {
    int coins = 0;
    for (const auto& child : win->gameObject().children()) {
      // A coin that has landed can still be listed as a child while its destruction is pending, so
      // such coins are left out.
      coins += child->name() == "Coin" && !child->IsPendingDestroy() ? 1 : 0;
    }
    return coins;
  }

  int LevelIndex() { return SessionPref::GetCurrentLevel(); }

  WinScreen* win = nullptr;
  std::shared_ptr<std::vector<double>> landings = std::make_shared<std::vector<double>>();
  double clickedAt = 0.0;
};

TEST_F(WinScreenTest, ShownItCelebratesAndLetsNextBeClickedTwoSecondsLater) {
  LoadWin(0, 10);
  log.Clear();
  win->gameObject().SetActive(true);
  EXPECT_FALSE(win->nextLevelButton->interactable);
  EXPECT_TRUE(win->confettiParticle->isPlaying());
  EXPECT_TRUE(win->confettiParticle2->isPlaying());
  EXPECT_THAT(log.Texts(), Contains("post event OnChangeMusicVolumeInHome with param: null"));
  // 1.99 s after the show the button is still locked, and two frames later, at 2.01 s, it is free.
  Ticks(199);
  EXPECT_FALSE(win->nextLevelButton->interactable);
  Ticks(2);
  EXPECT_TRUE(win->nextLevelButton->interactable);
}

TEST_F(WinScreenTest, HiddenItGivesTheMusicBack) {
  LoadWin(0, 10);
  win->gameObject().SetActive(true);
  log.Clear();
  win->gameObject().SetActive(false);
  EXPECT_THAT(log.Texts(), ElementsAre("post event OnChangeMusicVolumeInGame with param: null"));
}

TEST_F(WinScreenTest, NoRewardSavesTheSameTotalAndLoadsTheNextLevelAtOnce) {
  LoadWin(40, 0);
  ShowAndWait();
  win->nextLevelButton->Click();
  EXPECT_EQ(CoinsInFlight(), 0);
  EXPECT_EQ(SessionPref::CoinRemaining(), 40);
  // The coin event is posted even though the total does not change.
  EXPECT_EQ(log.Count(kCoinsPosted), 1);
  EXPECT_EQ(LevelIndex(), 1);
  EXPECT_FALSE(win->gameObject().activeSelf());
  EXPECT_EQ(win->text->text, "40");
}

// Five coins, 0.3 s apart, flying 1.5, 1.2, 0.9, 0.6 and 0.3 s: each lands a dip's time
// (0.35 of its flight) after it reaches the target, so the first is the last down, at 2.025 s.
TEST_F(WinScreenTest, FiveCoinsSetOffSpreadOverTheCountUpAndLandInReverse) {
  LoadWin(40, 5);
  ShowAndWait();
  win->nextLevelButton->Click();
  EXPECT_FALSE(win->nextLevelButton->interactable);
  // The first coin sets off with the click itself, not one interval later.
  EXPECT_EQ(CoinsInFlight(), 1);
  // At 1.25 s the last coin, which left at 1.2 s, is under way, and none has landed yet: the
  // earliest landing is that same coin's, at 1.2 + 1.35 × 0.3 = 1.605 s.
  Ticks(125);
  EXPECT_EQ(CoinsInFlight(), 5);
  // This reaches 2.85 s, after the last landing at 2.025 s but before the level changes one second
  // after that.
  Ticks(160);
  ASSERT_EQ(landings->size(), 5u);
  for (int i = 0; i < 5; ++i) {
    const double flight = 1.5 - 0.3 * i;
    // Landings are listed in time order, so coin i is at 4 - i: coin 4 comes down at 1.605 s and
    // coin 0 at 2.025 s. The tolerance is two and a half frames.
    EXPECT_NEAR((*landings)[4 - i] - clickedAt, 0.3 * i + 1.35 * flight, 0.025) << "coin " << i;
  }
  EXPECT_EQ(win->text->text, "45");
  EXPECT_EQ(SessionPref::CoinRemaining(), 45);
}

TEST_F(WinScreenTest, TheTotalIsSavedOnceWhenTheLastCoinLandsAndTheLevelOneSecondLater) {
  // The reward of 100 is above the limit of 20 coins, so 20 fly, yet the full 100 is paid: 40 +
  // 100 = 140.
  LoadWin(40, 100);
  ShowAndWait();
  win->nextLevelButton->Click();
  Ticks(200);
  EXPECT_GE(CoinsInFlight(), 1);  // the first is the last to land
  EXPECT_EQ(SessionPref::CoinRemaining(), 40);
  Ticks(5);  // 2.05 s
  EXPECT_EQ(CoinsInFlight(), 0);
  EXPECT_EQ(landings->size(), 20u);
  EXPECT_EQ(SessionPref::CoinRemaining(), 140);
  EXPECT_EQ(log.Count(kCoinsPosted), 1);
  EXPECT_THAT(log.Texts(), Not(Contains(kLevelLoaded)));
  // This reaches 3.05 s, just past the 2.025 + 1 s at which the level is due.
  Ticks(100);
  EXPECT_EQ(LevelIndex(), 1);
  EXPECT_TRUE(win->nextLevelButton->interactable);
  EXPECT_FALSE(win->gameObject().activeSelf());
  // Saved: read back from the store.
  SessionPref::ReadData();
  EXPECT_EQ(SessionPref::CoinRemaining(), 140);
}

TEST_F(WinScreenTest, ANegativeMostCoinsFliesNoneButCountsUpAndSavesAtOnce) {
  LoadWin(40, 8, -1);
  ShowAndWait();
  win->nextLevelButton->Click();
  EXPECT_EQ(CoinsInFlight(), 0);
  EXPECT_EQ(SessionPref::CoinRemaining(), 48);
  // With no coin to wait for, the total is saved at the click, but the level still waits its
  // second: not loaded at 0.99 s, loaded at 1.01 s.
  Ticks(99);
  EXPECT_EQ(LevelIndex(), 0);
  Ticks(2);
  EXPECT_EQ(LevelIndex(), 1);
}

TEST_F(WinScreenTest, ANegativeRewardPaysNothing) {
  // The negative amount is not taken off the total, and as with a reward of zero the level loads
  // without the one-second wait.
  LoadWin(40, -5);
  ShowAndWait();
  win->nextLevelButton->Click();
  EXPECT_EQ(SessionPref::CoinRemaining(), 40);
  EXPECT_EQ(LevelIndex(), 1);
}

// The count-up from 0 over one second, in frames of a quarter second: the values in between
// are rounded half to even, and the last shown is the end value itself.
struct CountCase {
  int reward;
  // The text right after the click comes first, then one entry for each of the four frames that
  // follow.
  std::vector<std::string> shown;
};

class WinScreenCountTest : public WinScreenTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(WinScreenCountTest, CountsUpRoundingHalfToEven) {
  LoadWin(0, GetParam().reward, 20, 1.0f);
  ShowAndWait();
  engine().Step(0.25f);  // the frame whose time the count-up's first step adds
  win->nextLevelButton->Click();
  // The first value already stands a quarter of the way. For 5 the steps are 1.25, 2.5, 3.75 and
  // 5, shown as 1, 2, 4 and 5; for 7, 3.5 goes up to 4; for 2, 0.5 goes down to 0 and 1.5 up to 2.
  std::vector<std::string> shown{win->text->text};
  for (int frame = 0; frame < 4; ++frame) {
    engine().Step(0.25f);
    shown.push_back(win->text->text);
  }
  EXPECT_EQ(shown, GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Rewards, WinScreenCountTest,
                         ::testing::Values(CountCase{5, {"1", "2", "4", "5", "5"}},
                                           CountCase{7, {"2", "4", "5", "7", "7"}},
                                           CountCase{2, {"0", "1", "2", "2", "2"}}),
                         [](const auto& info) { return "To" + std::to_string(info.param.reward); });

}  // namespace
