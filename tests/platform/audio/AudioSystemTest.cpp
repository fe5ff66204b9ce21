#include "platform/audio/AudioSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/audio/SoundManager.h"
#include "support/EngineFixture.h"
#include "support/GameSounds.h"

using engine::AudioClip;
using engine::AudioSource;
using engine::AudioSystem;
using engine::AudioTrack;
using engine::LogLevel;
using engine::Ref;
using engine::SoundManager;

namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) {
      old_ = old;
    }
    setenv(name, value, 1);
  }
  ~ScopedEnvironment() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

class AudioSystemTest : public EngineFixture {};

// Closes, at the end of a test, the device that an engine left open for the process exit, so
// that later tests of the same process open one of their own.
struct ClosesTheDeviceLeftOpen {
  ClosesTheDeviceLeftOpen() = default;
  ~ClosesTheDeviceLeftOpen() {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  ClosesTheDeviceLeftOpen(const ClosesTheDeviceLeftOpen&) = delete;
  ClosesTheDeviceLeftOpen& operator=(const ClosesTheDeviceLeftOpen&) = delete;
};

TEST_F(AudioSystemTest, WithoutADeviceSoundGoesToTheDummyDriverAndStillPlays) {
  ScopedEnvironment noDevice("SDL_AUDIODRIVER", "no-such-audio-driver");

  Ref<AudioSource> source = SoundManager::Instance().Play(
      AudioClip::Load(GameSound("level_complete.wav")), {.loop = true});

  AudioSystem& audio = engine().System<AudioSystem>();
  EXPECT_TRUE(audio.isOpen());
  EXPECT_EQ(audio.driverName(), "dummy");
  const auto infos = log.Texts(LogLevel::Info);
  ASSERT_EQ(infos.size(), 1u);
  EXPECT_TRUE(infos[0].starts_with("No audio device")) << infos[0];
  EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
  ASSERT_TRUE(source);
  EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSystemTest, AWorkingDriverOpensWithoutAnyLogLine) {
  ScopedEnvironment dummy("SDL_AUDIODRIVER", "dummy");

  EXPECT_TRUE(engine().System<AudioSystem>().EnsureOpen());

  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(AudioSystemTest, EachEngineTriesTheConfiguredDriverBeforeTheDummyOne) {
  ScopedEnvironment noDevice("SDL_AUDIODRIVER", "no-such-audio-driver");
  {
    engine::Engine first;
    first.System<AudioSystem>().EnsureOpen();
  }
  ASSERT_EQ(log.Texts(LogLevel::Info).size(), 1u);

  // Had the first fallback stuck, this open would go straight to the dummy driver.
  engine().System<AudioSystem>().EnsureOpen();

  EXPECT_EQ(log.Texts(LogLevel::Info).size(), 2u);
}

TEST_F(AudioSystemTest, LeavingTheDeviceForTheExitSilencesAndFreesEverythingAtOnce) {
  const ClosesTheDeviceLeftOpen closer;
  std::shared_ptr<AudioClip> music;
  std::shared_ptr<AudioClip> effect;
  {
    engine::Engine quitting;
    music = AudioClip::LoadStreamed(GameSound("background.ogg"));
    effect = AudioClip::Load(GameSound("level_complete.wav"));
    Ref<AudioSource> playingMusic =
        SoundManager::Instance().Play(music, {.track = AudioTrack::Music, .loop = true});
    Ref<AudioSource> playingEffect = SoundManager::Instance().Play(effect, {.loop = true});
    playingMusic->Pause();
    AudioSystem& audio = quitting.System<AudioSystem>();

    audio.LeaveOpenForExit();

    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    EXPECT_FALSE(music->isLoaded());
    EXPECT_FALSE(effect->isLoaded());
    EXPECT_FALSE(playingMusic->isPaused());
    EXPECT_FALSE(playingEffect->isPlaying());
    EXPECT_FALSE(audio.isOpen());
    // What the scene still asks of it while it is torn down plays nothing.
    playingEffect->Play();
    EXPECT_FALSE(SoundManager::Instance().Play(effect));
  }
  // The device outlives the engine, for the exit to end.
  EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  EXPECT_NE(Mix_QuerySpec(nullptr, nullptr, nullptr), 0);
  // A later engine of the process still plays.
  EXPECT_TRUE(SoundManager::Instance()
                  .Play(AudioClip::LoadStreamed(GameSound("background.ogg")))
                  ->isPlaying());
  EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
  EXPECT_TRUE(log.Texts(LogLevel::Warning).empty());
}

}  // namespace
