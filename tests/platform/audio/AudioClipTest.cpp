/*
 * Loads the game's sounds both decoded and streamed, and checks what a clip reports before, during
 * and after its use. Clips come from the two static loaders and are played through the sound
 * manager, while the fixture's log shows which problems were reported. Loading and decoding are
 * separate steps: a missing file fails in the loader, a damaged one when the clip is first played.
 */
#include "platform/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/audio/SoundManager.h"
#include "support/EngineFixture.h"
#include "support/GameSounds.h"

using engine::AudioClip;
using engine::AudioSource;
using engine::AudioTrack;
using engine::LogLevel;
using engine::Ref;
using engine::SoundManager;

namespace {

struct ClipCase {
  std::string file;
  float seconds;
};

class GameClipTest : public EngineFixture, public ::testing::WithParamInterface<ClipCase> {};

TEST_P(GameClipTest, LoadsAndPlaysForSomeFramesWithoutErrors) {
  std::shared_ptr<AudioClip> clip = AudioClip::Load(GameSound(GetParam().file));
  ASSERT_NE(clip, nullptr);
  EXPECT_NEAR(clip->length(), GetParam().seconds, 0.01f);

  Ref<AudioSource> source = SoundManager::Instance().Play(clip, {.track = AudioTrack::Music});
  // A fatal check, because the lines below go through the reference and it may be empty.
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
                           // Test names may not contain a dot, so the extension is cut off:
                           // "ui_click.wav" becomes "ui_click". Two files that differ only in
                           // extension would clash here.
                           std::string name = info.param.file;
                           return name.substr(0, name.find('.'));
                         });

class AudioClipTest : public EngineFixture {};

TEST_F(AudioClipTest, APathIsLoadedOnceAndShared) {
  std::shared_ptr<AudioClip> first = AudioClip::Load(GameSound("ui_click.wav"));
  std::shared_ptr<AudioClip> again = AudioClip::Load(GameSound("ui_click.wav"));

  EXPECT_EQ(first, again);
}

TEST_F(AudioClipTest, StreamedMusicIsOpenedWithItsLengthAndEffectsAreDecoded) {
  std::shared_ptr<AudioClip> music = AudioClip::LoadStreamed(GameSound("background.ogg"));
  std::shared_ptr<AudioClip> effect = AudioClip::Load(GameSound("ui_click.wav"));

  ASSERT_NE(music, nullptr);
  EXPECT_TRUE(music->isStreamed());
  EXPECT_TRUE(music->isLoaded());
  EXPECT_NEAR(music->length(), 36.0f, 0.01f);
  EXPECT_EQ(music->path(), GameSound("background.ogg"));
  EXPECT_FALSE(effect->isStreamed());
  // A second request returns the clip that is already open, as long as it is asked for in the same
  // way; the decoded clip of a path is a separate object.
  EXPECT_EQ(AudioClip::LoadStreamed(GameSound("background.ogg")), music);
}

TEST_F(AudioClipTest, APathLoadedBothWaysGivesTwoClips) {
  std::shared_ptr<AudioClip> decoded = AudioClip::Load(GameSound("level_complete.wav"));
  std::shared_ptr<AudioClip> streamed = AudioClip::LoadStreamed(GameSound("level_complete.wav"));

  EXPECT_NE(decoded, streamed);
  EXPECT_FALSE(decoded->isStreamed());
  EXPECT_TRUE(streamed->isStreamed());
  EXPECT_NEAR(streamed->length(), decoded->length(), 0.01f);
}

using Loader = std::shared_ptr<AudioClip> (*)(const std::string&);

TEST_F(AudioClipTest, AnEffectThatCannotBeDecodedSaysSoWhenFirstPlayedAndPlaysNothing) {
  std::filesystem::create_directories(dataDir());
  const std::string path = (dataDir() / "broken.wav").string();
  // The temporary stream is closed at the end of this statement, so the text is on disk before the
  // clip is loaded.
  std::ofstream(path) << "not a sound";
  std::shared_ptr<AudioClip> clip = AudioClip::Load(path);
  ASSERT_NE(clip, nullptr);
  EXPECT_TRUE(log.Lines().empty());  // read only when it is first used

  Ref<AudioSource> source = SoundManager::Instance().Play(clip, {});
  // Either outcome is accepted: no source at all, or a source that is not playing.
  EXPECT_FALSE(source && source->isPlaying());
  EXPECT_FALSE(clip->isLoaded());
  EXPECT_EQ(clip->length(), 0.0f);
  // Exactly one error, although the clip was asked for its state and its length again after the
  // failed play.
  ASSERT_EQ(log.Texts(LogLevel::Error).size(), 1u);
  EXPECT_NE(log.Texts(LogLevel::Error)[0].find("broken.wav"), std::string::npos);
}

TEST_F(AudioClipTest, AnEffectIsMeasuredAndPlaysOnceDecoded) {
  std::shared_ptr<AudioClip> clip = AudioClip::Load(GameSound("level_complete.wav"));
  // The clip already counts as loaded here, before anything has played it.
  EXPECT_TRUE(clip->isLoaded());
  Ref<AudioSource> source = SoundManager::Instance().Play(clip, {});
  ASSERT_TRUE(source);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_GT(clip->length(), 1.0f);
}

class AudioClipLoaderTest : public EngineFixture, public ::testing::WithParamInterface<Loader> {};

TEST_P(AudioClipLoaderTest, AMissingFileGivesNothingAndAnError) {
  std::shared_ptr<AudioClip> clip = GetParam()(GameSound("no_such_sound.wav"));

  EXPECT_EQ(clip, nullptr);
  ASSERT_EQ(log.Texts(LogLevel::Error).size(), 1u);
  EXPECT_NE(log.Texts(LogLevel::Error)[0].find("no_such_sound.wav"), std::string::npos);
}

TEST_P(AudioClipLoaderTest, AClipHeldPastTheEngineIsEmptiedNotLeaked) {
  // Declared outside the block so that it outlives the engine it is loaded under. The engine's end
  // has to empty the clip even though this pointer still holds it; the clip object itself stays
  // valid and can be asked about its state.
  std::shared_ptr<AudioClip> clip;
  {
    engine::Engine other;
    clip = GetParam()(GameSound("ui_click.wav"));
    ASSERT_TRUE(clip->isLoaded());
  }

  EXPECT_FALSE(clip->isLoaded());
}

INSTANTIATE_TEST_SUITE_P(Loading, AudioClipLoaderTest,
                         ::testing::Values(&AudioClip::Load, &AudioClip::LoadStreamed),
                         [](const auto& info) {
                           // The parameter is a plain function pointer with no name of its own, so
                           // comparing addresses tells the two loaders apart. A third loader would
                           // need its own branch, or its name would repeat "Streamed".
                           return info.param == &AudioClip::Load ? "Decoded" : "Streamed";
                         });

}  // namespace
