#include "platform/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/audio/SoundManager.h"
#include "support/EngineFixture.h"

using engine::AudioClip;
using engine::AudioSource;
using engine::AudioTrack;
using engine::LogLevel;
using engine::Ref;
using engine::SoundManager;

namespace {

std::string Sound(const std::string& file) {
  return std::string(WORDWHEEL_ASSETS_DIR) + "/Sounds/" + file;
}

struct ClipCase {
  std::string file;
  float seconds;
};

class GameClipTest : public EngineFixture, public ::testing::WithParamInterface<ClipCase> {};

TEST_P(GameClipTest, LoadsAndPlaysForSomeFramesWithoutErrors) {
  std::shared_ptr<AudioClip> clip = AudioClip::Load(Sound(GetParam().file));
  ASSERT_NE(clip, nullptr);
  EXPECT_NEAR(clip->length(), GetParam().seconds, 0.01f);

  Ref<AudioSource> source = SoundManager::Instance().Play(clip, {.track = AudioTrack::Music});
  ASSERT_TRUE(source);
  EXPECT_EQ(source->timesStarted(), 1);
  Frames(10);

  EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
  EXPECT_TRUE(log.Texts(LogLevel::Warning).empty());
}

INSTANTIATE_TEST_SUITE_P(Assets, GameClipTest,
                         ::testing::Values(ClipCase{"background.ogg", 36.0f},
                                           ClipCase{"ui_click.wav", 0.06f},
                                           ClipCase{"found_word.wav", 0.55f},
                                           ClipCase{"get_coin.wav", 0.5f},
                                           ClipCase{"level_complete.wav", 2.3f}),
                         [](const auto& info) {
                           std::string name = info.param.file;
                           return name.substr(0, name.find('.'));
                         });

class AudioClipTest : public EngineFixture {};

TEST_F(AudioClipTest, APathIsLoadedOnceAndShared) {
  std::shared_ptr<AudioClip> first = AudioClip::Load(Sound("ui_click.wav"));
  std::shared_ptr<AudioClip> again = AudioClip::Load(Sound("ui_click.wav"));

  EXPECT_EQ(first, again);
}

TEST_F(AudioClipTest, AMissingFileGivesNothingAndAnError) {
  std::shared_ptr<AudioClip> clip = AudioClip::Load(Sound("no_such_sound.wav"));

  EXPECT_EQ(clip, nullptr);
  ASSERT_EQ(log.Texts(LogLevel::Error).size(), 1u);
  EXPECT_NE(log.Texts(LogLevel::Error)[0].find("no_such_sound.wav"), std::string::npos);
}

TEST_F(AudioClipTest, AClipHeldPastTheEngineIsEmptiedNotLeaked) {
  std::shared_ptr<AudioClip> clip;
  {
    engine::Engine other;
    clip = AudioClip::Load(Sound("ui_click.wav"));
    ASSERT_TRUE(clip->isLoaded());
  }

  EXPECT_FALSE(clip->isLoaded());
}

}  // namespace
