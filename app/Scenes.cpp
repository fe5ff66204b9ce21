/*
 * Ties the scene name "Main" to BuildMainScene, the function that builds it.
 */
#include "Scenes.h"

#include "MainScene.h"
#include "platform/core/Engine.h"

void RegisterScenes(engine::Engine& engine) {
  engine.RegisterScene("Main", BuildMainScene);
}
