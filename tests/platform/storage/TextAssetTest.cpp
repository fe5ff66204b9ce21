#include "platform/storage/TextAsset.h"

#include <gtest/gtest.h>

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

  EXPECT_EQ(engine::TextAsset::Load(dataDir()), nullptr);

  const auto errors = log.Texts(LogLevel::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(Mentions(errors[0], dataDir().string())) << errors[0];
}

}  // namespace
