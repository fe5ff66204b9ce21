/*
 * Checks an orthographic camera against numbers worked out by hand: its conversions between pixels
 * and world points, the choice of the main camera and the rectangle it shows. The tests get their
 * cameras from one helper, and those whose numbers depend on the window's shape set the screen
 * size first. The conversion test feeds its world point back to the camera, so the two directions
 * have to agree.
 */
#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/device/Screen.h"
#include "support/EngineFixture.h"

namespace {

using engine::Camera;
using engine::GameObject;
using engine::Screen;
using engine::Vector3;

class CameraTest : public EngineFixture {
 protected:
  // `size` is half the height of the view, so 4 shows 8 world units from bottom to top.
  Camera& MakeCamera(Vector3 position, float size) {
    GameObject& object = GameObject::Create("Main Camera");
    object.transform().SetPosition(position);
    Camera& camera = object.AddComponent<Camera>();
    camera.SetOrthographicSize(size);
    return camera;
  }
};

struct ScreenCase {
  int width;
  int height;
  Vector3 screen;
  Vector3 world;
};

class CameraScreenTest : public CameraTest, public ::testing::WithParamInterface<ScreenCase> {};

// A camera of size 4 at (1, 2, -10): the view is 8 units high on both window shapes.
TEST_P(CameraScreenTest, ConvertsScreenToWorldAndBack) {
  const ScreenCase& c = GetParam();
  Screen::SetSize(c.width, c.height);
  Camera& camera = MakeCamera({1.0f, 2.0f, -10.0f}, 4.0f);

  // Pixels count from the bottom left. Pixel (390, 240) of 540x960 is (120, -240) from the centre,
  // at 120 pixels per unit (1, -2) from the camera, hence (2, 0).
  const Vector3 world = camera.ScreenToWorldPoint(c.screen);
  EXPECT_NEAR(world.x, c.world.x, 1e-4f);
  EXPECT_NEAR(world.y, c.world.y, 1e-4f);
  // Screen z is the distance from the camera, so 10 lands at world z 0.
  EXPECT_NEAR(world.z, -10.0f + c.screen.z, 1e-4f);

  const Vector3 back = camera.WorldToScreenPoint(world);
  EXPECT_NEAR(back.x, c.screen.x, 1e-2f);
  EXPECT_NEAR(back.y, c.screen.y, 1e-2f);
  EXPECT_NEAR(back.z, c.screen.z, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(WindowShapes, CameraScreenTest,
                         ::testing::Values(
                             // Portrait 540x960: 120 pixels per unit, the view is 4.5 wide.
                             ScreenCase{540, 960, {270.0f, 480.0f, 0.0f}, {1.0f, 2.0f}},
                             ScreenCase{540, 960, {0.0f, 0.0f, 0.0f}, {-1.25f, -2.0f}},
                             ScreenCase{540, 960, {540.0f, 960.0f, 10.0f}, {3.25f, 6.0f}},
                             ScreenCase{540, 960, {390.0f, 240.0f, 0.0f}, {2.0f, 0.0f}},
                             // Landscape 960x540: 67.5 pixels per unit, the view is 128/9 wide.
                             ScreenCase{960, 540, {480.0f, 270.0f, 0.0f}, {1.0f, 2.0f}},
                             ScreenCase{960, 540, {0.0f, 0.0f, 0.0f}, {1.0f - 64.0f / 9.0f, -2.0f}},
                             ScreenCase{
                                 960, 540, {960.0f, 540.0f, 0.0f}, {1.0f + 64.0f / 9.0f, 6.0f}},
                             ScreenCase{960, 540, {547.5f, 135.0f, 0.0f}, {2.0f, 0.0f}}));

TEST_F(CameraTest, MainIsTheFirstCameraOnAnActiveObject) {
  EXPECT_EQ(Camera::main(), nullptr);
  Camera& first = MakeCamera({}, 5.0f);
  Camera& second = MakeCamera({}, 3.0f);
  EXPECT_EQ(Camera::main(), &first);
  // An inactive object gives up its place, and the next camera made takes over.
  first.gameObject().SetActive(false);
  EXPECT_EQ(Camera::main(), &second);
}

TEST_F(CameraTest, ViewRectFollowsTheScreenShape) {
  Screen::SetSize(960, 540);
  Camera& camera = MakeCamera({0.0f, 0.0f, 0.0f}, 1.5f);
  const engine::Rect view = camera.viewRect();
  // The height is 2 x 1.5 = 3, the width 3 x 960 / 540 = 16/3.
  EXPECT_NEAR(view.width, 16.0f / 3.0f, 1e-4f);
  EXPECT_NEAR(view.height, 3.0f, 1e-4f);
  EXPECT_NEAR(view.Center().x, 0.0f, 1e-4f);
}

}  // namespace
