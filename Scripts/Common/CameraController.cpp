/*
 * Refits an orthographic camera every frame, so a resized or rotated screen is followed.
 */
#include "Common/CameraController.h"

#include "platform/core/GameObject.h"
#include "platform/device/Screen.h"

void CameraController::OnCreate() {
  camera = gameObject().GetComponent<engine::Camera>();
  SetCameraSize();
}

void CameraController::OnUpdate() {
  SetCameraSize();
}

void CameraController::SetCameraSize() {
  const auto width = static_cast<float>(engine::Screen::width());
  const auto height = static_cast<float>(engine::Screen::height());
  // Half the height that shows exactly sceneWidth across, and half of sceneHeight.
  const float a = sceneWidth * height / width * 0.5f;
  const float b = sceneHeight * 0.5f;
  // The smaller half-height wins: with 6 by 4 units, 1920x1080 gives 1.6875 against 2, and
  // 1000x1000 gives 3 against 2.
  orthographicSize = a < b ? a : b;
  camera->SetOrthographicSize(orthographicSize);
}
