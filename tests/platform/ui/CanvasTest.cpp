/*
 * Checks how a canvas sizes itself to the screen and how points travel between screen pixels,
 * world space and canvas units. A table of screen sizes covers the scale factor, which is pixels
 * per canvas unit against a 1080 by 1920 reference. The remaining tests share a 540 by 960 screen,
 * where the factor is 0.5, so one pixel is two units. World positions depend on the camera's view
 * as well, since the canvas is fitted to fill it.
 */
#include "platform/ui/Canvas.h"

#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/device/Screen.h"
#include "platform/ui/UiKit.h"
#include "support/EngineFixture.h"
#include "support/TestCamera.h"

using engine::Canvas;
using engine::RectTransform;
using engine::Screen;
using engine::UiKit;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr auto kMatch = Canvas::ScreenMatchMode::MatchWidthOrHeight;
constexpr auto kExpand = Canvas::ScreenMatchMode::Expand;

struct ScaleCase {
  const char* name;
  int width;
  int height;
  float match;
  float expected;
  // Defaulted so that rows about width and height matching can leave it out.
  Canvas::ScreenMatchMode mode = kMatch;
};

// At 2160 by 1920 the width ratio is 2 and the height ratio is 1. An even blend gives sqrt(2 * 1)
// = 1.414 and not the plain average of 1.5, so the mixing is done on a logarithmic scale. For the
// tablet, the ratios are 768 / 1080 = 0.711 and 1024 / 1920 = 0.533, and the smaller one is taken.
const ScaleCase kScales[] = {
    {"HalfSizePhone", 540, 960, 0.5f, 0.5f},
    {"ReferencePhone", 1080, 1920, 0.5f, 1.0f},
    {"WideScreenByWidth", 2160, 1920, 0.0f, 2.0f},
    {"WideScreenByHeight", 2160, 1920, 1.0f, 1.0f},
    {"WideScreenBlended", 2160, 1920, 0.5f, 1.41421356f},
    // Expanding ignores the blend: the tighter axis decides.
    {"ExpandOnAPhone", 540, 960, 0.0f, 0.5f, kExpand},
    {"ExpandOnATablet", 768, 1024, 0.0f, 0.53333333f, kExpand},
    {"ExpandOnALandscapeWindow", 1280, 720, 1.0f, 0.375f, kExpand},
    {"ExpandOnANarrowPhone", 540, 1200, 1.0f, 0.5f, kExpand},
};

class CanvasScale : public EngineFixture, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(CanvasScale, FollowsTheScreenAgainstTheReferenceResolution) {
  const ScaleCase& c = GetParam();
  Screen::SetSize(c.width, c.height);
  LoadTestScene([] {});
  Canvas& canvas = UiKit::MakeCanvas("Canvas");
  // The fields are set after the canvas was made, so the factor has to be worked out from their
  // current values.
  canvas.matchWidthOrHeight = c.match;
  canvas.screenMatchMode = c.mode;
  EXPECT_NEAR(canvas.scaleFactor(), c.expected, 1e-5f);
}

// GoogleTest builds test names from these strings, so each has to be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, CanvasScale, ::testing::ValuesIn(kScales),
                         [](const auto& info) { return std::string(info.param.name); });

class CanvasTest : public EngineFixture {
 protected:
  CanvasTest() {
    Screen::SetSize(540, 960);
    LoadTestScene([] {});
    camera = &TestCamera::Make(4.0f);
    canvas = &UiKit::MakeCanvas("Canvas");
  }

  engine::Camera* camera = nullptr;
  Canvas* canvas = nullptr;
};

// Corner 0 is the lower left and corner 2 the upper right. The size in canvas units stays at the
// reference although the screen has half as many pixels each way.
TEST_F(CanvasTest, CoversTheCameraView) {
  Vector3 corners[4];
  canvas->rectTransform().GetWorldCorners(corners);
  const engine::Rect view = camera->viewRect();
  EXPECT_NEAR(corners[0].x, view.x, 1e-5f);
  EXPECT_NEAR(corners[0].y, view.y, 1e-5f);
  EXPECT_NEAR(corners[2].x, view.x + view.width, 1e-5f);
  EXPECT_NEAR(corners[2].y, view.y + view.height, 1e-5f);
  EXPECT_EQ(canvas->rectTransform().rect().Size(), Vector2(1080, 1920));
}

