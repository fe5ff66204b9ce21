/*
 * Places a panel with a SafeAreaFitter on a 100 x 200 pixel screen, sets a safe area, runs frames
 * and reads back the panel's anchors and offsets. The anchors are expected as fractions of the
 * screen, the paddings as offsets divided by the canvas scale. A table of cases covers the first
 * fit; the single tests after it cover when a fit is repeated, skipped or put off. Screen state is
 * set before the frame or the direct call that has to see it.
 */
#include "Common/SafeAreaFitter.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/ui/Canvas.h"
#include "platform/core/GameObject.h"
#include "platform/core/Rect.h"
#include "platform/ui/RectTransform.h"
#include "platform/core/Ref.h"
#include "platform/device/Screen.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "support/EngineFixture.h"

using engine::Canvas;
using engine::GameObject;
using engine::Rect;
using engine::RectTransform;
using engine::Ref;
using engine::Screen;
using engine::Vector2;

namespace {

// Expected fractions such as 0.05 have no exact float form, so the comparison allows a small
// error.
void ExpectNear(Vector2 actual, Vector2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f);
  EXPECT_NEAR(actual.y, expected.y, 1e-5f);
}

// What the scene gives a fitted panel.
struct Panel {
  Vector2 anchorMin{0.0f, 0.0f};
  Vector2 anchorMax{1.0f, 1.0f};
  // Both paddings count inwards: a positive maximum padding of 30 ends up as an offsetMax of -30.
  Vector2 offsetMinPixels{};
  Vector2 offsetMaxPixels{};
  bool applyOnStart = true;
  bool updateEveryFrame = false;
};

// A 100 x 200 pixel screen; a "Panel" rectangle with a fitter under a full-screen parent
// rectangle, which is a canvas of a constant scale unless there is none.
class SafeAreaFitterTest : public EngineFixture {
 protected:
  SafeAreaFitterTest() { Screen::SetSize(100, 200); }

  // Passing std::nullopt builds the parent without a canvas; `canvas` then stays unset, so
  // ScreenCorner cannot be used in such a test.
  void LoadScene(const Panel& panel, std::optional<float> canvasScale = 1.0f) {
    LoadTestScene([this, panel, canvasScale] {
      GameObject& root = GameObject::Create<RectTransform>("Canvas");
      if (canvasScale) {
        auto& canvas = root.AddComponent<Canvas>();
        canvas.scaleMode = Canvas::ScaleMode::ConstantPixelSize;
        canvas.constantScaleFactor = *canvasScale;
        this->canvas = canvas;
      } else {
        // A parent rectangle that covers the screen without a canvas.
        dynamic_cast<RectTransform&>(root.transform()).SetSizeDelta({100.0f, 200.0f});
      }
      Build(panel, &root.transform());
    });
  }

  void Build(const Panel& panel, engine::Transform* parent) {
    GameObject& object = GameObject::Create<RectTransform>("Panel", parent);
    rect = dynamic_cast<RectTransform*>(&object.transform());
    // The anchors must be in place before the first frame, because the fitter maps these scene
    // values into the safe area.
    rect->Place(panel.anchorMin, panel.anchorMax, {}, {});
    auto& added = object.AddComponent<SafeAreaFitter>();
    added.offsetMinPixels = panel.offsetMinPixels;
    added.offsetMaxPixels = panel.offsetMaxPixels;
    added.applyOnStart = panel.applyOnStart;
    added.updateEveryFrame = panel.updateEveryFrame;
    fitter = added;
  }

  // Where a corner of the panel lies on the screen, in pixels.
  Vector2 ScreenCorner(int corner) {
    engine::Vector3 corners[4];
    rect->GetWorldCorners(corners);
    // Going through the canvas gives real pixels whatever its scale; corner 0 is the lower left
    // and corner 2 the upper right.
    return canvas->WorldToScreenPoint(corners[corner]);
  }

  Ref<RectTransform> rect;
  Ref<SafeAreaFitter> fitter;
  Ref<Canvas> canvas;
};

