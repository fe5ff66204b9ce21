#include "Scenes.h"
#include "platform/audio/AudioSystem.h"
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
  // Every save reached the disk as it was made. Closing the audio device would wait for it to
  // drain; instead the sound halts here, before the window and the scene are torn down, and
  // the exit ends the device. Hence no SDL_Quit, which would close it too: each subsystem is
  // quit by its owner.
  engine.System<engine::AudioSystem>().LeaveOpenForExit();
  engine.System<engine::Window>().Close();
  return 0;
}
