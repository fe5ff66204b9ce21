#pragma once

#include <optional>

#include "platform/device/Application.h"
#include "platform/core/Rect.h"

namespace engine {

// What Application and Screen report, held per engine so each test starts from defaults.
struct ApplicationState {
  int targetFrameRate = -1;
  RuntimePlatform platform = RuntimePlatform::Desktop;
  Application::LinkOpener linkOpener;
  int screenWidth = 540;
  int screenHeight = 960;
  std::optional<Rect> safeArea;
};

}  // namespace engine
