/*
 * Checks that CameraController fits the camera to the screen so that the view never exceeds the
 * scene's width or height. Each test sets the screen size, loads a scene with one camera object
 * and reads the orthographic size, which is half the height of the view.
 */
#include "Common/CameraController.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/render/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/device/Screen.h"
#include "support/EngineFixture.h"

using engine::Camera;
using engine::Ref;
using engine::Screen;

namespace {

struct SizeCase {
  // Becomes part of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  std::string name;
  int screenWidth;
  int screenHeight;
  float sceneWidth;
  float sceneHeight;
  float size;
};

class CameraControllerTest : public EngineFixture {
 protected:
  // The camera object of the scene, with a controller whose fields the scene sets.
  void LoadScene(float sceneWidth = 6.0f, float sceneHeight = 4.0f) {
    LoadTestScene([this, sceneWidth, sceneHeight] {
      engine::GameObject& object = engine::GameObject::Create("Main Camera");
      camera = object.AddComponent<Camera>();
      auto& controller = object.AddComponent<CameraController>();
      controller.sceneWidth = sceneWidth;
      controller.sceneHeight = sceneHeight;
    });
  }

  Ref<Camera> camera;
};

class CameraControllerSizeTest : public CameraControllerTest,
                                 public ::testing::WithParamInterface<SizeCase> {};

TEST_P(CameraControllerSizeTest, TheViewShowsNoMoreThanTheScenesWidthAndHeight) {
  const SizeCase& c = GetParam();
  // Set before the scene is loaded, since the test runs no frame of its own afterwards.
  Screen::SetSize(c.screenWidth, c.screenHeight);

  LoadScene(c.sceneWidth, c.sceneHeight);

  EXPECT_FLOAT_EQ(camera->orthographicSize(), c.size);
}

// The expected size is the smaller of half the scene height and half the scene width divided by
// the screen's aspect. For 2160 x 1080 that is min(4 / 2, 6 / 2 / 2) = 1.5; for the last case it
// is min(30 / 2, 10 / 2 / 1) = 5.
INSTANTIATE_TEST_SUITE_P(Screens, CameraControllerSizeTest,
                         ::testing::Values(SizeCase{"TwiceAsHighAsWide", 1080, 2160, 6, 4, 2.0f},
                                           SizeCase{"TwiceAsWideAsHigh", 2160, 1080, 6, 4, 1.5f},
                                           SizeCase{"ExactlyTheScenesShape", 600, 400, 6, 4, 2.0f},
                                           SizeCase{"TallPhone", 1080, 1920, 6, 4, 2.0f},
                                           SizeCase{"SceneOfItsOwn", 1000, 1000, 10, 30, 5.0f}),
                         [](const auto& info) { return info.param.name; });

TEST_F(CameraControllerTest, TheSizeIsSetAtCreationAndFollowsTheScreenEveryFrame) {
  Screen::SetSize(1080, 2160);
  LoadScene();
  ASSERT_FLOAT_EQ(camera->orthographicSize(), 2.0f);

  Screen::SetSize(2160, 1080);
  Frames(1);
  EXPECT_FLOAT_EQ(camera->orthographicSize(), 1.5f);

  // The screen stays the same here, so the return to 1.5 shows that the size is set again each
  // frame and not only when the screen changes.
  camera->SetOrthographicSize(9.0f);
  Frames(1);
  EXPECT_FLOAT_EQ(camera->orthographicSize(), 1.5f);
}

}  // namespace
