#include "platform/audio/AudioSystem.h"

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

using engine::AudioClip;
using engine::AudioSource;
using engine::AudioSystem;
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

TEST_F(AudioSystemTest, WithoutADeviceSoundGoesToTheDummyDriverAndStillPlays) {
  ScopedEnvironment noDevice("SDL_AUDIODRIVER", "no-such-audio-driver");

  Ref<AudioSource> source = SoundManager::Instance().Play(
      AudioClip::Load(std::string(WORDWHEEL_ASSETS_DIR) + "/Sounds/level_complete.wav"),
      {.loop = true});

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

}  // namespace
