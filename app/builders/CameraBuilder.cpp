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
  // Portrait: the view is 6 units wide on a phone shape and never more than 12 high.
  fit.sceneWidth = 6.0f;
  fit.sceneHeight = 12.0f;
  return {.camera = camera};
}
