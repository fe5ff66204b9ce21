/*
 * Drives SoundController inside a test scene and checks the sources it plays, the track volumes it
 * sets and the lines it logs. Sounds are asked for by SoundType; the controller finds the clip in
 * soundElements, plays it through SoundManager and remembers the source in activeSounds, where the
 * pause, resume, stop and restart calls look it up. Music loudness is set on the Music track, at
 * start and then by the two music events, while SessionPref holds the switches that are read at
 * those moments. The controller starts and registers its listeners in the first frame, so tests
 * that need it running use Launch rather than LoadScene.
 */
#include "Common/SoundController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Common/EventDispatcher.h"
#include "Common/EventID.h"
#include "Common/SoundElement.h"
#include "Common/Singleton.h"
#include "Common/SoundType.h"
#include "Data/SessionPref.h"
#include "Data/SettingType.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/audio/SoundManager.h"
#include "support/EventBusFixture.h"
#include "support/GameSounds.h"

using engine::AudioClip;
using engine::AudioSource;
using engine::AudioTrack;
using engine::Ref;
using engine::SoundManager;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

// Loading the same file twice is expected to give the same clip pointer; one test below compares
// the pointers directly, the others compare paths.
std::shared_ptr<AudioClip> Clip(const std::string& file) {
  return AudioClip::Load(GameSound(file));
}

// Level_Complete and GetCoin are left out, so a launch with this list has no clip for them.
std::vector<SoundElement> GameClips() {
  return {SoundElement(Clip("background.ogg"), SoundType::Background),
          SoundElement(Clip("ui_click.wav"), SoundType::UI_Click),
          SoundElement(Clip("found_word.wav"), SoundType::Found_Word)};
}

// A scene with the controller on an object of its own, as the game's scene has it, started
// from the default saved state (every switch on).
class SoundControllerTest : public EventBusFixture {
 protected:
  // Runs before a scene is loaded, because the controller reads the music switch when it starts. A
  // test that wants a switch off flips it between this and Launch.
  SoundControllerTest() { SessionPref::ReadData(); }

  // The builder runs again at every reload of the scene, after this call has returned, so it
  // captures the list and the volume by value.
  void LoadScene(const std::vector<SoundElement>& elements = GameClips(), float home = 0.6f) {
    LoadTestScene([this, elements, home] {
      ++builds;
      auto& made = engine::GameObject::Create("SoundController").AddComponent<SoundController>();
      // Set before the first frame, in which the controller starts and looks for its background
      // clip here.
      made.soundElements = elements;
      made.musicVolumeHome = home;
      // A reload builds a second controller next to the surviving one. Only the first build is
      // recorded, so that controller keeps naming the original and not the copy that goes away.
      if (builds == 1) {
        controller = made;
      }
    });
  }

  // Loads the scene and runs its first frame, in which the controller starts.
  void Launch(const std::vector<SoundElement>& elements = GameClips(), float home = 0.6f) {
    LoadScene(elements, home);
    Frames(1);
  }

  // The volume of the whole track, which is separate from the volume of the source playing on it.
  static float MusicTrack() { return SoundManager::Instance().trackVolume(AudioTrack::Music); }

  // Gives an empty Ref both when the type has no entry and when its entry holds no source. Tests
  // that must tell these apart count the key in activeSounds.
  Ref<AudioSource> Remembered(SoundType type) {
    auto found = controller->activeSounds.find(type);
    return found != controller->activeSounds.end() ? found->second : nullptr;
  }

  // A Ref, so a test can see whether the controller was destroyed.
  Ref<SoundController> controller;
  // How often the builder has run: 1 after the first load, 2 after one reload.
  int builds = 0;
};

TEST_F(SoundControllerTest, ItsObjectCarriesTheSoundManagerOfTheRun) {
  // No frame is run, so the manager must come with the component when it is added, not from the
  // start step.
  LoadScene();

  SoundManager* manager = controller->gameObject().GetComponent<SoundManager>();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(&SoundManager::Instance(), manager);
  EXPECT_EQ(scene().Count<SoundManager>(), 1);
}

