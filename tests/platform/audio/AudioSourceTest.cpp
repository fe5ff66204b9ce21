/*
 * Plays streamed clips through the sound manager and checks both the source's own state and
 * SDL_mixer's music stream beneath it. There is one such stream, so at most one streamed source
 * can hold it, and a newer one takes it from the older. The helpers read the stream directly from
 * the mixer, which catches a source whose state and sound have come apart.
 */
#include "platform/audio/AudioSource.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/SoundManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "support/EngineFixture.h"
#include "support/GameSounds.h"

using engine::AudioClip;
using engine::AudioSource;
using engine::AudioTrack;
using engine::LogLevel;
using engine::PlayOptions;
using engine::Ref;
using engine::SoundManager;

namespace {

// Sources of streamed clips, as the game plays its music: looping on the music track.
class StreamedSourceTest : public EngineFixture {
 protected:
  // Looked up on each call rather than kept, since a test may run another engine in between and a
  // kept manager could belong to the wrong one.
  SoundManager& Manager() { return SoundManager::Instance(); }
  Ref<AudioSource> PlayStreamed(const std::string& file, PlayOptions options = {}) {
    // Track and loop are overwritten whatever the caller passed; volume and pitch go through as
    // given.
    options.track = AudioTrack::Music;
    options.loop = true;
    return Manager().Play(AudioClip::LoadStreamed(GameSound(file)), options);
  }
  Ref<AudioSource> PlayMusic(PlayOptions options = {}) {
    return PlayStreamed("background.ogg", options);
  }
  // SDL_mixer counts paused music as playing, so this turns false when the stream has ended, not
  // when it is paused.
  static bool StreamPlaying() { return Mix_PlayingMusic() != 0; }
  // Passing -1 asks for the volume without changing it. The mixer keeps whole steps up to
  // MIX_MAX_VOLUME, which is why comparisons with values between silence and full allow
  // kMixerVolumeStep.
  static float StreamVolume() { return static_cast<float>(Mix_VolumeMusic(-1)) / MIX_MAX_VOLUME; }
};

TEST_F(StreamedSourceTest, PlaysLoopingOnTheStreamAndHoldsNoChannel) {
  Ref<AudioSource> music = PlayMusic({.volume = 0.5f});

  ASSERT_TRUE(music);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_TRUE(music->loop());
  EXPECT_EQ(music->channel(), -1);
  EXPECT_EQ(music->timesStarted(), 1);
  EXPECT_TRUE(StreamPlaying());
  Frames(10);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
}

TEST_F(StreamedSourceTest, PlaysAlongsideEffectsOnChannels) {
  Ref<AudioSource> music = PlayMusic();
  Ref<AudioSource> effect =
      Manager().Play(AudioClip::Load(GameSound("level_complete.wav")), {.loop = true});

  EXPECT_TRUE(music->isPlaying());
  EXPECT_TRUE(effect->isPlaying());
  EXPECT_GE(effect->channel(), 0);
}

TEST_F(StreamedSourceTest, PauseThenPlayContinuesTheStream) {
  Ref<AudioSource> music = PlayMusic();

  music->Pause();
  EXPECT_TRUE(music->isPaused());
  EXPECT_FALSE(music->isPlaying());
  EXPECT_NE(Mix_PausedMusic(), 0);
  Frames(3);

  music->Play();
  EXPECT_TRUE(music->isPlaying());
  EXPECT_FALSE(music->isPaused());
  // Still 1: resuming is not a new start, whereas playing after Stop counts as a second one.
  EXPECT_EQ(music->timesStarted(), 1);
}

TEST_F(StreamedSourceTest, StopEndsTheStreamAndPlayStartsItAgain) {
  Ref<AudioSource> music = PlayMusic();

  music->Stop();
  EXPECT_FALSE(music->isPlaying());
  EXPECT_FALSE(music->isPaused());
  EXPECT_FALSE(StreamPlaying());

  music->Play();
  EXPECT_TRUE(music->isPlaying());
  EXPECT_EQ(music->timesStarted(), 2);
}

TEST_F(StreamedSourceTest, DeactivatingTheSourcesObjectEndsTheStream) {
  Ref<AudioSource> music = PlayMusic();

  music->gameObject().SetActive(false);

  EXPECT_FALSE(music->isPlaying());
  EXPECT_FALSE(StreamPlaying());
}

TEST_F(StreamedSourceTest, FollowsItsVolumeAndItsTracksAndMutes) {
  Ref<AudioSource> music = PlayMusic({.volume = 0.5f});
  EXPECT_NEAR(StreamVolume(), 0.5f, kMixerVolumeStep);

  Manager().SetTrackVolume(AudioTrack::Music, 0.0f);
  EXPECT_FLOAT_EQ(music->mixerVolume(), 0.0f);
  EXPECT_FLOAT_EQ(StreamVolume(), 0.0f);

  Manager().SetTrackVolume(AudioTrack::Music, 0.6f);
  // The source's 0.5 times the track's 0.6. Raising the source to 1.0 below then gives 0.6, and
  // the effects track has no say in it.
  EXPECT_NEAR(music->mixerVolume(), 0.3f, kMixerVolumeStep);

  music->SetVolume(1.0f);
  EXPECT_NEAR(StreamVolume(), 0.6f, kMixerVolumeStep);

  Manager().SetTrackVolume(AudioTrack::Effects, 0.0f);
  EXPECT_NEAR(StreamVolume(), 0.6f, kMixerVolumeStep);
}

TEST_F(StreamedSourceTest, StartsAtItsVolumeOnATrackAlreadyTurnedDown) {
  Manager().SetTrackVolume(AudioTrack::Music, 0.0f);

  Ref<AudioSource> music = PlayMusic({.volume = 0.5f});

  EXPECT_TRUE(music->isPlaying());
  EXPECT_FLOAT_EQ(StreamVolume(), 0.0f);
}

TEST_F(StreamedSourceTest, ASecondStreamedSourceTakesTheStreamOver) {
  Ref<AudioSource> first = PlayMusic({.volume = 0.5f});
  // Paused first, so that the takeover has to clear the paused state too; otherwise the first
  // source could later try to resume a stream it no longer holds.
  first->Pause();

  Ref<AudioSource> second = PlayStreamed("level_complete.wav", {.volume = 1.0f});

  ASSERT_NE(first, second);
  EXPECT_TRUE(second->isPlaying());
  EXPECT_FALSE(first->isPlaying());
  EXPECT_FALSE(first->isPaused());
  EXPECT_FLOAT_EQ(first->mixerVolume(), 0.0f);
  // What the first source is told now no longer reaches the stream.
  first->SetVolume(0.0f);
  first->Pause();
  first->Stop();
  EXPECT_TRUE(second->isPlaying());
  EXPECT_NEAR(StreamVolume(), 1.0f, kMixerVolumeStep);
  // Having lost the stream, the first source is free for the next sound.
  EXPECT_EQ(PlayMusic(), first);
  // The takeover works in the other direction as well: the reused first source now holds the
  // stream and the second has lost it.
  EXPECT_FALSE(second->isPlaying());
}

TEST_F(StreamedSourceTest, PlaysAtPitchOne) {
  Ref<AudioSource> music = PlayMusic({.pitch = 2.0f});

  // The requested 2.0 is not kept: a streamed source reports the pitch it really plays at.
  EXPECT_FLOAT_EQ(music->pitch(), 1.0f);
  EXPECT_TRUE(music->isPlaying());
}

TEST_F(StreamedSourceTest, EndsWithItsEngineAndTheNextEngineStreamsAgain) {
  std::shared_ptr<AudioClip> old;
  {
    engine::Engine first;
    old = AudioClip::LoadStreamed(GameSound("background.ogg"));
    ASSERT_TRUE(SoundManager::Instance().Play(old, {.loop = true})->isPlaying());
  }
  EXPECT_FALSE(old->isLoaded());
  EXPECT_FALSE(StreamPlaying());

  // Opens the same path again while the emptied clip is still held in old, so a leftover clip must
  // not keep the next engine from streaming.
  Ref<AudioSource> music = PlayMusic();

  EXPECT_TRUE(music->isPlaying());
  EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
}

}  // namespace
