/*
 * Plays decoded clips through the sound manager and checks how it hands out sources, sets their
 * loudness and lives on through a scene reload. A source is heard at its own volume times that of
 * its track, and a track change also reaches sounds already playing. Sources are pooled: one that
 * has ended is given out again before another is made. PlayLooping keeps sounds going, so that no
 * result depends on how long a clip lasts.
 */
#include "platform/audio/SoundManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "support/EngineFixture.h"
#include "support/GameSounds.h"

using engine::AudioClip;
using engine::AudioSource;
using engine::AudioTrack;
using engine::GameObject;
using engine::PlayOptions;
using engine::Ref;
using engine::SoundManager;

namespace {

// Counts the sound managers of the scene from its own creation step, which runs after those
// of the components created before it.
class ManagerCounter : public engine::Component {
 public:
  // Stays at -1 until OnCreate has run, which no real count can equal.
  int seen = -1;

 protected:
  void OnCreate() override { seen = engine::Engine::Current().ActiveScene().Count<SoundManager>(); }
};

class SoundManagerTest : public EngineFixture {
 protected:
  SoundManager& Manager() { return SoundManager::Instance(); }
  // A long clip played in a loop, so that it is still sounding whenever a test looks.
  Ref<AudioSource> PlayLooping(PlayOptions options = {}) {
    options.loop = true;
    return Manager().Play(AudioClip::Load(GameSound("level_complete.wav")), options);
  }
};

TEST_F(SoundManagerTest, PlayingWithoutAClipReturnsNothingAndPlaysNothing) {
  Ref<AudioSource> source = Manager().Play(nullptr);

  EXPECT_FALSE(source);
  EXPECT_TRUE(Manager().sources().empty());
}

TEST_F(SoundManagerTest, DefaultOptionsPlayOnceOnTheEffectsTrackAtFullVolume) {
  Ref<AudioSource> source = Manager().Play(AudioClip::Load(GameSound("level_complete.wav")));

  ASSERT_TRUE(source);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(source->track(), AudioTrack::Effects);
  EXPECT_FALSE(source->loop());
  EXPECT_FLOAT_EQ(source->volume(), 1.0f);
  EXPECT_FLOAT_EQ(source->pitch(), 1.0f);
  // Sources sit below the manager's own object, so they share its life, including its survival of
  // a scene reload.
  EXPECT_EQ(source->gameObject().parent(), &Manager().gameObject());
}

struct LoudnessCase {
  std::string name;
  AudioTrack track;
  float trackVolume;
  float sourceVolume;
  float heard;
};

class SoundManagerLoudnessTest : public SoundManagerTest,
                                 public ::testing::WithParamInterface<LoudnessCase> {};

TEST_P(SoundManagerLoudnessTest, ASourceSoundsAtItsVolumeTimesItsTracks) {
  const LoudnessCase& c = GetParam();
  Manager().SetTrackVolume(c.track, c.trackVolume);

  Ref<AudioSource> source = PlayLooping({.track = c.track, .volume = c.sourceVolume});

  // The product itself is exact, while the mixer stores volume in whole steps, so the second check
  // allows one step of difference.
  EXPECT_FLOAT_EQ(source->effectiveVolume(), c.heard);
  EXPECT_NEAR(source->mixerVolume(), c.heard, kMixerVolumeStep);
}

// BothAtHalf gives 0.5 * 0.5 = 0.25. ClampedToFull would come to 2.0 * 1.5 = 3.0 without limits
// and has to be heard at 1.0. Each name becomes part of a test name, so it must be unique and free
// of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Tracks, SoundManagerLoudnessTest,
    ::testing::Values(LoudnessCase{"MusicAtHalf", AudioTrack::Music, 1.0f, 0.5f, 0.5f},
                      LoudnessCase{"SilentMusicTrack", AudioTrack::Music, 0.0f, 0.5f, 0.0f},
                      LoudnessCase{"EffectsTrackTurnedDown", AudioTrack::Effects, 0.6f, 1.0f, 0.6f},
                      LoudnessCase{"BothAtHalf", AudioTrack::Effects, 0.5f, 0.5f, 0.25f},
                      LoudnessCase{"ClampedToFull", AudioTrack::Effects, 2.0f, 1.5f, 1.0f}),
    [](const auto& info) { return info.param.name; });

TEST_F(SoundManagerTest, ChangingATrackVolumeReachesOnlyTheSoundsOnThatTrack) {
  Ref<AudioSource> music = PlayLooping({.track = AudioTrack::Music, .volume = 0.5f});
  Ref<AudioSource> effect = PlayLooping({.track = AudioTrack::Effects});

  Manager().SetTrackVolume(AudioTrack::Music, 0.0f);
  EXPECT_FLOAT_EQ(Manager().trackVolume(AudioTrack::Music), 0.0f);
  EXPECT_FLOAT_EQ(music->mixerVolume(), 0.0f);
  EXPECT_FLOAT_EQ(effect->mixerVolume(), 1.0f);

  Manager().SetTrackVolume(AudioTrack::Music, 0.6f);
  EXPECT_NEAR(music->mixerVolume(), 0.3f, kMixerVolumeStep);

  music->SetVolume(1.0f);
  EXPECT_NEAR(music->mixerVolume(), 0.6f, kMixerVolumeStep);
}

