/*
 * Sets up a test scene's viewpoint on an object of its own; a size of 5 gives a view ten units
 * high.
 */
#include "support/TestCamera.h"

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"

engine::Camera& TestCamera::Make(float orthographicSize) {
  engine::GameObject& object = engine::GameObject::Create("Main Camera");
  object.transform().SetPosition({0, 0, -10});
  auto& camera = object.AddComponent<engine::Camera>();
  camera.SetOrthographicSize(orthographicSize);
  return camera;
}
