#include "Scenes.h"

#include "MainScene.h"
#include "platform/Engine.h"

void RegisterScenes(engine::Engine& engine) {
  engine.RegisterScene("Main", BuildMainScene);
}