TEST_F(SoundManagerTest, PauseThenPlayContinuesTheSameSound) {
  Ref<AudioSource> source = PlayLooping();
  // Remembered before the pause: a paused source keeps its channel, or Play could not continue the
  // sound where it was. Stop, in contrast, gives the channel back and leaves -1.
  const int channel = source->channel();

  source->Pause();
  EXPECT_TRUE(source->isPaused());
  EXPECT_FALSE(source->isPlaying());
  Frames(3);

  source->Play();
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FALSE(source->isPaused());
  EXPECT_EQ(source->channel(), channel);
  EXPECT_EQ(source->timesStarted(), 1);
}

TEST_F(SoundManagerTest, StopThenPlayStartsAgainFromTheBeginning) {
  Ref<AudioSource> source = PlayLooping();

  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_FALSE(source->isPaused());
  EXPECT_EQ(source->channel(), -1);

  source->Play();
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(source->timesStarted(), 2);
}

TEST_F(SoundManagerTest, DeactivatingTheSourcesObjectStopsIt) {
  Ref<AudioSource> source = PlayLooping();

  source->gameObject().SetActive(false);

  EXPECT_FALSE(source->isPlaying());
  EXPECT_FALSE(source->isPaused());
}

TEST_F(SoundManagerTest, PlayingSoundsEachGetASourceAndEndedOnesAreReused) {
  Ref<AudioSource> first = PlayLooping();
  Ref<AudioSource> second = PlayLooping();
  EXPECT_NE(first, second);
  EXPECT_NE(first->channel(), second->channel());

  // Deactivating the object ends the sound and frees the source. The next play hands out that same
  // source and has to make it playable again, so the pool stays at two.
  first->gameObject().SetActive(false);
  Ref<AudioSource> third = PlayLooping();

  EXPECT_EQ(third, first);
  EXPECT_TRUE(third->isPlaying());
  EXPECT_EQ(Manager().sources().size(), 2u);
}

TEST_F(SoundManagerTest, ManySoundsAtOnceAllGetAChannel) {
  std::vector<Ref<AudioSource>> playing;
  playing.reserve(40);
  // Well above the 8 channels SDL_mixer starts with, so more have to be allocated. The sources are
  // checked after the last one has started, so a sound that lost its channel to a later one would
  // show up.
  for (int i = 0; i < 40; ++i) {
    playing.push_back(PlayLooping());
  }

  for (const Ref<AudioSource>& source : playing) {
    EXPECT_TRUE(source->isPlaying());
  }
}

TEST_F(SoundManagerTest, PitchIsKeptWithinAPlayableRange) {
  Ref<AudioSource> low = PlayLooping({.pitch = 0.0f});
  Ref<AudioSource> high = PlayLooping({.pitch = 2.0f});

  // A pitch of 0 would never move through the clip, so it is raised to 0.25; 2.0 is within the
  // range and stays as it is.
  EXPECT_FLOAT_EQ(low->pitch(), 0.25f);
  EXPECT_FLOAT_EQ(high->pitch(), 2.0f);
  EXPECT_TRUE(low->isPlaying());
  EXPECT_TRUE(high->isPlaying());
}

TEST_F(SoundManagerTest, TheFirstManagerSurvivesAReloadAndTheSecondCopyIsDestroyed) {
  Ref<ManagerCounter> counter;
  LoadTestScene([&] {
    // The scene function runs again on reload, so it creates a second manager and points counter
    // at a new object. Sound has to come before Counter, whose creation step then sees the result
    // of the manager's own.
    GameObject::Create("Sound").AddComponent<SoundManager>();
    counter = &GameObject::Create("Counter").AddComponent<ManagerCounter>();
  });
  SoundManager* first = scene().FindFirst<SoundManager>();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(counter->seen, 1);
  Ref<AudioSource> music = PlayLooping({.track = AudioTrack::Music});
  Manager().SetTrackVolume(AudioTrack::Music, 0.4f);

  // Copied because the reload overwrites counter. The old reference must turn empty, which proves
  // that ordinary objects of the scene were really destroyed.
  const Ref<ManagerCounter> oldCounter = counter;

  engine().LoadScene("Test");
  Frames(1);

  EXPECT_FALSE(oldCounter);
  ASSERT_TRUE(counter);
  // Not 2: the second manager is no longer counted by the time the components created after it run
  // their own creation step. The object found as "Sound" is likewise the first one.
  EXPECT_EQ(counter->seen, 1);
  EXPECT_EQ(scene().Count<SoundManager>(), 1);
  EXPECT_EQ(&SoundManager::Instance(), first);
  EXPECT_EQ(scene().FindObject("Sound"), &first->gameObject());
  // Track volumes live in the surviving manager, so the setting made before the reload still holds
  // and the music plays on.
  EXPECT_FLOAT_EQ(Manager().trackVolume(AudioTrack::Music), 0.4f);
  ASSERT_TRUE(music);
  EXPECT_TRUE(music->isPlaying());
}

TEST_F(SoundManagerTest, InstanceMakesAManagerWhenTheSceneHasNone) {
  // An empty scene, so the first call to Instance has to create the manager and the second has to
  // find it rather than add another.
  LoadTestScene([] {});

  SoundManager& made = SoundManager::Instance();

  EXPECT_EQ(&SoundManager::Instance(), &made);
  EXPECT_EQ(scene().Count<SoundManager>(), 1);
}

}  // namespace
