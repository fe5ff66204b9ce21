#include "MainScene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "Common/BaseButton.h"
#include "Common/LoadingPopup.h"
#include "Common/SceneManager.h"
#include "Common/Setting.h"
#include "Common/SoundController.h"
#include "Data/DataConstance.h"
#include "Scenes.h"
#include "builders/SavedState.h"
#include "platform/device/Application.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioTrack.h"
#include "platform/ui/Button.h"
#include "platform/core/GameObject.h"
#include "platform/driver/HeadlessDriver.h"
#include "platform/storage/Preferences.h"
#include "platform/core/Ref.h"
#include "platform/audio/SoundManager.h"
#include "support/EventBusFixture.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// Only the start-up builder makes the proof that the saved state has been read, so no builder
// that reads it can be called before the start-up object is in the scene.
static_assert(!std::is_default_constructible_v<SavedState>);

// The game's scene on an empty data directory, driven by clicks the way a player would.
//
// The window is a quarter of the default one: the same portrait shape, so the layout in canvas
// units is the same, with a quarter of the pixels for the software renderer to fill every
// frame, which is nearly all the time these tests take.
class MainSceneTest : public EventBusFixture {
 protected:
  void SetUp() override {
    engine::Application::SetLinkOpener([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
    ASSERT_TRUE(driver.Open(270, 480)) << driver.error();
    RegisterScenes(engine());
    ASSERT_TRUE(driver.LoadScene("Main")) << driver.error();
  }

  void Run(const std::string& step) { ASSERT_TRUE(driver.RunStep(step)) << driver.error(); }

  // Runs until the loading screen, 2 s long, has gone.
  void PastLoading() { Run("seconds 2.1"); }

  // The preference file as it is on disk.
  std::string PrefsFile() {
    std::ifstream file(engine().Store().filePath());
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }

  static std::string SavedSettings() {
    return engine::Preferences::GetString(DataConstance::ACCOUNT_DRAW_DATA_KEY);
  }

  engine::GameObject* Named(const std::string& name) { return scene().FindObject(name, true); }

  // Effects started so far (each button click plays one while the sound switch is on).
  static int EffectsPlayed() {
    int played = 0;
    for (const auto& source : engine::SoundManager::Instance().sources()) {
      if (source->track() == engine::AudioTrack::Effects) {
        played += source->timesStarted();
      }
    }
    return played;
  }

  engine::HeadlessDriver driver{engine()};
  std::vector<std::string> opened;
};

TEST_F(MainSceneTest, StartsWithTheSavedStateTheSilentMusicAndTheLoadingScreen) {
  Run("seconds 3");

  const std::vector<std::string> texts = log.Texts();
  const auto at = [&](const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) - texts.begin();
  };
  EXPECT_EQ(log.Count("musicState True"), 1);
  EXPECT_EQ(log.Count("change background music volume: True"), 1);
  EXPECT_EQ(at("volume: 0"), at("change background music volume: True") + 1);
  EXPECT_EQ(log.Count("Loading complete!"), 1);
  EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
  EXPECT_TRUE(log.Texts(engine::LogLevel::Warning).empty());

  const std::string prefs = PrefsFile();
  EXPECT_THAT(prefs, HasSubstr("\"GAMEPLAY_DATA_KEY\""));
  EXPECT_THAT(prefs, HasSubstr("\"ACCOUNT_DATA_KEY\""));
  EXPECT_THAT(prefs, HasSubstr(R"(\"IsOnMusic\":true)"));
}

TEST_F(MainSceneTest, LoadingScreenCoversTheSceneUntilTheBarIsFull) {
  Run("seconds 1");
  ASSERT_TRUE(scene().FindObject("LoadingPopup") != nullptr);

  Run("click SettingButton");  // lands on the loading screen

  EXPECT_EQ(log.Count("Button clicked"), 0);
  EXPECT_FALSE(Named("SettingPanel")->activeSelf());
  Run("seconds 2");
  EXPECT_EQ(scene().FindObject("LoadingPopup"), nullptr);
}

TEST_F(MainSceneTest, SettingButtonThenMusicButtonSavesTheMusicSwitchOff) {
  PastLoading();
  EXPECT_FALSE(Named("SettingPanel")->activeSelf());

  Run("click SettingButton");
  EXPECT_TRUE(Named("SettingPanel")->activeSelf());
  Run("click MusicButton");

  EXPECT_THAT(PrefsFile(), HasSubstr(R"(\"IsOnMusic\":false)"));
  EXPECT_THAT(SavedSettings(), HasSubstr(R"("IsOnMusic":false,"IsOnSound":true)"));
  EXPECT_EQ(log.Count("Button clicked"), 2);
}

TEST_F(MainSceneTest, SettingButtonAndCloseButtonHideTheOpenPanel) {
  PastLoading();

  Run("click SettingButton");
  Run("click SettingButton");
  EXPECT_FALSE(Named("SettingPanel")->activeSelf());

  Run("click SettingButton");
  Run("click CloseButton");
  EXPECT_FALSE(Named("SettingPanel")->activeSelf());
}

TEST_F(MainSceneTest, EverySwitchButtonFlipsItsOwnSwitch) {
  PastLoading();
  Run("click SettingButton");

  Run("click VibrateButton");
  EXPECT_THAT(SavedSettings(),
              HasSubstr(R"("IsOnMusic":true,"IsOnSound":true,"IsOnVibration":false)"));
  Run("click SoundButton");
  EXPECT_THAT(SavedSettings(),
              HasSubstr(R"("IsOnMusic":true,"IsOnSound":false,"IsOnVibration":false)"));
}

TEST_F(MainSceneTest, SoundButtonIsSilentTurningSoundOffAndClicksTurningItOn) {
  PastLoading();
  Run("click SettingButton");
  const int before = EffectsPlayed();

  Run("click SoundButton");
  EXPECT_EQ(EffectsPlayed(), before);
  Run("click SoundButton");
  EXPECT_EQ(EffectsPlayed(), before + 1);
}

TEST_F(MainSceneTest, RateButtonOpensTheReadmeShippedWithTheGame) {
  PastLoading();
  Run("click SettingButton");

  Run("click RateButton");

  ASSERT_THAT(opened, ElementsAre("file://" WORDWHEEL_README_PATH));
  EXPECT_TRUE(std::filesystem::is_regular_file(WORDWHEEL_README_PATH));
}

TEST_F(MainSceneTest, EveryButtonClicksAudibly) {
  int buttons = 0;
  for (const engine::Button* button : scene().FindAll<engine::Button>(true)) {
    ++buttons;
    EXPECT_NE(button->gameObject().GetComponent<BaseButton>(), nullptr) << button->name();
  }
  // Settings: its button, close, three switches, rate; home: play; top bar: pause, shop;
  // board: hint; pause popup: close, resume, replay, home; shop: close, buy and use on each
  // of five tiles; win screen: next.
  EXPECT_EQ(buttons, 26);
}

TEST_F(MainSceneTest, ReloadKeepsTheSoundControllerAndItsMusicAndShowsTheLoadingScreenAgain) {
  PastLoading();
  const engine::Ref<SoundController> sound = scene().FindFirst<SoundController>();
  const engine::Ref<engine::AudioSource> music = sound->activeSounds.at(SoundType::Background);
  ASSERT_TRUE(music);
  ASSERT_TRUE(music->isPlaying());
  log.Clear();

  scene().FindFirst<SceneManager>()->LoadSceneAgain();
  EXPECT_THAT(log.Texts(), ElementsAre("post event ResetGame with param: null"));
  PastLoading();

  EXPECT_TRUE(sound);
  EXPECT_EQ(scene().Count<SoundController>(), 1);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_EQ(music->timesStarted(), 1);
  EXPECT_EQ(log.Count("change background music volume: True"), 0);  // the copy never started
  EXPECT_EQ(log.Count("musicState True"), 1);
  EXPECT_EQ(log.Count("Loading complete!"), 1);
  EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
}

}  // namespace
