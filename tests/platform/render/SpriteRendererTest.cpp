/*
 * Checks how pictures are loaded, measured and decoded, and which world rectangle a renderer
 * reports for them. Loading gives a cached handle; a PNG's size comes from its header, while its
 * pixels are decoded at the first use that needs them. Decoding errors therefore appear in the log
 * at first use and not at loading. The cache outlives a single test, so tests that look at the
 * decoding state clear it first. The bounds tests then combine a sprite's size and pivot with the
 * transforms of its object and parent.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Rect;
using engine::Sprite;
using engine::SpriteRenderer;
using engine::Vector2;
using engine::Vector3;

const std::string kBlock = std::string(WORDWHEEL_TEST_DATA_DIR) + "/sprites/block_200x100.png";

// Compares with a tolerance, because turned bounds pass through sines and cosines and seldom come
// out exact.
void ExpectRect(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.width, expected.width, 1e-4f);
  EXPECT_NEAR(actual.height, expected.height, 1e-4f);
}

TEST(SpriteTest, LoadsWithoutAWindowAndIsCachedByFile) {
  const Sprite block = Sprite::Load(kBlock);
  ASSERT_TRUE(block);
  EXPECT_EQ(block.width(), 200);
  EXPECT_EQ(block.height(), 100);
  // Size in units is pixels divided by pixels per unit: 200 x 100 at the default of 100 gives 2 x
  // 1, and at 50 gives 4 x 2.
  EXPECT_EQ(block.size(), (Vector2{2.0f, 1.0f}));
  EXPECT_EQ(Sprite::Load(kBlock), block);
  // The scale is part of a sprite's identity, so the same file at another scale must not return
  // the cached one.
  EXPECT_NE(Sprite::Load(kBlock, 50.0f), block);
  EXPECT_EQ(Sprite::Load(kBlock, 50.0f).size(), (Vector2{4.0f, 2.0f}));
}

class SpriteRendererTest : public EngineFixture {};

TEST_F(SpriteRendererTest, AMissingFileGivesNoPictureAndAnError) {
  const Sprite missing = Sprite::Load("/no/such/picture.png");
  EXPECT_FALSE(missing);
  EXPECT_EQ(missing.size(), (Vector2{0.0f, 0.0f}));
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
}

TEST_F(SpriteRendererTest, APngIsMeasuredFromItsHeaderAndReadWhenFirstDrawn) {
  // Another test may already have decoded this file, and its cached sprite would then fail the
  // first check below.
  Sprite::ClearCache();
  const Sprite block = Sprite::Load(kBlock);
  EXPECT_FALSE(block.isDecoded());
  EXPECT_EQ(block.width(), 200);
  EXPECT_EQ(block.height(), 100);
  EXPECT_FALSE(block.isDecoded());
  // Called only for its side effect of decoding the pixels; the cast discards the answer.
  static_cast<void>(block.opaque());  // which only its pixels tell
  EXPECT_TRUE(block.isDecoded());
  EXPECT_EQ(block.width(), 200);
}

TEST_F(SpriteRendererTest, APictureWithoutAPngHeaderIsReadWhenFirstMeasured) {
  std::filesystem::create_directories(dataDir());
  const std::string path = (dataDir() / "block.bmp").string();
  SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, 30, 20, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_EQ(SDL_SaveBMP(pixels, path.c_str()), 0);
  SDL_FreeSurface(pixels);
  const Sprite picture = Sprite::Load(path);
  EXPECT_FALSE(picture.isDecoded());
  EXPECT_EQ(picture.width(), 30);
  EXPECT_TRUE(picture.isDecoded());
}

TEST_F(SpriteRendererTest, AFileThatCannotBeDecodedSaysSoWhenFirstUsedAndDrawsNothing) {
  std::filesystem::create_directories(dataDir());
  const std::string path = (dataDir() / "broken.png").string();
  // The temporary stream is closed at the end of this statement, so the text is on disk before the
  // file is loaded.
  std::ofstream(path) << "not a picture";
  const Sprite broken = Sprite::Load(path);
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_EQ(broken.size(), (Vector2{0.0f, 0.0f}));
  // A second use of the broken picture must not log again: the count below is still one line.
  EXPECT_EQ(broken.Texture(nullptr), nullptr);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
}

TEST_F(SpriteRendererTest, APictureReadAheadIsReadyAtItsFirstUse) {
  Sprite::ClearCache();
  const Sprite block = Sprite::Load(kBlock);
  block.ReadAhead();
  block.ReadAhead();  // once is enough
  EXPECT_EQ(block.width(), 200);
  // Reading ahead alone does not make the sprite count as decoded, and neither does its width. The
  // pixels are taken over when something needs them, here opaque().
  EXPECT_FALSE(block.isDecoded());
  const Sprite fresh = Sprite::Load(kBlock, 50.0f);  // the same file, read when used
  EXPECT_EQ(block.opaque(), fresh.opaque());
  EXPECT_TRUE(block.isDecoded());
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SpriteRendererTest, AFileReadAheadThatCannotBeDecodedSaysSoAtItsFirstUse) {
  std::filesystem::create_directories(dataDir());
  const std::string path = (dataDir() / "broken-ahead.png").string();
  std::ofstream(path) << "not a picture";
  const Sprite broken = Sprite::Load(path);
  broken.ReadAhead();
  EXPECT_EQ(broken.size(), (Vector2{0.0f, 0.0f}));
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
}

// A picture read ahead and dropped before it is used leaves nothing behind (the sanitizer
// build would report its pixels).
TEST_F(SpriteRendererTest, APictureReadAheadAndNeverUsedIsFreed) {
  Sprite::ClearCache();
  // No other test here uses this scale, so the sprite is a new one whose pixels have not been
  // taken over when the cache is cleared.
  Sprite::Load(kBlock, 25.0f).ReadAhead();
  Sprite::ClearCache();
  EXPECT_TRUE(log.Lines().empty());
}

// One placement of the block and the rectangle expected for it, given as lower left corner, width
// and height in world units.
struct BoundsCase {
  std::string name;
  Vector3 parentScale;
  float angle;
  Vector3 scale;
  Vector2 pivot;
  Rect bounds;
};

class SpriteBoundsTest : public EngineFixture, public ::testing::WithParamInterface<BoundsCase> {};

// The 2 x 1 block placed at (1, 2) under a parent at the origin.
TEST_P(SpriteBoundsTest, CoversTheTurnedAndScaledPicture) {
  const BoundsCase& c = GetParam();
  GameObject& parent = GameObject::Create("Table");
  parent.transform().SetLocalScale(c.parentScale);
  GameObject& cell = GameObject::Create("Cell", &parent.transform());
  // The parent's scale applies to this offset as well as to the picture. In ParentScaled the
  // centre moves to (2, 4) and the size to 4 x 2, so the corner is (2 - 2, 4 - 1) = (0, 3).
  cell.transform().SetLocalPosition({1.0f, 2.0f, 0.0f});
  cell.transform().SetLocalEulerAngles({0.0f, 0.0f, c.angle});
  cell.transform().SetLocalScale(c.scale);
  auto& renderer = cell.AddComponent<SpriteRenderer>();
  // The pivot is the point of the picture, as a fraction of its size, that lies on the object's
  // position and about which it turns.
  renderer.SetSprite(Sprite::Load(kBlock, 100.0f, c.pivot));

  ExpectRect(renderer.bounds(), c.bounds);
}

// With a centred pivot the plain block reaches 1 and 0.5 units from (1, 2), giving the corner (0,
// 1.5). A quarter turn swaps the sides, giving (0.5, 1). With the pivot at the lower left, the
// quarter turn sends the 2 unit side up and the 1 unit side to the left, so the box runs from x =
// 0 to 1 and from y = 2 to 4. Mirroring must leave the width positive.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteBoundsTest,
    ::testing::Values(
        BoundsCase{"Plain", {1, 1, 1}, 0.0f, {1, 1, 1}, {0.5f, 0.5f}, {0.0f, 1.5f, 2.0f, 1.0f}},
        BoundsCase{"Scaled", {1, 1, 1}, 0.0f, {2, 3, 1}, {0.5f, 0.5f}, {-1.0f, 0.5f, 4.0f, 3.0f}},
        BoundsCase{
            "ParentScaled", {2, 2, 1}, 0.0f, {1, 1, 1}, {0.5f, 0.5f}, {0.0f, 3.0f, 4.0f, 2.0f}},
        BoundsCase{"MirroredKeepsAPositiveSize",
                   {1, 1, 1},
                   0.0f,
                   {-1, 1, 1},
                   {0.5f, 0.5f},
                   {0.0f, 1.5f, 2.0f, 1.0f}},
        BoundsCase{
            "QuarterTurn", {1, 1, 1}, 90.0f, {1, 1, 1}, {0.5f, 0.5f}, {0.5f, 1.0f, 1.0f, 2.0f}},
        // Turned by 45 degrees the 2 x 1 box spans (2 + 1) / sqrt(2) both ways.
        BoundsCase{"EighthTurn",
                   {1, 1, 1},
                   45.0f,
                   {1, 1, 1},
                   {0.5f, 0.5f},
                   {1.0f - 1.5f / 1.41421356f, 2.0f - 1.5f / 1.41421356f, 3.0f / 1.41421356f,
                    3.0f / 1.41421356f}},
        BoundsCase{
            "LowerLeftPivot", {1, 1, 1}, 0.0f, {1, 1, 1}, {0.0f, 0.0f}, {1.0f, 2.0f, 2.0f, 1.0f}},
        BoundsCase{"LowerLeftPivotQuarterTurn",
                   {1, 1, 1},
                   90.0f,
                   {1, 1, 1},
                   {0.0f, 0.0f},
                   {0.0f, 2.0f, 1.0f, 2.0f}}),
    [](const auto& info) { return info.param.name; });

TEST_F(SpriteRendererTest, WithoutASpriteTheBoundsAreThePosition) {
  GameObject& object = GameObject::Create("Empty");
  object.transform().SetPosition({3.0f, -1.0f, 0.0f});
  auto& renderer = object.AddComponent<SpriteRenderer>();
  // The rectangle has no size, but it still sits at the object's position rather than at the
  // origin.
  ExpectRect(renderer.bounds(), {3.0f, -1.0f, 0.0f, 0.0f});
}

TEST_F(SpriteRendererTest, SwappingTheSpriteChangesTheBounds) {
  auto& renderer = GameObject::Create("Node").AddComponent<SpriteRenderer>();
  renderer.SetSprite(Sprite::Load(kBlock));
  EXPECT_NEAR(renderer.bounds().width, 2.0f, 1e-5f);
  // At 200 pixels per unit the 200 pixel width is one unit, so bounds kept from the first sprite
  // would fail here.
  renderer.SetSprite(Sprite::Load(kBlock, 200.0f));
  EXPECT_NEAR(renderer.bounds().width, 1.0f, 1e-5f);
}

}  // namespace