// One row of the table: the inputs first, then the four values the panel must have after one
// frame. The name becomes part of the test's name, so it has to be unique and made of letters and
// digits.
struct FitCase {
  std::string name;
  Rect safeArea;
  Panel panel;
  std::optional<float> canvasScale;
  Vector2 anchorMin;
  Vector2 anchorMax;
  Vector2 offsetMin;
  Vector2 offsetMax;
};

class SafeAreaFitterFitTest : public SafeAreaFitterTest,
                              public ::testing::WithParamInterface<FitCase> {};

TEST_P(SafeAreaFitterFitTest, TheFirstFrameFitsThePanelToTheSafeArea) {
  const FitCase& c = GetParam();
  Screen::SetSafeArea(c.safeArea);
  LoadScene(c.panel, c.canvasScale);

  Frames(1);

  ExpectNear(rect->anchorMin(), c.anchorMin);
  ExpectNear(rect->anchorMax(), c.anchorMax);
  ExpectNear(rect->offsetMin(), c.offsetMin);
  ExpectNear(rect->offsetMax(), c.offsetMax);
}

const Panel kCentred{.anchorMin = {0.5f, 0.5f}, .anchorMax = {0.5f, 0.5f}};
const Panel kPadded{.offsetMinPixels = {10.0f, 20.0f}, .offsetMaxPixels = {30.0f, 40.0f}};

INSTANTIATE_TEST_SUITE_P(
    Cases, SafeAreaFitterFitTest,
    ::testing::Values(
        FitCase{"FullScreen", {0, 0, 100, 200}, {}, 1.0f, {0, 0}, {1, 1}, {0, 0}, {0, 0}},
        FitCase{"BarsTopAndBottom",
                {0, 10, 100, 180},
                {},
                1.0f,
                {0, 0.05f},
                {1, 0.95f},
                {0, 0},
                {0, 0}},
        FitCase{"CentredAnchorsStayCentred",
                {0, 10, 100, 180},
                kCentred,
                1.0f,
                {0.5f, 0.5f},
                {0.5f, 0.5f},
                {0, 0},
                {0, 0}},
        FitCase{"CentredAnchorsFollowAShiftedArea",
                {0, 20, 100, 180},
                kCentred,
                1.0f,
                {0.5f, 0.55f},
                {0.5f, 0.55f},
                {0, 0},
                {0, 0}},
        FitCase{"PaddingsInScreenPixelsOnAScaledCanvas",
                {0, 0, 100, 200},
                kPadded,
                2.0f,
                {0, 0},
                {1, 1},
                {5, 10},
                {-15, -20}},
        FitCase{"PaddingsUndividedWithoutACanvas",
                {0, 0, 100, 200},
                kPadded,
                std::nullopt,
                {0, 0},
                {1, 1},
                {10, 20},
                {-30, -40}},
        FitCase{"FirstFrameFitsWithoutApplyOnStart",
                {0, 10, 100, 180},
                Panel{.applyOnStart = false},
                1.0f,
                {0, 0.05f},
                {1, 0.95f},
                {0, 0},
                {0, 0}}),
    [](const auto& info) { return info.param.name; });

TEST_F(SafeAreaFitterTest, TheFittedEdgesLieOnTheSafeAreaInsideThePaddings) {
  Screen::SetSafeArea(Rect{0, 10, 100, 180});
  LoadScene(kPadded, 2.0f);

  Frames(1);

  // Lower left: 0 + 10 and 10 + 20 pixels. Upper right: 100 - 30 and 190 - 40 pixels. The canvas
  // scale of 2 must cancel out here.
  ExpectNear(ScreenCorner(0), {10.0f, 30.0f});
  ExpectNear(ScreenCorner(2), {70.0f, 150.0f});
}

