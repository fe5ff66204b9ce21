/*
 * Checks what a BaseButton adds to the Button on its object: a listener that logs the click and
 * plays the click sound through the SoundController. The scene's own handler logs whether the
 * sound had already been played, so the order of the two shows in the log text. The fixture loads
 * the scene and runs one frame before each test.
 */
#include "Common/BaseButton.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Common/SoundController.h"
#include "Common/SoundElement.h"
#include "Common/SoundType.h"
#include "Data/SessionPref.h"
#include "Data/SettingType.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "support/EventBusFixture.h"
#include "support/GameSounds.h"

using engine::AudioSource;
using engine::Button;
using engine::Ref;
using ::testing::ElementsAre;

namespace {

std::shared_ptr<engine::AudioClip> Clip(const std::string& file) {
  return engine::AudioClip::Load(GameSound(file));
}

// The sound controller with the click sound, and a "Play" button with a BaseButton whose
// scene-bound handler says when it runs and whether the click sound was already played.
class BaseButtonTest : public EventBusFixture {
 protected:
  BaseButtonTest() {
    SessionPref::ReadData();
    LoadTestScene([this] {
      auto& sound = engine::GameObject::Create("SoundController").AddComponent<SoundController>();
      sound.soundElements = {SoundElement(Clip("ui_click.wav"), SoundType::UI_Click)};
      controller = sound;
      engine::GameObject& play = engine::GameObject::Create("Play");
      // The Button is added before the BaseButton, which looks for it on the same object.
      button = play.AddComponent<Button>();
      baseButton = play.AddComponent<BaseButton>();
      button->onClick.AddPersistent([this] {
        engine::Log::Info("scene handler, click sound played before: " +
                          std::string(ClickSource() ? "yes" : "no"));
      });
    });
    Frames(1);
    // Drops whatever the setup logged, so the exact log comparisons see only what a test causes.
    log.Clear();
  }

  Ref<AudioSource> ClickSource() {
    // Uses find, so that asking for the source does not add an entry; before the first click sound
    // the result is null.
    auto found = controller->activeSounds.find(SoundType::UI_Click);
    return found != controller->activeSounds.end() ? found->second : nullptr;
  }

  Ref<SoundController> controller;
  Ref<Button> button;
  Ref<BaseButton> baseButton;
};

TEST_F(BaseButtonTest, ItTakesTheButtonOfItsObject) {
  EXPECT_EQ(baseButton->button, button);
  // One listener is the scene's handler, the other is the one BaseButton added.
  EXPECT_EQ(button->onClick.listenerCount(), 2);
}

TEST_F(BaseButtonTest, AClickLogsAndPlaysTheClickSoundAfterTheScenesHandler) {
  button->Click();

  EXPECT_THAT(log.Texts(),
              ElementsAre("scene handler, click sound played before: no", "Button clicked"));
  Ref<AudioSource> click = ClickSource();
  ASSERT_TRUE(click);
  EXPECT_TRUE(click->isPlaying());
  EXPECT_FALSE(click->loop());
  // Compared by path, so the check does not depend on two loads giving the same clip object.
  EXPECT_EQ(click->clip()->path(), Clip("ui_click.wav")->path());
}

TEST_F(BaseButtonTest, HandlersBoundLaterInTheSceneStillRunFirst) {
  // Bound after BaseButton's listener is in place, yet expected to run before it.
  button->onClick.AddPersistent([] { engine::Log::Info("later scene handler"); });

  button->Click();

  EXPECT_THAT(log.Texts(), ElementsAre("scene handler, click sound played before: no",
                                       "later scene handler", "Button clicked"));
}

TEST_F(BaseButtonTest, WithSoundOffAClickLogsAndPlaysNothing) {
  // This click, with sound still on, leaves a source to compare with after the setting is changed.
  button->Click();
  Ref<AudioSource> earlier = ClickSource();
  SessionPref::ChangeSettingState(SettingType::Sound);
  log.Clear();

  button->Click();

  EXPECT_THAT(log.Texts(),
              ElementsAre("scene handler, click sound played before: yes", "Button clicked"));
  EXPECT_EQ(ClickSource(), earlier);
  // A replay on the same source would pass the check above, but would raise this count to 2.
  EXPECT_EQ(earlier->timesStarted(), 1);
}

TEST_F(BaseButtonTest, EveryButtonGetsTheClickSound) {
  auto& other = engine::GameObject::Create("Shop").AddComponent<Button>();
  other.gameObject().AddComponent<BaseButton>();

  // No frame passes between adding the component and this click, so its listener must be there
  // already.
  other.Click();

  EXPECT_THAT(log.Texts(), ElementsAre("Button clicked"));
  EXPECT_TRUE(ClickSource());
}

TEST_F(BaseButtonTest, OnAnObjectWithoutAButtonItAddsNothing) {
  auto& lone = engine::GameObject::Create("Label").AddComponent<BaseButton>();
  Frames(1);

  EXPECT_FALSE(lone.button);
  EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
