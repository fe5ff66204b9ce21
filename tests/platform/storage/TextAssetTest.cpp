/*
 * Checks that a text file is loaded whole and unchanged, and that whatever cannot be loaded gives
 * a null pointer and exactly one error in the log. The refused cases share one test body that
 * creates an entry at a path, tries to load it and looks for the path and the reason in that
 * error. The last test covers the shared load, where a second request for a path returns the same
 * object even though the file has changed.
 */
#include "platform/storage/TextAsset.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>

#include "support/EngineFixture.h"

using engine::LogLevel;

namespace {

bool Mentions(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

using TextAssetTest = EngineFixture;

TEST_F(TextAssetTest, LoadsTheWholeFileUnderItsFileName) {
  std::filesystem::create_directories(dataDir());
  const auto path = dataDir() / "words.json";
  // Holds what a careless read would damage: a two-byte UTF-8 character, a CRLF line end, more
  // than 20000 bytes, and a null byte before the end. The null is added as its own string because
  // a literal converted to std::string stops at the first null.
  const std::string text = std::string("{\"a\":\"\xC3\xA9\"}\r\n") + std::string(20000, 'x') +
                           std::string(1, '\0') + "end";
  std::ofstream(path, std::ios::binary) << text;

  auto asset = engine::TextAsset::Load(path);

  ASSERT_NE(asset, nullptr);
  EXPECT_EQ(asset->name(), "words.json");
  EXPECT_EQ(asset->text(), text);
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(TextAssetTest, EmptyFileGivesEmptyText) {
  std::filesystem::create_directories(dataDir());
  const auto path = dataDir() / "empty.txt";
  // Opening the stream is enough to create the file, with a length of zero. Empty text must stay
  // distinct from the null pointer that marks a failed load.
  std::ofstream empty(path);

  auto asset = engine::TextAsset::Load(path);

  ASSERT_NE(asset, nullptr);
  EXPECT_EQ(asset->text(), "");
}

TEST_F(TextAssetTest, MissingFileIsLoggedAndGivesNothing) {
  const auto path = dataDir() / "missing.json";

  EXPECT_EQ(engine::TextAsset::Load(path), nullptr);

  const auto errors = log.Texts(LogLevel::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(Mentions(errors[0], path.string())) << errors[0];
  EXPECT_TRUE(Mentions(errors[0], "No such file")) << errors[0];
}

TEST_F(TextAssetTest, DirectoryIsLoggedAndGivesNothing) {
  std::filesystem::create_directories(dataDir());

  // On Linux a directory can be opened for reading and fails at the read, so a successful open
  // alone does not prove there is text to load.
  EXPECT_EQ(engine::TextAsset::Load(dataDir()), nullptr);

  const auto errors = log.Texts(LogLevel::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(Mentions(errors[0], dataDir().string())) << errors[0];
}

// A file that is no text to read whole, and what the error must say.
struct RefusedCase {
  const char* name;
  // A plain function pointer, so the lambdas in the case list must not capture anything.
  void (*make)(const std::filesystem::path&);
  const char* why;
};

class TextAssetRefusedTest : public TextAssetTest,
                             public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(TextAssetRefusedTest, IsLoggedWithItsPathAndGivesNothing) {
  std::filesystem::create_directories(dataDir());
  const auto path = dataDir() / "levels.json";
  GetParam().make(path);

  // The call has to return at all: a blocking open or an endless read would hang the test here.
  EXPECT_EQ(engine::TextAsset::Load(path), nullptr);

  const auto errors = log.Texts(LogLevel::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(Mentions(errors[0], path.string())) << errors[0];
  EXPECT_TRUE(Mentions(errors[0], GetParam().why)) << errors[0];
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextAssetRefusedTest,
    ::testing::Values(
        // Opening a FIFO to read it whole would wait for a writer forever.
        RefusedCase{"Fifo", [](const auto& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
                    "it is a FIFO, not a regular file"},
        RefusedCase{"TooLarge",
                    [](const auto& p) {
                      // The smallest size that must be refused: 16777216 + 1 = 16777217 bytes.
                      std::ofstream(p) << std::string(engine::TextAsset::kMaxBytes + 1, ' ');
                    },
                    "larger than the 16777216 bytes"},
        RefusedCase{"CharacterDevice",
                    [](const auto& p) { std::filesystem::create_symlink("/dev/zero", p); },
                    "it is a character device, not a regular file"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextAssetTest, LoadOnceReadsTheFileOnceAndSharesIt) {
  std::filesystem::create_directories(dataDir());
  const auto path = dataDir() / "levels.json";
  EXPECT_EQ(engine::TextAsset::LoadOnce(path), nullptr);  // not there yet: tried again later
  std::ofstream(path) << "first";

  auto first = engine::TextAsset::LoadOnce(path);
  std::ofstream(path) << "second";
  // The file now says "second", so an equal pointer and the text "first" show that it was not read
  // again. `first` is still held during this call, so the test does not settle what happens once
  // nobody holds the asset.
  auto again = engine::TextAsset::LoadOnce(path);

  ASSERT_NE(first, nullptr);
  EXPECT_EQ(again, first);
  EXPECT_EQ(again->text(), "first");
}

}  // namespace