TEST_F(CanvasTest, AnElementsWorldPositionMapsToItsScreenPixel) {
  RectTransform& corner = UiKit::MakeRect(canvas->transform(), "Corner", {.size = {10, 10}});
  // Anchoring both ends to (0, 1) measures the position from the canvas's upper-left corner, with
  // y negative on the way down.
  corner.SetAnchors({0, 1}, {0, 1});
  corner.SetAnchoredPosition({100, -200});

  // 100 canvas units right of the left edge and 200 below the top, at 0.5 pixels per unit.
  const Vector3 screen = camera->WorldToScreenPoint(corner.position());
  EXPECT_NEAR(screen.x, 50, 1e-3f);
  EXPECT_NEAR(screen.y, 960 - 100, 1e-3f);
  // The canvas has to agree with the camera on the pixel.
  const Vector2 back = canvas->WorldToScreenPoint(corner.position());
  EXPECT_NEAR(back.x, 50, 1e-3f);
  EXPECT_NEAR(back.y, 860, 1e-3f);
}

// Nothing is refreshed by hand; running a frame alone must pick up all three changes. The screen
// keeps its proportions, so the size in units stays the same and only the world fit moves. The
// element is anchored to the middle of the right edge, so it ends half a view width right of the
// camera at x = 3, and level with it at y = 1.
TEST_F(CanvasTest, RefitsWhenTheScreenOrTheCameraChanges) {
  RectTransform& right = UiKit::MakeRect(canvas->transform(), "Right", {.size = {10, 10}});
  right.SetAnchors({1, 0.5f}, {1, 0.5f});
  Screen::SetSize(1080, 1920);
  camera->SetOrthographicSize(8.0f);
  camera->transform().SetPosition({3, 1, -10});

  Frames(1);

  EXPECT_EQ(canvas->rectTransform().rect().Size(), Vector2(1080, 1920));
  EXPECT_NEAR(right.position().x, 3 + camera->viewRect().width * 0.5f, 1e-4f);
  EXPECT_NEAR(right.position().y, 1, 1e-4f);
}

TEST_F(CanvasTest, ScreenPointsLandOnTheCanvasPlane) {
  const Vector3 world = canvas->ScreenToWorldPoint({270, 480});
  EXPECT_NEAR(world.x, 0, 1e-5f);
  EXPECT_NEAR(world.y, 0, 1e-5f);
  EXPECT_FLOAT_EQ(world.z, 0);
}

TEST_F(CanvasTest, CarriesAScreenPointIntoARectangle) {
  RectTransform& panel =
      UiKit::MakeRect(canvas->transform(), "Panel", {.position = {100, 50}, .size = {200, 100}});
  // With the pivot in the lower-left corner, local points are measured from that corner, which
  // sits at (100, 50) from the canvas's centre.
  panel.SetPivot({0, 0});
  // The screen's centre is the canvas's centre, 100 units left of and 50 below the pivot.
  EXPECT_EQ(panel.ScreenPointToLocalPoint({270, 480}), Vector2(-100, -50));
  // Ten pixels right and twenty up are 20 and 40 units: -100 + 20 = -80 and -50 + 40 = -10.
  EXPECT_EQ(panel.ScreenPointToLocalPoint({270 + 10, 480 + 20}), Vector2(-80, -10));
}

// The reference resolution no longer matters: 540 / 2 = 270 and 960 / 2 = 480. Refresh applies the
// new mode at once, without a frame.
TEST_F(CanvasTest, TheConstantModeUsesTheGivenFactor) {
  canvas->scaleMode = Canvas::ScaleMode::ConstantPixelSize;
  canvas->constantScaleFactor = 2.0f;
  canvas->Refresh();
  EXPECT_EQ(canvas->rectTransform().rect().Size(), Vector2(270, 480));
}

}  // namespace
