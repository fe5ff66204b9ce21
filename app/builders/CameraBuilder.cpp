#include "builders/CameraBuilder.h"

#include "Common/CameraController.h"
#include "SceneStyle.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"

CameraBuilder::Parts CameraBuilder::Build() {
  engine::GameObject& object = engine::GameObject::Create("Main Camera");
  object.transform().SetPosition({0.0f, 0.0f, -10.0f});
  auto& camera = object.AddComponent<engine::Camera>();
  camera.SetBackgroundColor(style::kSky);
  auto& fit = object.AddComponent<CameraController>();
  // The view is always as high as the canvas's reference height, so the board's world objects
  // line up with the UI in every window at least as wide as a phone (6 units wide there); the
  // width only has to be more than any window shows.
  fit.sceneWidth = 32.0f;
  fit.sceneHeight = 1920.0f / style::kCanvasUnitsPerWorldUnit;
  return {.camera = camera};
}
