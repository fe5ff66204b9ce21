/*
 * Settles which of several overlapping things gets a click when canvases and world colliders share
 * the screen's centre. Helpers stack buttons and nodes there at chosen sorting orders, and a click
 * at the centre records the name of the button that received it. The higher order wins, whether it
 * belongs to a canvas or to a sprite in the world. A winning collider keeps the click from the UI
 * even though it has no listener of its own.
 */
#include "platform/ui/EventSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiKit.h"
#include "support/EngineFixture.h"
#include "support/TestCamera.h"

using engine::Button;
using engine::Canvas;
using engine::CircleCollider2D;
using engine::EventSystem;
using engine::GameObject;
using engine::Input;
using engine::UiKit;
using engine::Vector2;

namespace {

// The pointer follows the drawing order: a 540 x 960 screen, its centre on the world's origin.
class EventSystemTest : public EngineFixture {
 protected:
  EventSystemTest() {
    engine::Screen::SetSize(540, 960);
    LoadTestScene([] {});
    TestCamera::Make(4.0f);
  }

  // A canvas at `order` with a button of its name over the screen's centre.
  Button& ButtonOnCanvas(const std::string& name, int order) {
    Canvas& canvas = UiKit::MakeCanvas(name + "Canvas");
    canvas.SetSortingOrder(order);
    Button& button = UiKit::MakeButton(canvas.transform(), name, {.size = {200, 200}});
    // The name is captured by copy because the listener outlives this call, and the reference may
    // point to a temporary string.
    button.onClick.AddListener([this, name] { clicks.push_back(name); });
    return button;
  }

  // A letter node of the world at the screen's centre: a sprite at `order` and its hit area.
  CircleCollider2D& Node(int order) {
    GameObject& node = GameObject::Create("Node");
    node.AddComponent<engine::SpriteRenderer>().SetSortingOrder(order);
    return node.AddComponent<CircleCollider2D>();
  }

  // The press and the release are each given a frame, so both are handled in turn.
  void ClickAtCentre() {
    Input::InjectPress(kCentre);
    Frames(1);
    Input::InjectRelease(kCentre);
    Frames(1);
  }

  static constexpr Vector2 kCentre{270, 480};
  std::vector<std::string> clicks;
};

// The front canvas is made first, so creation order alone would favour the other one. Only the
// sorting order can give this result.
TEST_F(EventSystemTest, TheCanvasDrawnOnTopTakesTheClickWhateverItsPlaceInTheHierarchy) {
  ButtonOnCanvas("Front", 5);
  ButtonOnCanvas("Back", -5);
  ClickAtCentre();
  EXPECT_EQ(clicks, std::vector<std::string>{"Front"});
}

TEST_F(EventSystemTest, EqualOrdersLeaveTheClickToTheLaterCanvas) {
  ButtonOnCanvas("First", 0);
  ButtonOnCanvas("Second", 0);
  ClickAtCentre();
  EXPECT_EQ(clicks, std::vector<std::string>{"Second"});
}

// The raycast returns the button's graphic, the part that is hit, while the click ends up at the
// button on the same object.
TEST_F(EventSystemTest, AClickOnACanvasDrawnOverAWorldColliderReachesTheButton) {
  CircleCollider2D& node = Node(0);
  Button& button = ButtonOnCanvas("Hint", 10);
  EXPECT_EQ(EventSystem::RaycastScreen(kCentre),
            button.gameObject().GetComponent<engine::Graphic>());
  ClickAtCentre();
  EXPECT_EQ(clicks, std::vector<std::string>{"Hint"});
  // The world's own query still finds the collider beneath.
  EXPECT_EQ(engine::Physics2D::OverlapPoint({0, 0}), &node);
}

// The button lies under the pointer as well, but the collider at order 0 is drawn over its canvas
// at -10. The pointer therefore does not count as being over the UI.
TEST_F(EventSystemTest, AWorldColliderDrawnOverACanvasKeepsTheClickFromIt) {
  ButtonOnCanvas("Background", -10);
  CircleCollider2D& node = Node(0);
  EXPECT_EQ(EventSystem::RaycastScreen(kCentre), &node);
  ClickAtCentre();
  EXPECT_TRUE(clicks.empty());
  Input::InjectMove(kCentre);
  Frames(1);
  EXPECT_FALSE(EventSystem::IsPointerOverUI());
}

// Only the collider is switched off. The sprite at order 0 still lies above the canvas, which
// shows that a sprite without an active collider does not hold back a click.
TEST_F(EventSystemTest, ASwitchedOffColliderLetsTheClickThrough) {
  ButtonOnCanvas("Background", -10);
  Node(0).SetEnabled(false);
  ClickAtCentre();
  EXPECT_EQ(clicks, std::vector<std::string>{"Background"});
}

}  // namespace
