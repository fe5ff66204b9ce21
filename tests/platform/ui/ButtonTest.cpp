/*
 * Drives buttons with injected pointer input and records which listeners ran. The fixture puts one
 * button named "Play" on a canvas and appends a name to a shared list on each click, so the list
 * shows both who was clicked and in what order. Tests then cover, disable or hide something and
 * click the same pixel again. Input only takes effect when a frame runs, which is why presses,
 * moves and releases are followed by a frame.
 */
#include "platform/ui/Button.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/input/Input.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/device/Screen.h"
#include "platform/ui/UiKit.h"
#include "support/EngineFixture.h"
#include "support/TestCamera.h"

using engine::Button;
using engine::CanvasGroup;
using engine::Input;
using engine::UiKit;
using engine::Vector2;

namespace {

class ButtonTest : public EngineFixture {
 protected:
  // The button's centre lies 200 canvas units below the middle. At half a pixel per unit that is
  // screen pixel (270, 380), and the 300 by 120 button covers 150 by 60 pixels around it.
  // GoogleTest builds a new fixture for each test, so the click list starts empty.
  ButtonTest() {
    engine::Screen::SetSize(540, 960);
    LoadTestScene([] {});
    camera = &TestCamera::Make();
    canvas = &UiKit::MakeCanvas("Canvas");
    button = &UiKit::MakeButton(canvas->transform(), "Play",
                                {.position = {0, -200}, .size = {300, 120}});
    button->onClick.AddListener([this] { clicks.push_back("Play"); });
    Frames(1);
  }

  // The screen pixel under a world point.
  Vector2 ScreenOf(engine::Component& component) {
    return camera->WorldToScreenPoint(component.transform().position()).xy();
  }

  // Press and release get a frame each, so that the press is handled as a state of its own before
  // the release turns it into a click.
  void ClickAt(Vector2 screen) {
    Input::InjectPress(screen);
    Frames(1);
    Input::InjectRelease(screen);
    Frames(1);
  }

