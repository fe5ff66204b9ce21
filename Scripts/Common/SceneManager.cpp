/*
 * Requests a reload of the running scene by name, then announces the reset.
 */
#include "Common/SceneManager.h"

#include "Common/EventDispatcher.h"
#include "platform/core/Engine.h"

void SceneManager::LoadSceneAgain() {
  engine::Engine& engine = engine::Engine::Current();
  engine.LoadScene(engine.ActiveSceneName());
  EventDispatcher::PostEvent(EventID::ResetGame);
}
