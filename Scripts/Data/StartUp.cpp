/*
 * Loads the saved state first, then asks the engine for 120 frames per second.
 */
#include "Data/StartUp.h"

#include "Data/SessionPref.h"
#include "platform/device/Application.h"

namespace {

constexpr int kTargetFrameRate = 120;

}  // namespace

void StartUp::OnCreate() {
  SessionPref::ReadData();
  engine::Application::SetTargetFrameRate(kTargetFrameRate);
}