TEST_F(SoundControllerTest, AtLaunchTheMusicLoopsOnASilentMusicTrack) {
  Launch();

  Ref<AudioSource> music = Remembered(SoundType::Background);
  ASSERT_TRUE(music);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_TRUE(music->loop());
  EXPECT_EQ(music->track(), AudioTrack::Music);
  // The source plays at 0.5 while its track stands at 0, so the music runs unheard. A music event
  // later raises the track and need not start the source.
  EXPECT_FLOAT_EQ(music->volume(), 0.5f);
  EXPECT_EQ(music->clip()->path(), Clip("background.ogg")->path());
  EXPECT_FLOAT_EQ(MusicTrack(), 0.0f);
  EXPECT_THAT(log.Texts(), ElementsAre("change background music volume: True", "volume: 0"));

  // Time alone does not raise the track; there is no fade-in after the start.
  Seconds(1.0f);
  EXPECT_FLOAT_EQ(MusicTrack(), 0.0f);
  EXPECT_TRUE(music->isPlaying());
}

TEST_F(SoundControllerTest, WithMusicOffTheMusicStillStartsSilent) {
  // Flips the switch rather than setting it: from the default on, one call turns it off and a
  // second turns it on again.
  SessionPref::ChangeSettingState(SettingType::Music);

  Launch();

  EXPECT_TRUE(Remembered(SoundType::Background)->isPlaying());
  EXPECT_FLOAT_EQ(MusicTrack(), 0.0f);
  EXPECT_THAT(log.Texts(), ElementsAre("change background music volume: False", "turn off music"));
}

TEST_F(SoundControllerTest, ItListensToBothMusicEventsOnceStarted) {
  LoadScene();
  // Adding the component does not register it; the listeners come with the first frame.
  EXPECT_EQ(EventDispatcher::ListenerCount(EventID::OnChangeMusicVolumeInHome), 0);

  Frames(1);

  EXPECT_EQ(EventDispatcher::ListenerCount(EventID::OnChangeMusicVolumeInHome), 1);
  EXPECT_EQ(EventDispatcher::ListenerCount(EventID::OnChangeMusicVolumeInGame), 1);
}

// One music event posted with the switch on or off, and the track volume and log it must leave
// behind.
struct MusicEventCase {
  std::string name;
  bool musicOn;
  EventID event;
  // Used by the in-game event only; the home event takes musicVolumeHome, which the test fixes at
  // 0.6.
  float inGameVolume;  // musicVolumeDefault
  float trackVolume;
  // The full log in order. The dispatcher's own "post event" line comes last, since the listeners
  // run before it is written.
  std::vector<std::string> lines;
};

class SoundControllerMusicEventTest : public SoundControllerTest,
                                      public ::testing::WithParamInterface<MusicEventCase> {};

TEST_P(SoundControllerMusicEventTest, EachEventSetsTheMusicTrackAnew) {
  const MusicEventCase& c = GetParam();
  if (!c.musicOn) {
    SessionPref::ChangeSettingState(SettingType::Music);
  }
  Launch(GameClips(), 0.6f);
  // Changed after the start step has run, so the case passes only if the controller reads the
  // volume when the event arrives.
  controller->musicVolumeDefault = c.inGameVolume;
  log.Clear();

  EventDispatcher::PostEvent(c.event);

  EXPECT_FLOAT_EQ(MusicTrack(), c.trackVolume);
  EXPECT_THAT(log.Texts(), ElementsAreArray(c.lines));
}

// With music on, the in-game event puts the track at inGameVolume (0.8 gives 0.8) and the home
// event at 0.6 even though inGameVolume is 1. With music off both events give 0. The 0.6 in the
// "turn off music" line equals the home volume, not the in-game one.
INSTANTIATE_TEST_SUITE_P(
    Switch, SoundControllerMusicEventTest,
    ::testing::Values(
        MusicEventCase{"InGameWithMusicOn",
                       true,
                       EventID::OnChangeMusicVolumeInGame,
                       1.0f,
                       1.0f,
                       {"music True", "change background music volume: True", "volume: 1",
                        "post event OnChangeMusicVolumeInGame with param: null"}},
        MusicEventCase{"InGameAtTheScenesOwnVolume",
                       true,
                       EventID::OnChangeMusicVolumeInGame,
                       0.8f,
                       0.8f,
                       {"music True", "change background music volume: True", "volume: 0.8",
                        "post event OnChangeMusicVolumeInGame with param: null"}},
        MusicEventCase{"HomeWithMusicOn",
                       true,
                       EventID::OnChangeMusicVolumeInHome,
                       1.0f,
                       0.6f,
                       {"turn to home music volume", "change background music volume: True",
                        "volume: 0.6", "post event OnChangeMusicVolumeInHome with param: null"}},
        MusicEventCase{
            "InGameWithMusicOff",
            false,
            EventID::OnChangeMusicVolumeInGame,
            1.0f,
            0.0f,
            {"music False", "turn off music: 0.6", "change background music volume: False",
             "turn off music", "post event OnChangeMusicVolumeInGame with param: null"}},
        MusicEventCase{
            "HomeWithMusicOff",
            false,
            EventID::OnChangeMusicVolumeInHome,
            1.0f,
            0.0f,
            {"turn to home music volume", "change background music volume: False", "turn off music",
             "post event OnChangeMusicVolumeInHome with param: null"}}),
    [](const auto& info) { return info.param.name; });

