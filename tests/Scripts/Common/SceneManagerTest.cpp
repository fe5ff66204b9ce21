/*
 * Calls LoadSceneAgain on a SceneManager and checks the order of what follows: ResetGame is posted
 * at once, and the scene is replaced at the end of the next or current frame. Small helper
 * components and the scene builder write log lines, so the order can be read from the log. Weak
 * references tell whether the old copy still exists.
 */
#include "Common/SceneManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <any>
#include <vector>

#include "Common/EventDispatcher.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "support/EventBusFixture.h"

using ::testing::ElementsAre;

// Marks the copy of the scene it belongs to, and says when that copy goes.
class SceneCopyMarker : public engine::Component {
 protected:
  void OnDestroy() override { engine::Log::Info("old scene destroyed"); }
};

// Restarts the game from its first per-frame step, as a bound control would during a frame.
class RestartOnFirstUpdate : public engine::Component {
 protected:
  void OnUpdate() override {
    // Limits this component to one request, however many updates it gets.
    if (!done_) {
      done_ = true;
      gameObject().GetComponent<SceneManager>()->LoadSceneAgain();
    }
  }

 private:
  bool done_ = false;
};

namespace {

class SceneManagerTest : public EventBusFixture {
 protected:
  void LoadScene(bool restartFromUpdate) {
    LoadTestScene([this, restartFromUpdate] {
      engine::GameObject& manager = engine::GameObject::Create("SceneManager");
      manager.AddComponent<SceneManager>();
      // Only the first build gets the restarting component; otherwise every new copy would ask for
      // another reload. The count moves only when restartFromUpdate is true, because && stops
      // early.
      if (restartFromUpdate && ++builds == 1) {
        manager.AddComponent<RestartOnFirstUpdate>();
      }
      engine::GameObject::Create("Marker").AddComponent<SceneCopyMarker>();
      engine::Log::Info("scene built");
    });
    // Drops the first build's "scene built", so the tests see only lines caused by the reload.
    log.Clear();
  }

  engine::Ref<SceneCopyMarker> Marker() {
    engine::GameObject* marker = scene().FindObject("Marker");
    return marker != nullptr ? marker->GetComponent<SceneCopyMarker>() : nullptr;
  }

  int builds = 0;
};

TEST_F(SceneManagerTest, PostsResetGameWhileTheOldSceneIsStillInPlace) {
  LoadScene(false);
  // Follows this one object: it turns false once the old copy is destroyed, even though a new
  // "Marker" then exists.
  const engine::Ref<SceneCopyMarker> old = Marker();
  std::vector<bool> oldAliveWhenPosted;
  EventDispatcher::RegisterListener(EventID::ResetGame,
                                    EventDispatcher::Listener::Of("probe", [&](const std::any&) {
                                      oldAliveWhenPosted.push_back(static_cast<bool>(old));
                                    }));

  scene().FindObject("SceneManager")->GetComponent<SceneManager>()->LoadSceneAgain();

  EXPECT_THAT(oldAliveWhenPosted, ElementsAre(true));
  EXPECT_TRUE(old);
  EXPECT_THAT(log.Texts(), ElementsAre("post event ResetGame with param: null"));

  Frames(1);

  EXPECT_FALSE(old);
  EXPECT_TRUE(Marker());
  EXPECT_EQ(engine().ActiveSceneName(), "Test");
  EXPECT_THAT(log.Texts(), ElementsAre("post event ResetGame with param: null",
                                       "old scene destroyed", "scene built"));
}

TEST_F(SceneManagerTest, ReloadAskedForDuringAFrameHappensAtTheEndOfThatFrame) {
  LoadScene(true);
  const engine::Ref<SceneCopyMarker> old = Marker();

  Frames(1);

  EXPECT_FALSE(old);
  EXPECT_TRUE(Marker());
  EXPECT_THAT(log.Texts(), ElementsAre("post event ResetGame with param: null",
                                       "old scene destroyed", "scene built"));

  // Further frames must not bring a third build.
  Frames(3);
  EXPECT_EQ(builds, 2);
}

}  // namespace
