/*
 * Checks that the UiKit helpers build objects with the right parent, placement and components. A
 * table of places covers the rectangle arithmetic against a 200 x 100 parent, and the remaining
 * tests look at images, labels, buttons, layout groups and canvases. The objects are inspected
 * directly after they are made, without running a frame; the layout test asks for its rebuild
 * explicitly.
 */
#include "platform/ui/UiKit.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutRebuilder.h"
#include "support/EngineFixture.h"

using engine::Alignment;
using engine::Color;
using engine::GameObject;
using engine::Rect;
using engine::RectTransform;
using engine::UiKit;
using engine::UiPlace;
using engine::Vector2;

namespace {

// A UI rectangle of 200 x 100 at the root, its centre at the origin.
RectTransform& MakeParent() {
  auto& parent =
      dynamic_cast<RectTransform&>(GameObject::Create<RectTransform>("Parent").transform());
  parent.SetSizeDelta({200, 100});
  return parent;
}

struct PlaceCase {
  const char* name;
  UiPlace place;
  // Measured from the rectangle's own pivot, whereas the local position below is measured from the
  // parent's.
  Rect expectedRect;
  Vector2 expectedLocalPosition;
};

// A positive Fill margin reaches beyond the parent: 5 on every side turns 200 x 100 into 210 x
// 110. TopRightCorner moves the anchors but keeps the centre pivot, so its position is (100 - 20,
// 50 - 10) = (80, 40) and its rect still starts at (-20, -10).
const PlaceCase kPlaces[] = {
    {"Default", {}, {-50, -50, 100, 100}, {0, 0}},
    {"Centred", {.position = {10, -5}, .size = {40, 20}}, {-20, -10, 40, 20}, {10, -5}},
    {"FilledWithMargin", UiPlace::Fill(5), {-105, -55, 210, 110}, {0, 0}},
    {"TopRightCorner",
     {.anchors = UiPlace::Anchors::TopRight(), .position = {-20, -10}, .size = {40, 20}},
     {-20, -10, 40, 20},
     {80, 40}},
    {"LeftPivot",
     {.pivot = {0, 0.5f}, .position = {30, 0}, .size = {40, 20}},
     {0, -10, 40, 20},
     {30, 0}},
};

class UiKitPlaceTest : public EngineFixture, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(UiKitPlaceTest, PlacesTheRectangleInItsParent) {
  const PlaceCase& c = GetParam();
  RectTransform& parent = MakeParent();

  RectTransform& rect = UiKit::MakeRect(parent, "Child", c.place);

  EXPECT_EQ(rect.gameObject().name(), "Child");
  EXPECT_EQ(rect.gameObject().parent(), &parent.gameObject());
  EXPECT_EQ(rect.rect(), c.expectedRect);
  EXPECT_EQ(Vector2(rect.localPosition().x, rect.localPosition().y), c.expectedLocalPosition);
}

INSTANTIATE_TEST_SUITE_P(Cases, UiKitPlaceTest, ::testing::ValuesIn(kPlaces),
                         [](const auto& info) { return std::string(info.param.name); });

using UiKitTest = EngineFixture;

TEST_F(UiKitTest, ImagesAndLabelsTakeWhatTheyShowAndLeaveTheRestAtTheComponentsDefaults) {
  RectTransform& parent = MakeParent();

  engine::Image& image =
      UiKit::MakeImage(parent, "Bar", {}, {.color = Color::Black(), .raycastTarget = false});
  engine::Label& label =
      UiKit::MakeLabel(parent, "Title", {},
                       {.text = "Settings", .fontSize = 76, .alignment = Alignment::MiddleLeft});

  EXPECT_EQ(image.color, Color::Black());
  EXPECT_FALSE(image.raycastTarget);
  EXPECT_EQ(image.type, engine::Image::Type::Simple);
  // A bare component supplies the expected values for what the call left out, so the test keeps
  // holding if the colour or boldness defaults change.
  const engine::Label defaults;
  EXPECT_EQ(label.text, "Settings");
  EXPECT_EQ(label.fontSize, 76);
  EXPECT_EQ(label.alignment, Alignment::MiddleLeft);
  EXPECT_EQ(label.color, defaults.color);
  EXPECT_EQ(label.bold, defaults.bold);
  EXPECT_TRUE(label.raycastTarget);
}

TEST_F(UiKitTest, AButtonShowsItsPressedLookOnItsOwnImage) {
  engine::Button& button =
      UiKit::MakeButton(MakeParent(), "Play", {}, {.color = Color::Hex(0xF5A623)});

  const auto* image = button.gameObject().GetComponent<engine::Image>();
  // Fatal, because the image is dereferenced below.
  ASSERT_NE(image, nullptr);
  // Compares addresses: the button must tint the very image on its own object, not another one
  // with the same look.
  EXPECT_EQ(button.targetGraphic.Get(), image);
  EXPECT_EQ(image->color, Color::Hex(0xF5A623));
}

TEST_F(UiKitTest, AGroupLinesUpWhatIsMadeUnderIt) {
  auto& row = UiKit::MakeGroup<engine::HorizontalLayoutGroup>(
      MakeParent(), "Row", {.anchors = UiPlace::Anchors::Stretch(), .size = {0, 0}});
  row.spacing = 10;
  // The two children and the gap take 90 of 200 units; forced expansion could spread the remaining
  // 110 and change the distance checked below.
  row.childForceExpandWidth = false;
  RectTransform& first = UiKit::MakeRect(row.transform(), "A", {.size = {40, 20}});
  RectTransform& second = UiKit::MakeRect(row.transform(), "B", {.size = {40, 20}});

  // Comes after the spacing is set and both children exist, since the rebuild works from what is
  // there at that moment.
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(
      dynamic_cast<RectTransform&>(row.transform()));

  // One width of 40 plus the spacing of 10. Taking the difference keeps the check independent of
  // where the row begins.
  EXPECT_FLOAT_EQ(second.localPosition().x - first.localPosition().x, 50);
}

TEST_F(UiKitTest, ACanvasStandsInFrontOfTheCameraItIsGiven) {
  auto& camera = GameObject::Create("Other Camera").AddComponent<engine::Camera>();

  // The camera is passed by pointer; the canvas must refer to this same camera, and it stands at
  // the root instead of under the camera.
  engine::Canvas& canvas = UiKit::MakeCanvas("Popups", &camera);

  EXPECT_EQ(canvas.gameObject().name(), "Popups");
  EXPECT_EQ(canvas.gameObject().parent(), nullptr);
  EXPECT_EQ(canvas.worldCamera(), &camera);
}

}  // namespace