TEST_F(SoundControllerTest, TheMusicSwitchActsOnlyAtTheNextMusicEvent) {
  Launch();
  EventDispatcher::PostEvent(EventID::OnChangeMusicVolumeInGame);
  ASSERT_FLOAT_EQ(MusicTrack(), 1.0f);

  // Flipping the preference does not notify the controller, and the two frames show that it does
  // not poll it either. The track stays at 1 until the next event reads the switch.
  SessionPref::ChangeSettingState(SettingType::Music);
  Frames(2);
  EXPECT_FLOAT_EQ(MusicTrack(), 1.0f);

  EventDispatcher::PostEvent(EventID::OnChangeMusicVolumeInHome);
  EXPECT_FLOAT_EQ(MusicTrack(), 0.0f);

  SessionPref::ChangeSettingState(SettingType::Music);
  EventDispatcher::PostEvent(EventID::OnChangeMusicVolumeInHome);
  EXPECT_FLOAT_EQ(MusicTrack(), 0.6f);
}

TEST_F(SoundControllerTest, AnEffectPlaysOnceOnTheEffectsTrackAndIsRemembered) {
  Launch();
  log.Clear();

  Ref<AudioSource> source = controller->PlaySound(SoundType::Found_Word, false);

  ASSERT_TRUE(source);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FALSE(source->loop());
  EXPECT_EQ(source->track(), AudioTrack::Effects);
  // Effects play at full source volume on a track of their own, so the silent Music track does not
  // mute them.
  EXPECT_FLOAT_EQ(source->volume(), 1.0f);
  EXPECT_EQ(source->clip()->path(), Clip("found_word.wav")->path());
  EXPECT_EQ(Remembered(SoundType::Found_Word), source);
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SoundControllerTest, TheLatestPlayOfATypeReplacesTheRememberedSource) {
  Launch();
  Ref<AudioSource> first = controller->PlaySound(SoundType::UI_Click, false);

  // activeSounds keeps one source per type. From here on the calls that take a type reach only the
  // second source; the first plays on out of their reach.
  Ref<AudioSource> second = controller->PlaySound(SoundType::UI_Click, false);

  ASSERT_TRUE(second);
  EXPECT_NE(first, second);  // the first is still sounding, so another source plays
  EXPECT_EQ(Remembered(SoundType::UI_Click), second);
}

TEST_F(SoundControllerTest, WithSoundOffAnEffectPlaysNothingAndTheMapKeepsItsEntry) {
  Launch();
  Ref<AudioSource> earlier = controller->PlaySound(SoundType::UI_Click, false);
  // Counted after the click has played, so an extra source made for the refused effect would show
  // up.
  const int sources = static_cast<int>(SoundManager::Instance().sources().size());
  SessionPref::ChangeSettingState(SettingType::Sound);
  log.Clear();

  Ref<AudioSource> played = controller->PlaySound(SoundType::Found_Word, false);

  EXPECT_FALSE(played);
  EXPECT_EQ(static_cast<int>(SoundManager::Instance().sources().size()), sources);
  // A refused play adds no entry, not even an empty one, and leaves the entries of other types
  // alone.
  EXPECT_EQ(controller->activeSounds.count(SoundType::Found_Word), 0u);
  EXPECT_EQ(Remembered(SoundType::UI_Click), earlier);
  EXPECT_EQ(earlier->timesStarted(), 1);
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SoundControllerTest, TheFirstClipListedForATypeIsTheOneThatPlays) {
  // Two clips share one type; the search takes them in list order and stops at the first match.
  Launch({SoundElement(Clip("ui_click.wav"), SoundType::UI_Click),
          SoundElement(Clip("get_coin.wav"), SoundType::UI_Click)});

  Ref<AudioSource> source = controller->PlaySound(SoundType::UI_Click, false);

  ASSERT_TRUE(source);
  EXPECT_EQ(source->clip()->path(), Clip("ui_click.wav")->path());
  EXPECT_EQ(controller->GetAudioClipByType(SoundType::UI_Click), Clip("ui_click.wav"));
}

