#include "platform/device/Screen.h"

#include "platform/core/Engine.h"

namespace engine {

int Screen::width() {
  return Engine::Current().App().screenWidth;
}
int Screen::height() {
  return Engine::Current().App().screenHeight;
}

void Screen::SetSize(int width, int height) {
  Engine::Current().App().screenWidth = width;
  Engine::Current().App().screenHeight = height;
}

Rect Screen::safeArea() {
  const ApplicationState& app = Engine::Current().App();
  if (app.safeArea) {
    return *app.safeArea;
  }
  return {0.0f, 0.0f, static_cast<float>(app.screenWidth), static_cast<float>(app.screenHeight)};
}

void Screen::SetSafeArea(std::optional<Rect> area) {
  Engine::Current().App().safeArea = area;
}

}  // namespace engine