  engine::Camera* camera = nullptr;
  engine::Canvas* canvas = nullptr;
  Button* button = nullptr;
  std::vector<std::string> clicks;
};

TEST_F(ButtonTest, APressAndReleaseOnTheButtonClicksIt) {
  ClickAt(ScreenOf(*button));
  EXPECT_EQ(clicks, std::vector<std::string>{"Play"});
}

// The persistent listener is added after the fixture's own one and still runs first, so the kind
// of listener decides the order and not the time of adding.
TEST_F(ButtonTest, SceneBoundListenersRunBeforeRunTimeOnes) {
  button->onClick.AddPersistent([this] { clicks.push_back("scene"); });
  ClickAt(ScreenOf(*button));
  EXPECT_EQ(clicks, (std::vector<std::string>{"scene", "Play"}));
}

// A click needs both halves on the button. Pixel (10, 10) is near the lower-left corner, far
// outside the button's area.
TEST_F(ButtonTest, AReleaseAwayFromTheButtonDoesNotClick) {
  Input::InjectPress(ScreenOf(*button));
  Frames(1);
  Input::InjectRelease({10, 10});
  Frames(1);
  EXPECT_TRUE(clicks.empty());
}

// The label is a child lying over the button's centre, so the pointer meets it first; the click
// still has to arrive at the button, and just once.
TEST_F(ButtonTest, TheLabelOnAButtonPassesTheClickToIt) {
  UiKit::MakeLabel(button->transform(), "Caption", {.size = {200, 60}}, {.text = "Play"});
  ClickAt(ScreenOf(*button));
  EXPECT_EQ(clicks, std::vector<std::string>{"Play"});
}

// The panel is as large as the whole canvas and is added after the button, so it lies on top and
// takes the pointer.
TEST_F(ButtonTest, AButtonUnderABlockingPanelTakesNoClick) {
  engine::Image& panel = UiKit::MakeImage(canvas->transform(), "Popup", {.size = {1080, 1920}});
  panel.gameObject().AddComponent<CanvasGroup>();
  ClickAt(ScreenOf(*button));
  EXPECT_TRUE(clicks.empty());
}

TEST_F(ButtonTest, APanelWhoseGroupLetsRaysThroughDoesNotBlock) {
  engine::Image& panel = UiKit::MakeImage(canvas->transform(), "Popup", {.size = {1080, 1920}});
  panel.gameObject().AddComponent<CanvasGroup>().blocksRaycasts = false;
  ClickAt(ScreenOf(*button));
  EXPECT_EQ(clicks, std::vector<std::string>{"Play"});
}

TEST_F(ButtonTest, APictureThatIsNoRaycastTargetDoesNotBlock) {
  UiKit::MakeImage(canvas->transform(), "Shade", {.size = {1080, 1920}}).raycastTarget = false;
  ClickAt(ScreenOf(*button));
  EXPECT_EQ(clicks, std::vector<std::string>{"Play"});
}

// The first click passes the disabled shade and counts. The second finds the button's own image
// disabled, leaving nothing to hit, so the list still holds a single entry.
TEST_F(ButtonTest, ASwitchedOffPictureNeitherBlocksNorTakesClicks) {
  UiKit::MakeImage(canvas->transform(), "Shade", {.size = {1080, 1920}}).SetEnabled(false);
  ClickAt(ScreenOf(*button));
  button->gameObject().GetComponent<engine::Image>()->SetEnabled(false);
  ClickAt(ScreenOf(*button));
  EXPECT_EQ(clicks, std::vector<std::string>{"Play"});
}

// Both buttons share a centre, so the click point lies on each of them. The later sibling wins,
// and the one beneath must not hear the click as well.
TEST_F(ButtonTest, OnlyTheTopmostOfTwoOverlappingButtonsIsClicked) {
  Button& top =
      UiKit::MakeButton(canvas->transform(), "Top", {.position = {0, -200}, .size = {100, 100}});
  top.onClick.AddListener([this] { clicks.push_back("Top"); });
  ClickAt(ScreenOf(*button));
  EXPECT_EQ(clicks, std::vector<std::string>{"Top"});
}

TEST_F(ButtonTest, ANonInteractableButtonTakesNoClick) {
  button->interactable = false;
  ClickAt(ScreenOf(*button));
  EXPECT_TRUE(clicks.empty());
  EXPECT_FALSE(button->IsInteractable());
}

// The group sits on the canvas and the button's own flag is left alone, so the block has to be
// inherited from above.
TEST_F(ButtonTest, AGroupThatIsNotInteractableDisablesItsButtons) {
  canvas->gameObject().AddComponent<CanvasGroup>().interactable = false;
  ClickAt(ScreenOf(*button));
  EXPECT_TRUE(clicks.empty());
}

TEST_F(ButtonTest, AnInactiveButtonTakesNoClick) {
  button->gameObject().SetActive(false);
  ClickAt(ScreenOf(*button));
  EXPECT_TRUE(clicks.empty());
}

// Persistent listeners run first, so the exception comes before the fixture's listener is reached
// and the click list stays empty.
TEST_F(ButtonTest, AThrowingListenerIsLoggedAndTheFrameGoesOn) {
  button->onClick.AddPersistent([] { throw std::runtime_error("boom"); });
  ClickAt(ScreenOf(*button));
  EXPECT_TRUE(log.Contains("click handler of Button on 'Play' failed: boom"));
  // The failure ends that click; the frames and other buttons go on.
  EXPECT_TRUE(clicks.empty());
  Button& other =
      UiKit::MakeButton(canvas->transform(), "Other", {.position = {0, 300}, .size = {100, 100}});
  other.onClick.AddListener([this] { clicks.push_back("Other"); });
  Frames(1);
  ClickAt(ScreenOf(other));
  EXPECT_EQ(clicks, std::vector<std::string>{"Other"});
}

// The press darkens a separate tint and does not overwrite the image's own colour, which must
// still be white after the release.
TEST_F(ButtonTest, IsTintedDarkerWhilePressed) {
  auto* image = button->gameObject().GetComponent<engine::Image>();
  Input::InjectPress(ScreenOf(*button));
  Frames(1);
  EXPECT_TRUE(button->isPressed());
  EXPECT_LT(image->tint().r, 1.0f);
  Input::InjectRelease(ScreenOf(*button));
  Frames(1);
  EXPECT_EQ(image->tint(), engine::Color::White());
  EXPECT_EQ(image->color, engine::Color::White());
}

// The canvas covers the whole screen, yet pixel (5, 950) near the upper-left corner does not count
// as UI, because only a raycast target there would.
TEST_F(ButtonTest, ThePointerIsOverTheUiOnlyAboveATarget) {
  Input::InjectMove(ScreenOf(*button));
  Frames(1);
  EXPECT_TRUE(engine::EventSystem::IsPointerOverUI());
  Input::InjectMove({5, 950});
  Frames(1);
  EXPECT_FALSE(engine::EventSystem::IsPointerOverUI());
}

}  // namespace