TEST_F(SoundControllerTest, ATypeWithoutAClipPlaysNothing) {
  // Covers both ways to lack a clip: Level_Complete is not listed at all, and Found_Word is listed
  // with a null clip.
  Launch({SoundElement(Clip("background.ogg"), SoundType::Background),
          SoundElement(nullptr, SoundType::Found_Word)});

  EXPECT_FALSE(controller->PlaySound(SoundType::Level_Complete, false));
  EXPECT_FALSE(controller->PlaySound(SoundType::Found_Word, false));
  EXPECT_EQ(controller->GetAudioClipByType(SoundType::GetCoin), nullptr);
  EXPECT_EQ(controller->activeSounds.count(SoundType::Level_Complete), 0u);
}

TEST_F(SoundControllerTest, WithoutABackgroundClipNoMusicPlaysAndTheStartStepStillRuns) {
  Launch({SoundElement(Clip("ui_click.wav"), SoundType::UI_Click)});

  EXPECT_TRUE(SoundManager::Instance().sources().empty());
  // The start step leaves a Background entry even when nothing could be played, whereas PlaySound
  // called directly leaves none. Code that walks activeSounds must therefore check the source
  // before using it.
  ASSERT_EQ(controller->activeSounds.count(SoundType::Background), 1u);
  EXPECT_FALSE(Remembered(SoundType::Background));
  EXPECT_FLOAT_EQ(MusicTrack(), 0.0f);
  EXPECT_THAT(log.Texts(), ElementsAre("change background music volume: True", "volume: 0"));
}

TEST_F(SoundControllerTest, AnEmptyClipListPlaysNothingAtAll) {
  Launch({});

  EXPECT_FALSE(controller->PlaySound(SoundType::UI_Click, false));
  EXPECT_TRUE(SoundManager::Instance().sources().empty());
}

TEST_F(SoundControllerTest, ARememberedSourceCanBePausedResumedAndTurnedDown) {
  Launch();
  Ref<AudioSource> click = controller->PlaySound(SoundType::UI_Click, false);

  controller->PauseSound(SoundType::UI_Click);
  EXPECT_TRUE(click->isPaused());
  controller->ResumeSound(SoundType::UI_Click);
  EXPECT_TRUE(click->isPlaying());
  // Resuming does not count as a start, unlike RestartAllActiveSounds, which raises the count.
  EXPECT_EQ(click->timesStarted(), 1);  // it went on where it was

  // This overload changes one remembered source; the one with only a volume changes the whole
  // Effects track.
  controller->ChangeSoundVolume(SoundType::UI_Click, 0.25f);
  EXPECT_FLOAT_EQ(click->volume(), 0.25f);
}

TEST_F(SoundControllerTest, StoppingASoundSilencesItsSourceAndForgetsIt) {
  Launch();
  Ref<AudioSource> click = controller->PlaySound(SoundType::UI_Click, false);

  controller->StopSound(SoundType::UI_Click);

  EXPECT_FALSE(click->isPlaying());
  // The stopped source's object is switched off, not destroyed, which is why click can still be
  // read here.
  EXPECT_FALSE(click->gameObject().activeSelf());
  EXPECT_EQ(controller->activeSounds.count(SoundType::UI_Click), 0u);
}

TEST_F(SoundControllerTest, OperationsOnATypeWithoutARememberedSourceDoNothing) {
  // The null clip gives Background an entry without a source, while the other types have no entry,
  // so both cases are exercised.
  Launch({SoundElement(nullptr, SoundType::Background)});
  log.Clear();

  controller->StopSound(SoundType::UI_Click);
  controller->PauseSound(SoundType::Found_Word);
  controller->ResumeSound(SoundType::GetCoin);
  controller->ChangeSoundVolume(SoundType::Level_Complete, 0.5f);
  controller->StopSound(SoundType::Background);  // its entry holds no source
  controller->RestartAllActiveSounds();

  // StopSound forgets a type only when there was a source to stop, so the empty entry is still
  // there. The restart above had to skip it as well.
  EXPECT_EQ(controller->activeSounds.count(SoundType::Background), 1u);
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SoundControllerTest, RestartingReplaysEveryRememberedSourceFromItsStart) {
  Launch();
  Ref<AudioSource> music = Remembered(SoundType::Background);
  Ref<AudioSource> click = controller->PlaySound(SoundType::UI_Click, false);
  // Paused first, to show that a restart plays the sound anew and does not leave it paused. Each
  // count goes from 1 to 2.
  controller->PauseSound(SoundType::UI_Click);

  controller->RestartAllActiveSounds();

  EXPECT_EQ(music->timesStarted(), 2);
  EXPECT_EQ(click->timesStarted(), 2);
  EXPECT_TRUE(click->isPlaying());
}

