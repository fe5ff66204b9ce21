/*
 * Builds a settings panel with three switches, a panel button and a rate button, then drives it
 * through its handlers or through button clicks. Results are read from four places: the sprites on
 * the buttons, the saved preference string, the log and a list of opened links. LoadPanel runs one
 * frame so that the components have started before a test acts. The switch ids 0, 1 and 2 stand
 * for music, sound and vibration throughout.
 */
#include "Common/Setting.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Data/DataConstance.h"
#include "Data/SessionPref.h"
#include "Data/SettingType.h"
#include "Data/StartUp.h"
#include "platform/device/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Canvas.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/RectTransform.h"
#include "platform/render/Sprite.h"
#include "platform/ui/UiKit.h"
#include "support/EventBusFixture.h"
#include "support/TestCamera.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;

using engine::UiKit;

namespace {

constexpr const char* kRateLink = "https://example.org/rate";

engine::Sprite Icon(const std::string& name) {
  return engine::Sprite::Load(WORDWHEEL_ASSETS_DIR "/Sprites/" + name + ".png");
}

// One switch of the panel as the tests look at it.
struct SwitchCase {
  // Passed to OnClickSetting and also used as the index into ShownSprites, so the two orders must
  // agree.
  int id;
  SettingType type;
  const char* savedKey;
  const char* offIcon;
};

class SettingTest : public EventBusFixture {
 protected:
  void SetUp() override {
    // Links are recorded instead of opened; returning true reports success to the caller.
    engine::Application::SetLinkOpener([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
  }

  // The panel with its three switches, its panel button and its rate button; StartUp reads
  // the saved state first, as in the game.
  void LoadPanel() {
    LoadTestScene([] {
      engine::GameObject::Create("StartUp").AddComponent<StartUp>();
      TestCamera::Make();
      engine::Canvas& canvas = UiKit::MakeCanvas("Canvas");
      engine::Transform* root = &canvas.transform();
      engine::GameObject& panel =
          UiKit::MakeRect(*root, "SettingPanel", {.size = {600, 800}}).gameObject();
      // Setting sits on its own object outside the panel, so hiding the panel does not deactivate
      // it.
      auto& setting = engine::GameObject::Create("Setting").AddComponent<Setting>();
      setting.settingBtn = UiKit::MakeButton(*root, "SettingButton", {.size = {100, 100}});
      setting.musicBtn = UiKit::MakeButton(panel.transform(), "MusicButton", {.size = {100, 100}});
      setting.musicOn = Icon("icon_music_on");
      setting.musicOff = Icon("icon_music_off");
      setting.soundBtn = UiKit::MakeButton(panel.transform(), "SoundButton", {.size = {100, 100}});
      setting.soundOn = Icon("icon_sound_on");
      setting.soundOff = Icon("icon_sound_off");
      setting.vibrateBtn =
          UiKit::MakeButton(panel.transform(), "VibrateButton", {.size = {100, 100}});
      setting.vibrateOn = Icon("icon_vibrate_on");
      setting.vibrateOff = Icon("icon_vibrate_off");
      setting.settingPanel = panel;
      setting.rateLink = kRateLink;
      setting.rateBtn = UiKit::MakeButton(panel.transform(), "RateButton", {.size = {100, 100}});
    });
    Frames(1);
  }

  // Looked up afresh on each call, since a reload replaces the component and an older reference
  // would no longer be valid.
  Setting& setting() { return *scene().FindFirst<Setting>(); }

  engine::Sprite SpriteOf(const engine::Ref<engine::Button>& button) {
    return button->gameObject().GetComponent<engine::Image>()->sprite;
  }

  // Listed in the order of the switch ids.
  std::vector<engine::Sprite> ShownSprites() {
    return {SpriteOf(setting().musicBtn), SpriteOf(setting().soundBtn),
            SpriteOf(setting().vibrateBtn)};
  }

  static std::string SavedSettings() {
    return engine::Preferences::GetString(DataConstance::ACCOUNT_DRAW_DATA_KEY);
  }

  // Counts the writes of the preference file from now on.
  void CountWrites() {
    // The hook runs for each replacement of the stored file, so two separate saves in one click
    // would count as 2. Writes made while the panel loads are left out when this is called after
    // LoadPanel.
    engine().Store().SetBeforeReplaceHook([this] { ++writes; });
  }

  std::vector<std::string> opened;
  int writes = 0;
};

TEST_F(SettingTest, FirstLaunchShowsEverySwitchOnAndLogsTheMusicState) {
  LoadPanel();

  EXPECT_THAT(ShownSprites(),
              ElementsAre(Icon("icon_music_on"), Icon("icon_sound_on"), Icon("icon_vibrate_on")));
  EXPECT_THAT(log.Texts(), ElementsAre("musicState True"));
}

TEST_F(SettingTest, StartShowsTheSavedStateOfEverySwitch) {
  LoadPanel();
  // Flips the stored states directly, past the panel. Only a newly started copy has to show them,
  // which is why the scene is loaded again below.
  SessionPref::ChangeSettingState(SettingType::Music);
  SessionPref::ChangeSettingState(SettingType::Vibration);
  log.Clear();

  engine().LoadScene("Test");
  Frames(2);  // the new copy is built at the end of the first frame and starts in the next

  EXPECT_THAT(ShownSprites(),
              ElementsAre(Icon("icon_music_off"), Icon("icon_sound_on"), Icon("icon_vibrate_off")));
  EXPECT_THAT(log.Texts(), ElementsAre("musicState False"));
}

class SettingSwitchTest : public SettingTest, public ::testing::WithParamInterface<SwitchCase> {};

// Clicks the same switch twice, from on to off and back. After each click the session state, the
// saved text, the number of writes and all three icons must agree, which shows that no click is
// lost or saved twice.
TEST_P(SettingSwitchTest, EachClickShowsTheNextStateAndSavesIt) {
  const SwitchCase& flip = GetParam();
  LoadPanel();
  const std::vector<engine::Sprite> before = ShownSprites();
  CountWrites();

  setting().OnClickSetting(flip.id);

  EXPECT_FALSE(SessionPref::GetSettingType(flip.type));
  EXPECT_THAT(SavedSettings(), HasSubstr(std::string("\"") + flip.savedKey + "\":false"));
  EXPECT_EQ(writes, 1);  // both records, in one write
  std::vector<engine::Sprite> expected = before;
  // For id 1 only the middle entry changes, to the sound-off icon.
  expected[static_cast<size_t>(flip.id)] = Icon(flip.offIcon);
  EXPECT_EQ(ShownSprites(), expected);  // the other two switches keep their icons

  setting().OnClickSetting(flip.id);

  EXPECT_TRUE(SessionPref::GetSettingType(flip.type));
  EXPECT_THAT(SavedSettings(), HasSubstr(std::string("\"") + flip.savedKey + "\":true"));
  EXPECT_EQ(writes, 2);
  EXPECT_EQ(ShownSprites(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Switches, SettingSwitchTest,
    ::testing::Values(SwitchCase{0, SettingType::Music, "IsOnMusic", "icon_music_off"},
                      SwitchCase{1, SettingType::Sound, "IsOnSound", "icon_sound_off"},
                      SwitchCase{2, SettingType::Vibration, "IsOnVibration", "icon_vibrate_off"}));

TEST_F(SettingTest, AnIdOutsideTheSwitchesChangesAndSavesNothing) {
  LoadPanel();
  setting().OnClickSetting(1);  // one switch off, so that a wrong flip of either way shows
  const std::vector<engine::Sprite> before = ShownSprites();
  const std::string saved = SavedSettings();
  CountWrites();
  log.Clear();

  // 3 is the first id past the last switch and -1 lies just below the first, so both ends of the
  // range are covered.
  for (int id : {3, -1}) {
    setting().OnClickSetting(id);
  }

  EXPECT_EQ(ShownSprites(), before);
  EXPECT_EQ(SavedSettings(), saved);
  EXPECT_EQ(writes, 0);
  EXPECT_TRUE(log.Texts().empty());
}

TEST_F(SettingTest, PanelButtonShowsAHiddenPanelAndHidesAShownOne) {
  LoadPanel();
  // The reference is taken while the panel is shown and stays usable when hidden, because hiding
  // does not destroy the object.
  engine::GameObject& panel = *setting().settingPanel;
  panel.SetActive(false);

  setting().OnClickSettingBtn();
  EXPECT_TRUE(panel.activeSelf());

  setting().OnClickSettingBtn();
  EXPECT_FALSE(panel.activeSelf());
}

TEST_F(SettingTest, RateButtonOpensTheRateLinkOnEveryClick) {
  LoadPanel();

  // Goes through the button itself, so it also checks that Setting hooked up its handler during
  // the first frame.
  setting().rateBtn->Click();
  setting().rateBtn->Click();

  EXPECT_THAT(opened, ElementsAre(kRateLink, kRateLink));
}

TEST_F(SettingTest, RateButtonOpensTheLinkAsItIsWhenClicked) {
  LoadPanel();
  // Changed after the panel has started: the handler has to read the field at the click, not keep
  // a copy from its start.
  setting().rateLink = "file:///tmp/README.md";

  setting().rateBtn->Click();

  EXPECT_THAT(opened, ElementsAre("file:///tmp/README.md"));
}

TEST_F(SettingTest, RateButtonThatOutlivesThePanelReportsItInsteadOfOpening) {
  LoadPanel();
  // The button must be fetched first, because setting() finds no component once it is destroyed.
  // The button belongs to the panel object and so lives on, with its handler still attached.
  engine::Ref<engine::Button> rate = setting().rateBtn;
  engine::Object::DestroyImmediate(setting());
  log.Clear();

  rate->Click();

  EXPECT_TRUE(opened.empty());
  // The click must end in exactly one logged error, with no link opened.
  EXPECT_EQ(log.Texts(engine::LogLevel::Error).size(), 1U);
}

}  // namespace
