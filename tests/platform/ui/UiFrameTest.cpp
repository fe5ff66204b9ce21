/*
 * Renders a fixed scene in a headless window and compares the saved frame with a stored picture,
 * pixel by pixel. The same scene then shows that the text cache stops growing once its labels have
 * been drawn, and a smaller scene shows that blank texts log no errors. The window is opened in
 * SetUp, before a scene is loaded, and frames are run before a test reads the picture, the cache
 * or the log.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/ui/Button.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/core/GameObject.h"
#include "platform/render/Graphics.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/render/LineRenderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRasterizer.h"
#include "platform/render/Window.h"
#include "platform/ui/UiKit.h"
#include "support/EngineFixture.h"
#include "support/ImageComparison.h"
#include "support/TestCamera.h"

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Label;
using engine::Sprite;
using engine::UiKit;

namespace {

const std::string kBlock = std::string(WORDWHEEL_TEST_DATA_DIR) + "/sprites/block_200x100.png";
// Has the size of the window opened in SetUp; changing one calls for changing the other and
// renewing the picture.
const std::string kReference = std::string(WORDWHEEL_TEST_DATA_DIR) + "/ui/frame_540x960.png";
// Largest difference allowed in one colour channel of one pixel.
constexpr int kTolerance = 2;

// A world of one sprite and one line under a canvas with labels, filled images, a faded
// group and a button: everything the UI draws, over what the world draws.
void BuildFrameScene() {
  // Sprite and line are placed in world units around the origin, while the canvas items further
  // down use the canvas's much larger units, such as y = 820 for the title.
  TestCamera::Make(4.0f).SetBackgroundColor(Color::Hex(0x1F2A44));

  auto& sprite = GameObject::Create("Block").AddComponent<engine::SpriteRenderer>();
  sprite.SetSprite(Sprite::Load(kBlock));
  sprite.transform().SetPosition({-1.0f, -2.2f, 0.0f});
  auto& line = GameObject::Create("Line").AddComponent<engine::LineRenderer>();
  line.SetPositions({{-1.6f, -0.9f, 0.0f}, {0.4f, -1.5f, 0.0f}, {1.6f, -0.6f, 0.0f}});
  line.SetStartWidth(0.18f);
  line.SetEndWidth(0.18f);
  // Rounded caps and corners add pieces that overlap the straight segments, which is where a half
  // transparent line would show darker or brighter spots.
  line.SetNumCapVertices(8);
  line.SetNumCornerVertices(6);
  // Half see-through, so the reference shows one even alpha where the line's pieces overlap.
  line.SetStartColor(Color{1.0f, 0.8f, 0.2f, 0.5f});
  line.SetEndColor(Color{1.0f, 0.8f, 0.2f, 0.5f});

  engine::Transform& root = UiKit::MakeCanvas("Canvas").transform();
  UiKit::MakeLabel(root, "Title", {.position = {0, 820}, .size = {1000, 120}},
                   {.text = "Word Wheel",
                    .fontSize = 96,
                    .alignment = engine::Alignment::MiddleCenter,
                    .bold = true});
  UiKit::MakeLabel(
      root, "Small", {.position = {-200, 640}, .size = {600, 120}},
      {.text = "Level 12\nfind 5 words", .fontSize = 40, .color = Color::Hex(0xA0E0FF)});

  Image& ring = UiKit::MakeImage(root, "Timer", {.position = {-250, 300}, .size = {260, 260}},
                                 {.color = Color::Hex(0x40C070)});
  // fillMethod, fillOrigin and fillAmount are set along with the Filled type; the ring shows 70
  // percent of its circle.
  ring.type = Image::Type::Filled;
  ring.fillMethod = Image::FillMethod::Radial360;
  ring.fillOrigin = 2;
  ring.fillAmount = 0.7f;
  Image& bar = UiKit::MakeImage(root, "Bar", {.position = {220, 300}, .size = {400, 100}},
                                {.sprite = Sprite::Load(kBlock)});
  bar.type = Image::Type::Filled;
  // The fill method is left at the component's default here, so the reference picture also depends
  // on that default.
  bar.fillAmount = 0.6f;

  engine::RectTransform& faded = UiKit::MakeRect(root, "Faded", {.size = {900, 200}});
  // The group sits on the parent, and neither child sets an alpha of its own, so the half
  // transparency of both comes from the group alone.
  faded.gameObject().AddComponent<engine::CanvasGroup>().alpha = 0.5f;
  UiKit::MakeImage(faded, "Shade", {.size = {900, 200}}, {.color = Color::Hex(0xFFFFFF)});
  UiKit::MakeLabel(faded, "Inside", {.size = {900, 200}},
                   {.text = "half seen",
                    .fontSize = 64,
                    .color = Color::Black(),
                    .alignment = engine::Alignment::MiddleCenter});

  engine::Button& play = UiKit::MakeButton(
      root, "Play", {.position = {0, -700}, .size = {420, 140}}, {.color = Color::Hex(0xE05A3A)});
  // A child of the button with the button's own size, so centring the text in its rectangle
  // centres it on the button.
  UiKit::MakeLabel(
      play.transform(), "Caption", {.size = {420, 140}},
      {.text = "PLAY", .fontSize = 60, .alignment = engine::Alignment::MiddleCenter, .bold = true});
}

class UiFrameTest : public EngineFixture {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, so no test goes on without a
    // window.
    ASSERT_TRUE(engine().System<engine::Window>().Open(
        {.title = "frame", .width = 540, .height = 960, .headless = true}));
  }
};

TEST_F(UiFrameTest, DrawsTheTestSceneLikeTheReference) {
  LoadTestScene(BuildFrameScene);
  Frames(2);
  // Succeeds quietly if the directory is already there, and has to come before the picture is
  // saved into it.
  std::filesystem::create_directories(dataDir());
  const std::string shot = (dataDir() / "frame.png").string();
  ASSERT_TRUE(engine().System<engine::Graphics>().SaveFramePng(shot));

  if (ImageComparison::UpdatingReferences()) {
    // Without overwrite_existing, copy_file would throw when a reference is already present.
    std::filesystem::copy_file(shot, kReference, std::filesystem::copy_options::overwrite_existing);
    // Leaves the test here, so a renewing run reports a skip and compares nothing.
    GTEST_SKIP() << "renewed " << kReference;
  }
  const ImageComparison::Result result = ImageComparison::Compare(shot, kReference, kTolerance);
  // Has to hold before the pixel count means anything; otherwise the problem text is reported and
  // the test stops.
  ASSERT_TRUE(result.comparable) << result.problem;
  // With a tolerance of 2, a channel of 200 against 202 passes, while 203 makes the pixel count
  // and fails the test.
  EXPECT_EQ(result.pixelsOverTolerance, 0)
      << "largest channel difference " << result.largestDifference << "; frame kept at " << shot;
}

TEST_F(UiFrameTest, KeepsOneTexturePerTextAndSizeAcrossFrames) {
  LoadTestScene(BuildFrameScene);
  Frames(3);
  // Taken after three frames, so textures made on first drawing are already counted; a cache that
  // added entries per frame would exceed this after three more.
  const size_t held = engine().System<engine::TextRasterizer>().cachedCount();
  Frames(3);
  EXPECT_EQ(engine().System<engine::TextRasterizer>().cachedCount(), held);
  // Title, Small, Inside and Caption differ in both text and size, so none of them can share an
  // entry.
  EXPECT_EQ(held, 4u);  // one per label
}

TEST_F(UiFrameTest, TextsWithNothingToDrawLogNothing) {
  // Three ways to have no visible glyphs: line breaks alone, a lone space, and a label whose text
  // is not set.
  LoadTestScene([] {
    TestCamera::Make();
    engine::Canvas& canvas = UiKit::MakeCanvas("Canvas");
    UiKit::MakeLabel(canvas.transform(), "Breaks", {.size = {100, 100}}, {.text = "\n\n"});
    UiKit::MakeLabel(canvas.transform(), "Space", {.size = {100, 100}}, {.text = " "});
    UiKit::MakeLabel(canvas.transform(), "Empty", {.size = {100, 100}}, {});
  });
  Frames(3);
  EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
}

}  // namespace