TEST_F(SoundControllerTest, TheEffectsVolumeSetsTheEffectsTrackAndIsLogged) {
  Launch();
  log.Clear();

  controller->ChangeSoundVolume(0.6f);

  EXPECT_FLOAT_EQ(SoundManager::Instance().trackVolume(AudioTrack::Effects), 0.6f);
  EXPECT_FLOAT_EQ(MusicTrack(), 0.0f);
  EXPECT_THAT(log.Texts(), ElementsAre("change sound volume: 0.6"));
}

TEST_F(SoundControllerTest, TheControllerAndItsMusicOutliveASceneReload) {
  Launch();
  Ref<AudioSource> music = Remembered(SoundType::Background);
  // Raises the track to 1 so that a second start would be noticed: the start step puts it back to
  // 0 and logs two lines.
  EventDispatcher::PostEvent(EventID::OnChangeMusicVolumeInGame);
  log.Clear();

  // The rerun builder adds a second controller; within the frames that follow, the copy has to
  // give way to the one that outlived the reload.
  ASSERT_TRUE(engine().LoadScene("Test"));
  Frames(3);

  EXPECT_EQ(builds, 2);
  ASSERT_TRUE(controller);
  EXPECT_EQ(scene().Count<SoundController>(), 1);
  EXPECT_EQ(scene().Count<SoundManager>(), 1);
  EXPECT_EQ(Tovrin::Singleton<SoundController>::Instance(), controller.Get());
  EXPECT_EQ(Remembered(SoundType::Background), music);
  EXPECT_TRUE(music->isPlaying());
  // Still 1, so the music went on through the reload and was not started again.
  EXPECT_EQ(music->timesStarted(), 1);
  EXPECT_FLOAT_EQ(MusicTrack(), 1.0f);  // the reloaded scene's copy never started
  EXPECT_TRUE(log.Lines().empty());

  // One listener each: the copy added none of its own, and its removal did not take those of the
  // surviving controller.
  EXPECT_EQ(EventDispatcher::ListenerCount(EventID::OnChangeMusicVolumeInHome), 1);
  EXPECT_EQ(EventDispatcher::ListenerCount(EventID::OnChangeMusicVolumeInGame), 1);
  EventDispatcher::PostEvent(EventID::OnChangeMusicVolumeInHome);
  EXPECT_FLOAT_EQ(MusicTrack(), 0.6f);
}

TEST_F(SoundControllerTest, DestroyingTheControllerRemovesBothListeners) {
  Launch();
  // Another subscriber of the same event stays.
  EventDispatcher::RegisterListener(EventID::OnChangeMusicVolumeInHome,
                                    EventDispatcher::Listener::Of("other", [](const auto&) {}));

  engine::Object::Destroy(controller->gameObject());
  Frames(1);

  EXPECT_FALSE(controller);
  // The one left is "other", so the controller takes off its own listener and does not clear the
  // whole event.
  EXPECT_EQ(EventDispatcher::ListenerCount(EventID::OnChangeMusicVolumeInHome), 1);
  EXPECT_EQ(EventDispatcher::ListenerCount(EventID::OnChangeMusicVolumeInGame), 0);
  // With no listener left, a post must neither reach the destroyed controller nor log an error.
  EventDispatcher::PostEvent(EventID::OnChangeMusicVolumeInGame);
  EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
}

TEST_F(SoundControllerTest, OneMadeByTheSingletonLookupCarriesTheSoundManagerToo) {
  LoadTestScene([] {});

  // No controller was placed, so the lookup makes the object itself, and adding the component
  // there must bring the manager too.
  SoundController* made = Tovrin::Singleton<SoundController>::Instance();

  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->gameObject().name(), "(singleton) SoundController");
  EXPECT_EQ(made->gameObject().GetComponent<SoundManager>(), &SoundManager::Instance());
}

}  // namespace

// A controller made for a lookup, while the run's sound manager lives elsewhere, brings a
// second manager that takes the new object down with it; the lookup must not hold it.
TEST_F(SoundControllerTest, ALookupDoesNotHoldAControllerThatDestroyedItself) {
  LoadTestScene([] { engine::GameObject::Create("Sound").AddComponent<SoundManager>(); });

  EXPECT_EQ(Tovrin::Singleton<SoundController>::Instance(), nullptr);
  // Zero because the new object went away with its controller; the one manager left is that on
  // "Sound".
  EXPECT_EQ(scene().Count<SoundController>(), 0);
  EXPECT_EQ(scene().Count<SoundManager>(), 1);
}
