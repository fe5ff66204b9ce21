#include <SDL.h>

#include "Scenes.h"
#include "platform/core/Engine.h"
#include "platform/render/Window.h"

int main(int /*argc*/, char* /*argv*/[]) {
  engine::Engine engine({.appName = "wordwheel", .dataDirectory = {}});
  if (!engine.System<engine::Window>().Open({.title = "Word Wheel"})) {
    return 1;
  }
  RegisterScenes(engine);
  if (!engine.LoadScene("Main")) {
    return 1;
  }
  engine.Run();
  engine.System<engine::Window>().Close();
  SDL_Quit();
  return 0;
}
