#pragma once

#include "platform/render/Camera.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

// Sizes the orthographic camera on its object, at creation and in every frame, so that the view
// shows no more than `sceneWidth` across and `sceneHeight` up and down: the scene's rectangle
// of that size always covers the screen, whatever its shape.
class CameraController : public engine::Component {
 public:
  // The widest stretch of the scene, in world units, that the view may show.
  float sceneWidth = 6.0f;
  // The tallest stretch of the scene, in world units, that the view may show.
  float sceneHeight = 4.0f;

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void SetCameraSize();

  engine::Ref<engine::Camera> camera;
  float orthographicSize = 0.0f;  // the size last given to the camera
};