TEST_F(SafeAreaFitterTest, AChangedSafeAreaIsFittedInTheNextFrameWithoutDrift) {
  Screen::SetSafeArea(Rect{0, 10, 100, 180});
  LoadScene(kPadded);
  Frames(1);

  Screen::SetSafeArea(Rect{0, 20, 100, 160});
  Frames(1);
  // Each fit has to start from the scene's own anchors. Mapping the already fitted 0.05 into the
  // new area would give 0.1 + 0.05 * 0.8 = 0.14 instead of 0.1.
  ExpectNear(rect->anchorMin(), {0.0f, 0.1f});
  ExpectNear(rect->anchorMax(), {1.0f, 0.9f});

  Screen::SetSafeArea(Rect{0, 10, 100, 180});
  Frames(1);
  ExpectNear(rect->anchorMin(), {0.0f, 0.05f});
  ExpectNear(rect->anchorMax(), {1.0f, 0.95f});
  ExpectNear(rect->offsetMin(), {10.0f, 20.0f});
  ExpectNear(rect->offsetMax(), {-30.0f, -40.0f});
}

TEST_F(SafeAreaFitterTest, AnUnchangedSafeAreaIsNotFittedAgain) {
  Screen::SetSafeArea(Rect{0, 10, 100, 180});
  LoadScene({});
  Frames(1);

  // A value no fit would produce serves as a probe: another fit would overwrite it with 0.05.
  rect->SetAnchorMin({0.25f, 0.25f});
  Frames(2);

  ExpectNear(rect->anchorMin(), {0.25f, 0.25f});
}

TEST_F(SafeAreaFitterTest, UpdatingEveryFrameFitsEvenWithoutAChange) {
  Screen::SetSafeArea(Rect{0, 10, 100, 180});
  LoadScene({.updateEveryFrame = true});
  Frames(1);

  // The same probe as in the test above, but here one frame has to overwrite it although the safe
  // area is unchanged.
  rect->SetAnchorMin({0.25f, 0.25f});
  Frames(1);

  ExpectNear(rect->anchorMin(), {0.0f, 0.05f});
}

TEST_F(SafeAreaFitterTest, ItCanBeFittedOnRequest) {
  LoadScene({.applyOnStart = false});
  Screen::SetSafeArea(Rect{0, 10, 100, 180});

  // No frame has run yet, so the result can come only from this direct call.
  fitter->ApplySafeArea();

  ExpectNear(rect->anchorMin(), {0.0f, 0.05f});
}

TEST_F(SafeAreaFitterTest, WithoutAParentRectangleNothingChangesAndEachFrameTriesAgain) {
  Screen::SetSafeArea(Rect{0, 10, 100, 180});
  // "Plain" has an ordinary transform, which leaves the fitter no parent rectangle to work in.
  LoadTestScene([this] { Build({}, &GameObject::Create("Plain").transform()); });
  Frames(3);
  ExpectNear(rect->anchorMin(), {0.0f, 0.0f});
  ExpectNear(rect->anchorMax(), {1.0f, 1.0f});

  GameObject& parent = GameObject::Create<RectTransform>("Frame");
  dynamic_cast<RectTransform&>(parent.transform()).SetSizeDelta({100.0f, 200.0f});
  rect->SetParent(&parent.transform(), false);
  // The safe area has not changed since before the load. This frame fits only if the three failed
  // attempts did not mark that area as done.
  Frames(1);

  ExpectNear(rect->anchorMin(), {0.0f, 0.05f});
  ExpectNear(rect->anchorMax(), {1.0f, 0.95f});
}

TEST_F(SafeAreaFitterTest, AScreenWithoutAreaKeepsTheFitAndTheNextScreenFitsAgain) {
  Screen::SetSafeArea(Rect{0, 10, 100, 180});
  LoadScene({});
  Frames(1);

  // Minimised: the window has no pixels, and the safe area shrinks with it.
  Screen::SetSize(0, 0);
  Screen::SetSafeArea(Rect{0, 0, 0, 0});
  Frames(2);
  // A direct request must also leave the panel alone: with a screen size of zero there is no
  // fraction to compute.
  fitter->ApplySafeArea();

  ExpectNear(rect->anchorMin(), {0.0f, 0.05f});
  ExpectNear(rect->anchorMax(), {1.0f, 0.95f});

  Screen::SetSize(100, 200);
  Screen::SetSafeArea(Rect{0, 20, 100, 160});
  Frames(1);

  ExpectNear(rect->anchorMin(), {0.0f, 0.1f});
  ExpectNear(rect->anchorMax(), {1.0f, 0.9f});
}

}  // namespace
