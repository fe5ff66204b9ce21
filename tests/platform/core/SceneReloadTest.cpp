/*
 * Checks what happens when a scene is loaded again from inside a running frame. Probes write their
 * lifecycle steps into a shared journal, and the tests compare its lines to see the order of
 * events. The request only takes effect at the end of the frame: the old tree is destroyed first,
 * children before parents, and then the build function runs again. Objects marked to be kept stay
 * alive through this with their components. A test must load "Main" once before it arranges a
 * reload, because the reload is asked from the current box's update.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "support/EngineFixture.h"
#include "support/LifecycleProbe.h"

using engine::GameObject;
using engine::LogLevel;
using engine::Object;
using engine::Ref;
using ::testing::ElementsAre;

namespace {

// Says in the journal when the engine tells it that a scene is about to go.
class UnloadWatcher : public engine::EngineSystem {
 public:
  Journal journal;
  void OnSceneUnload() override {
    // The journal stays empty until a test hands one over, so the check lets the system exist
    // without one.
    if (journal) {
      journal->push_back("System.Unload");
    }
  }
};

class KeptMarker : public engine::Component {};

// The scene "Main": a root "Box<n>" with a child "Lid<n>", n counting the builds. The first
// build also makes "Keeper", kept across loads.
class SceneReloadTest : public EngineFixture {
 protected:
  SceneReloadTest() {
    // The function is stored under the name and runs at each load of "Main", so builds_ tells how
    // often the scene was really built.
    engine().RegisterScene("Main", [this] { Build(); });
  }

  void Build() {
    ++builds_;
    LifecycleProbe& box = AddProbe(journal, "Box" + std::to_string(builds_));
    AddProbe(journal, "Lid" + std::to_string(builds_), &box.transform());
    box_ = box;
    // The keeper outlives the reload, so making it in every build would leave two of them after
    // the second.
    if (builds_ == 1) {
      LifecycleProbe& keeper = AddProbe(journal, "Keeper");
      keeper.gameObject().AddComponent<KeptMarker>();
      // Called during the build, so the keeper is already marked before any later load can clear
      // the scene.
      Object::DontDestroyOnLoad(keeper.gameObject());
      keeper_ = keeper;
    }
  }

  // The journal from now on, without the per-frame lines.
  std::vector<std::string> StepsSince(size_t from) const {
    std::vector<std::string> steps;
    for (size_t i = from; i < journal->size(); ++i) {
      const std::string& line = (*journal)[i];
      if (!line.ends_with(".Update")) {
        steps.push_back(line);
      }
    }
    return steps;
  }

  void ReloadDuringNextFrame() {
    // The request comes from the middle of an update. The line "reload asked" is written after
    // LoadScene returns, so its place in the journal shows that nothing was torn down during the
    // call.
    box_->On("Update", [this](LifecycleProbe& self) {
      self.On("Update", nullptr);
      self.Note("reload");
      EXPECT_TRUE(engine().LoadScene("Main"));
      self.Note("reload asked");
    });
  }

  Journal journal = MakeJournal();
  int builds_ = 0;
  Ref<LifecycleProbe> box_;
  Ref<LifecycleProbe> keeper_;
};

TEST_F(SceneReloadTest, OldObjectsAreDestroyedBeforeTheNewOnesAreCreated) {
  engine().System<UnloadWatcher>().journal = journal;
  engine().LoadScene("Main");
  Frames(1);
  Ref<LifecycleProbe> oldBox = box_;
  // Taken after the first frame, so the steps of the first build are left out of the comparison.
  const size_t from = journal->size();

  ReloadDuringNextFrame();
  Frames(1);

  // Both notes come first, then the systems are told, then Lid1 goes before its parent Box1. Only
  // after that is the second tree created, and both its objects exist before either is shown.
  EXPECT_THAT(StepsSince(from),
              ElementsAre("reload", "reload asked", "System.Unload", "Lid1.Hide", "Lid1.Destroy",
                          "Box1.Hide", "Box1.Destroy", "Box2.Create", "Lid2.Create", "Box2.Show",
                          "Lid2.Show"));
  EXPECT_FALSE(oldBox);
  EXPECT_EQ(engine().ActiveSceneName(), "Main");
  EXPECT_THAT(log.Texts(LogLevel::Error), ElementsAre());
}

TEST_F(SceneReloadTest, ObjectsOfTheOldSceneStillRunUntilTheEndOfTheFrame) {
  engine().LoadScene("Main");
  Frames(1);
  const size_t from = journal->size();

  ReloadDuringNextFrame();
  Frames(1);

  std::vector<std::string> frame(journal->begin() + static_cast<long>(from), journal->end());
  // Box1 asks for the reload in its own update, and the lid and the keeper still get theirs in
  // that frame. Box2 is built at its end and has no update yet.
  for (const char* line : {"Box1.Update", "Lid1.Update", "Keeper.Update"}) {
    EXPECT_THAT(frame, ::testing::Contains(line));
  }
  EXPECT_EQ(std::count(frame.begin(), frame.end(), "Box2.Update"), 0);
}

TEST_F(SceneReloadTest, KeptObjectSurvivesWithItsComponentsAndIsFound) {
  engine().LoadScene("Main");
  Frames(1);
  ReloadDuringNextFrame();
  Frames(2);

  ASSERT_TRUE(keeper_);
  EXPECT_NE(keeper_->gameObject().GetComponent<KeptMarker>(), nullptr);
  EXPECT_EQ(scene().FindFirst<KeptMarker>(), keeper_->gameObject().GetComponent<KeptMarker>());
  EXPECT_EQ(scene().FindObject("Keeper"), &keeper_->gameObject());
  EXPECT_EQ(scene().FindObject("Box1"), nullptr);
  EXPECT_NE(scene().FindObject("Box2"), nullptr);
  // The two roots are Keeper and Box2; the lid hangs below the box.
  EXPECT_EQ(scene().roots().size(), 2u);
  // Kept, so neither hidden nor created again, and still updated.
  EXPECT_EQ(std::count(journal->begin(), journal->end(), "Keeper.Create"), 1);
  EXPECT_EQ(std::count(journal->begin(), journal->end(), "Keeper.Hide"), 0);
  // One frame before the reload, the reload frame and one after it: three updates with no gap.
  EXPECT_EQ(std::count(journal->begin(), journal->end(), "Keeper.Update"), 3);
}

TEST_F(SceneReloadTest, KeptChildMovesToTheRootAndKeepsItsWorldPlace) {
  engine().LoadScene("Main");
  // The first load, asked outside a frame, has already built the scene when it returns, so box_
  // can be used without running a frame.
  box_->transform().SetLocalPosition({3, 4, 0});
  GameObject& child = GameObject::Create("Carried", &box_->transform());
  child.transform().SetLocalPosition({1, 1, 0});
  Ref<GameObject> carried = child;

  Object::DontDestroyOnLoad(child);
  ReloadDuringNextFrame();
  Frames(1);

  ASSERT_TRUE(carried);
  EXPECT_EQ(carried->parent(), nullptr);
  // The box is neither turned nor scaled, so the world place is (3, 4, 0) + (1, 1, 0) = (4, 5, 0),
  // and it must stay so when the parent is gone.
  EXPECT_EQ(carried->transform().position(), (engine::Vector3{4, 5, 0}));
}

TEST_F(SceneReloadTest, DestroyAskedWhileTheOldSceneGoesStillHappens) {
  engine().LoadScene("Main");
  Frames(1);
  // The keeper is destroyed from within Box1's destroy step, while the scene is being replaced.
  // The second frame gives that late request time to be carried out, and it must happen exactly
  // once.
  box_->On("Destroy", [this](LifecycleProbe&) { Object::Destroy(keeper_->gameObject()); });

  ReloadDuringNextFrame();
  Frames(2);

  EXPECT_FALSE(keeper_);
  EXPECT_EQ(std::count(journal->begin(), journal->end(), "Keeper.Destroy"), 1);
}

// The journal is taken by value so that the coroutine holds its own handle while suspended. The
// wait comes first, so starting the routine writes nothing.
engine::Routine TickForever(Journal journal) {
  while (true) {
    co_await engine::NextFrame{};
    journal->push_back("tick");
  }
}

TEST_F(SceneReloadTest, RoutinesOfTheOldSceneEnd) {
  engine().LoadScene("Main");
  Ref<LifecycleProbe> oldBox = box_;
  box_->StartRoutine(TickForever(journal));
  ReloadDuringNextFrame();
  Frames(3);

  EXPECT_FALSE(oldBox);
  // The routine ticks once in the reload frame and ends with its box, so the two frames after that
  // add nothing.
  EXPECT_EQ(std::count(journal->begin(), journal->end(), "tick"), 1);
  EXPECT_EQ(engine().Routines().Count(), 0u);
}

TEST_F(SceneReloadTest, UnknownSceneIsRefusedAndLogged) {
  engine().LoadScene("Main");

  EXPECT_FALSE(engine().LoadScene("Nowhere"));
  Frames(1);

  EXPECT_THAT(log.Texts(LogLevel::Error),
              ElementsAre("No scene is registered under the name 'Nowhere'"));
  // The refused name leaves the current scene alone: even after a frame there has been one build.
  EXPECT_EQ(builds_, 1);
}

}  // namespace
