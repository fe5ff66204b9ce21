/*
 * Pins down the order of the component steps: create, show, start, update, hide, destroy and
 * focus. Probes write a line into a shared journal at each step, and scripted stories are compared
 * with the whole journal they must leave, so a missing, extra or swapped step fails. Cases() holds
 * the stories as data, and one parameterised test runs them all. The remaining tests cover steps
 * that throw, destruction at the end of the frame, and the shutdown of an engine, reading the
 * error log where failures are expected.
 */
#include "platform/core/Lifecycle.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"
#include "support/EngineFixture.h"
#include "support/LifecycleProbe.h"

using engine::GameObject;
using engine::LogLevel;
using engine::Object;
using engine::Ref;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

// Declared ahead because a case's script takes the fixture, while the fixture takes the case as
// its parameter.
class LifecycleOrderTest;

// One scripted story and the journal it must leave behind.
struct LifecycleCase {
  std::string name;
  // Builds its own scene and runs its own frames; the test adds nothing before or after it.
  std::function<void(LifecycleOrderTest&)> script;
  std::vector<std::string> expected;
};

void PrintTo(const LifecycleCase& c, std::ostream* out) {
  *out << c.name;
}

// The scripts are lambdas outside the class, so whatever they need from the fixture is offered
// here as public members.
class LifecycleOrderTest : public EngineFixture,
                           public ::testing::WithParamInterface<LifecycleCase> {
 public:
  Journal journal = MakeJournal();

  void Run(int frames) { Frames(frames); }
  void Build(std::function<void()> build) { LoadTestScene(std::move(build)); }
  // Puts a marker between the probes' lines, which shows whether a step ran before or after a
  // given statement of the script.
  void Mark(const std::string& line) { journal->push_back(line); }
  engine::Engine& Engine() { return engine(); }
};

// A scene of A and B at the root and Bc under B, with refs to their probes.
struct ThreeProbes {
  Ref<LifecycleProbe> a;
  Ref<LifecycleProbe> b;
  Ref<LifecycleProbe> bc;
};

// The scene function fills `made` through a reference and has run by the time Build returns, so
// the refs are set for the caller.
ThreeProbes BuildThree(LifecycleOrderTest& t) {
  ThreeProbes made;
  t.Build([&] {
    made.a = AddProbe(t.journal, "A");
    made.b = AddProbe(t.journal, "B");
    made.bc = AddProbe(t.journal, "Bc", &made.b->transform());
  });
  return made;
}

// Makes the probe's next per-frame step, and only that one, run `once`.
void OnNextUpdate(LifecycleProbe& probe, std::function<void()> once) {
  // The probe writes its own "Update" line before it runs the hook, so whatever `once` causes
  // appears after that line in the journal.
  probe.On("Update", [once](LifecycleProbe& self) {
    // Taking the hook off first keeps `once` from running again in later frames.
    self.On("Update", nullptr);
    once();
  });
}

// In a newly loaded scene all creation steps come before the first show step, so a component can
// count on the others having been created when it is shown.
const std::vector<std::string> kThreeCreated = {"A.Create", "B.Create", "Bc.Create",
                                                "A.Show",   "B.Show",   "Bc.Show"};
const std::vector<std::string> kThreeStarted = {"A.Start", "B.Start", "Bc.Start"};

// Flattens the parts into one list, letting stories share the common opening lines and spell out
// only what is their own.
std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& part : parts) {
    all.insert(all.end(), part.begin(), part.end());
  }
  return all;
}

std::vector<LifecycleCase> Cases() {
  return {
      {"FreshSceneCreatesAllBeforeShowingAndStartsOnce",
       [](LifecycleOrderTest& t) {
         BuildThree(t);
         t.Run(2);
       },
       Join({kThreeCreated,
             kThreeStarted,
             {"A.Update", "B.Update", "Bc.Update", "A.Update", "B.Update", "Bc.Update"}})},

      {"AddedBetweenFramesIsCreatedAndShownAtOnceAndStartsNextFrame",
       [](LifecycleOrderTest& t) {
         t.Build([&] { AddProbe(t.journal, "A"); });
         t.Run(1);
         t.Mark("add");
         // The two marks enclose B.Create and B.Show, proving that both steps run inside this
         // call. B.Start waits for the next frame, where it comes ahead of A.Update because starts
         // precede updates.
         AddProbe(t.journal, "B");
         t.Mark("added");
         t.Run(1);
       },
       {"A.Create", "A.Show", "A.Start", "A.Update", "add", "B.Create", "B.Show", "added",
        "B.Start", "A.Update", "B.Update"}},

      {"AddedDuringPerFrameStepStartsNextFrame",
       [](LifecycleOrderTest& t) {
         // B is added in the middle of the first frame's updates. It is created and shown on the
         // spot, but has neither a start nor an update until the second frame.
         t.Build(
             [&] { OnNextUpdate(AddProbe(t.journal, "A"), [&] { AddProbe(t.journal, "B"); }); });
         t.Run(2);
       },
       {"A.Create", "A.Show", "A.Start", "A.Update", "B.Create", "B.Show", "B.Start", "A.Update",
        "B.Update"}},

      {"ChildOfInactiveParentWaitsForTheParent",
       [](LifecycleOrderTest& t) {
         Ref<GameObject> parent;
         Ref<GameObject> child;
         t.Build([&] {
           parent = AddProbe(t.journal, "P").gameObject();
           child = AddProbe(t.journal, "C", &parent->transform()).gameObject();
           // Switched off while the scene is still being built, before any creation step, so
           // neither probe writes a line until the parent is activated.
           parent->SetActive(false);
         });
         t.Run(1);
         // Toggling the child's own flag changes nothing while its parent is inactive, hence no
         // line before the mark.
         child->SetActive(false);
         child->SetActive(true);
         t.Run(1);
         t.Mark("activate parent");
         parent->SetActive(true);
         t.Run(1);
         // Hide and show act at once, without a frame in between, and neither the creation nor the
         // start step is repeated.
         parent->SetActive(false);
         parent->SetActive(true);
       },
       {"activate parent", "P.Create", "C.Create", "P.Show", "C.Show", "P.Start", "C.Start",
        "P.Update", "C.Update", "P.Hide", "C.Hide", "P.Show", "C.Show"}},

      {"InactiveChildOfActiveParentIsCreatedWhenActivated",
       [](LifecycleOrderTest& t) {
         Ref<GameObject> child;
         t.Build([&] {
           LifecycleProbe& parent = AddProbe(t.journal, "P");
           child = AddProbe(t.journal, "C", &parent.transform()).gameObject();
           child->SetActive(false);
         });
         t.Run(1);
         // Activation brings creation and show immediately; the start follows in the next frame,
         // before that frame's updates.
         child->SetActive(true);
         t.Run(1);
       },
       {"P.Create", "P.Show", "P.Start", "P.Update", "C.Create", "C.Show", "C.Start", "P.Update",
        "C.Update"}},

      {"DeactivatedIsHiddenNotUpdatedAndShownAgain",
       [](LifecycleOrderTest& t) {
         Ref<GameObject> a;
         t.Build([&] { a = AddProbe(t.journal, "A").gameObject(); });
         t.Run(1);
         a->SetActive(false);
         // Two frames pass without a line from A. Once shown again it goes straight back to
         // updating, with no second start.
         t.Run(2);
         a->SetActive(true);
         t.Run(1);
       },
       {"A.Create", "A.Show", "A.Start", "A.Update", "A.Hide", "A.Show", "A.Update"}},

      {"DeactivatedParentHidesItsChildrenAndKeepsTheirOwnFlags",
       [](LifecycleOrderTest& t) {
         ThreeProbes p = BuildThree(t);
         t.Run(1);
         t.Mark("hide B");
         p.b->gameObject().SetActive(false);
         t.Run(1);
         // Bc is already hidden through its parent, so clearing its own flag writes no second
         // Hide. The flag does count when B returns: only B is shown, and Bc waits for its own
         // activation.
         p.bc->gameObject().SetActive(false);
         t.Mark("show B");
         p.b->gameObject().SetActive(true);
         t.Run(1);
         p.bc->gameObject().SetActive(true);
         t.Run(1);
       },
       Join({kThreeCreated,
             kThreeStarted,
             {"A.Update", "B.Update", "Bc.Update", "hide B", "B.Hide", "Bc.Hide", "A.Update",
              "show B", "B.Show", "A.Update", "B.Update", "Bc.Show", "A.Update", "B.Update",
              "Bc.Update"}})},

      {"DeactivatedBeforeItsFirstFrameStartsOnlyWhenActiveAgain",
       [](LifecycleOrderTest& t) {
         Ref<GameObject> a;
         t.Build([&] { a = AddProbe(t.journal, "A").gameObject(); });
         // A was created and shown but has not started. The start stays pending through the two
         // inactive frames and then runs once, ahead of the first update.
         a->SetActive(false);
         t.Run(2);
         a->SetActive(true);
         t.Run(2);
       },
       {"A.Create", "A.Show", "A.Hide", "A.Show", "A.Start", "A.Update", "A.Update"}},

      {"DestroyDuringPerFrameStepWaitsForTheEndOfTheFrame",
       [](LifecycleOrderTest& t) {
         ThreeProbes p = BuildThree(t);
         // The request is made during A's update, yet B and Bc still update in that frame. They go
         // afterwards, the child's hide and destroy steps before the parent's, and the second
         // frame has only A.
         OnNextUpdate(*p.a, [b = p.b] { Object::Destroy(b->gameObject()); });
         t.Run(2);
       },
       Join({kThreeCreated,
             kThreeStarted,
             {"A.Update", "B.Update", "Bc.Update", "Bc.Hide", "Bc.Destroy", "B.Hide", "B.Destroy",
              "A.Update"}})},

      {"DestroyImmediateDuringPerFrameStepActsAtOnce",
       [](LifecycleOrderTest& t) {
         ThreeProbes p = BuildThree(t);
         // B and Bc are gone before the walk reaches them, so neither has an update in this frame.
         OnNextUpdate(*p.a, [b = p.b] { Object::DestroyImmediate(b->gameObject()); });
         t.Run(2);
       },
       Join({kThreeCreated,
             kThreeStarted,
             {"A.Update", "Bc.Hide", "Bc.Destroy", "B.Hide", "B.Destroy", "A.Update"}})},

      {"RepeatedDestroyRunsTheDestroyStepsOnce",
       [](LifecycleOrderTest& t) {
         ThreeProbes p = BuildThree(t);
         // Requests destruction of B again while its child is already being destroyed, and B's own
         // hook below does the same for itself. Together with the repeated requests made in A's
         // update, the journal must still match that of a single Destroy.
         p.bc->On("Destroy", [b = p.b](LifecycleProbe&) { Object::Destroy(b->gameObject()); });
         p.b->On("Destroy",
                 [](LifecycleProbe& self) { Object::DestroyImmediate(self.gameObject()); });
         OnNextUpdate(*p.a, [b = p.b, bc = p.bc] {
           Object::Destroy(bc->gameObject());
           Object::Destroy(b->gameObject());
           Object::Destroy(b->gameObject());
         });
         t.Run(2);
       },
       Join({kThreeCreated,
             kThreeStarted,
             {"A.Update", "B.Update", "Bc.Update", "Bc.Hide", "Bc.Destroy", "B.Hide", "B.Destroy",
              "A.Update"}})},

      {"DestroyedComponentGoesAloneAtTheEndOfTheFrame",
       [](LifecycleOrderTest& t) {
         ThreeProbes p = BuildThree(t);
         // Passes the component, not its object. B's object therefore stays, and its child Bc goes
         // on updating in the second frame.
         OnNextUpdate(*p.a, [b = p.b] { Object::Destroy(*b); });
         t.Run(2);
       },
       Join({kThreeCreated,
             kThreeStarted,
             {"A.Update", "B.Update", "Bc.Update", "B.Hide", "B.Destroy", "A.Update",
              "Bc.Update"}})},

      {"NeverCreatedHasNoDestroyStep",
       [](LifecycleOrderTest& t) {
         Ref<GameObject> parent;
         t.Build([&] {
           parent = AddProbe(t.journal, "P").gameObject();
           AddProbe(t.journal, "C", &parent->transform());
           parent->SetActive(false);
         });
         // The probes were inactive from the start and had no creation step, so there is nothing
         // to hide or tear down and the journal stays empty.
         Object::Destroy(*parent);
         t.Run(1);
       },
       {}},

      {"InactiveObjectDestroyedAtOnceIsNotHiddenTwice",
       [](LifecycleOrderTest& t) {
         Ref<GameObject> a;
         t.Build([&] { a = AddProbe(t.journal, "A").gameObject(); });
         t.Run(1);
         a->SetActive(false);
         // A.Hide was already written when the flag was cleared, so destruction adds only
         // A.Destroy.
         Object::DestroyImmediate(*a);
         t.Run(1);
       },
       {"A.Create", "A.Show", "A.Start", "A.Update", "A.Hide", "A.Destroy"}},

      {"MovedUnderAnInactiveParentIsHiddenAndShownWhenMovedBack",
       [](LifecycleOrderTest& t) {
         Ref<GameObject> a;
         Ref<GameObject> parent;
         t.Build([&] {
           a = AddProbe(t.journal, "A").gameObject();
           parent = GameObject::Create("Hidden");
           parent->SetActive(false);
         });
         t.Run(1);
         // Moving under an inactive parent hides the object just as clearing its flag would, and
         // it misses a frame's update. Moving it back to the root shows it without creating or
         // starting it again.
         a->transform().SetParent(&parent->transform());
         t.Run(1);
         a->transform().SetParent(nullptr);
         t.Run(1);
       },
       {"A.Create", "A.Show", "A.Start", "A.Update", "A.Hide", "A.Show", "A.Update"}},

      {"MadeUnderAnInactiveParentIsCreatedWhenMovedOut",
       [](LifecycleOrderTest& t) {
         Ref<GameObject> parent = GameObject::Create("Hidden");
         parent->SetActive(false);
         LifecycleProbe& c = AddProbe(t.journal, "C", &parent->transform());
         t.Run(1);
         t.Mark("move");
         // Leaving the inactive parent makes the probe active for the first time, which brings on
         // the creation and show steps that had been held back.
         c.transform().SetParent(nullptr);
         t.Run(1);
       },
       {"move", "C.Create", "C.Show", "C.Start", "C.Update"}},

      {"TemplateMadeDuringPerFrameStepIsCreatedWholeThenStartsNextFrame",
       [](LifecycleOrderTest& t) {
         // A plain AddProbe in a running scene would create T at once. Inside a template the steps
         // wait until the function has returned: "built" comes before T.Create, and both probes
         // are created before either is shown.
         const engine::Template<LifecycleProbe> prefab([&t]() -> LifecycleProbe& {
           LifecycleProbe& root = AddProbe(t.journal, "T");
           AddProbe(t.journal, "Tc", &root.transform());
           t.Mark("built");
           return root;
         });
         t.Build([&] {
           // Instantiated during A's update, so the new probes start in the next frame.
           OnNextUpdate(AddProbe(t.journal, "A"),
                        [&t, prefab] { t.Engine().ActiveScene().Instantiate(prefab); });
         });
         t.Run(2);
       },
       {"A.Create", "A.Show", "A.Start", "A.Update", "built", "T.Create", "Tc.Create", "T.Show",
        "Tc.Show", "T.Start", "Tc.Start", "A.Update", "T.Update", "Tc.Update"}},

      {"TemplateMadeUnderAnInactiveParentWaitsForIt",
       [](LifecycleOrderTest& t) {
         const engine::Template<LifecycleProbe> prefab(
             [&t]() -> LifecycleProbe& { return AddProbe(t.journal, "T"); });
         Ref<GameObject> parent = GameObject::Create("Hidden");
         parent->SetActive(false);
         // The built object is placed under the inactive parent before any step runs, so even its
         // creation waits for the parent.
         t.Engine().ActiveScene().Instantiate(prefab, &parent->transform());
         t.Run(1);
         t.Mark("show parent");
         parent->SetActive(true);
         t.Run(1);
       },
       {"show parent", "T.Create", "T.Show", "T.Start", "T.Update"}},

      {"FocusReachesCreatedComponentsOfActiveObjects",
       [](LifecycleOrderTest& t) {
         ThreeProbes p = BuildThree(t);
         p.b->gameObject().SetActive(false);
         t.Mark("focus");
         // B and Bc are hidden at this point and do not hear of the lost focus, nor is it made up
         // for when they are shown. No frame has run, so receiving focus does not depend on having
         // started.
         t.Engine().NotifyFocus(false);
         p.b->gameObject().SetActive(true);
         t.Engine().NotifyFocus(true);
       },
       Join({kThreeCreated,
             {"B.Hide", "Bc.Hide", "focus", "A.Focus(False)", "B.Show", "Bc.Show", "A.Focus(True)",
              "B.Focus(True)", "Bc.Focus(True)"}})},
  };
}

TEST_P(LifecycleOrderTest, JournalMatches) {
  GetParam().script(*this);

  EXPECT_THAT(*journal, ElementsAreArray(GetParam().expected));
  // The stories must also leave no error behind, since a step that throws is logged and would not
  // fail the test by itself.
  EXPECT_THAT(log.Texts(LogLevel::Error), ElementsAre());
}

// GoogleTest builds the test names from these, so each case name must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Stories, LifecycleOrderTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.name; });

// ---- failures inside steps ----

class LifecycleFailureTest : public EngineFixture {
 protected:
  Journal journal = MakeJournal();
};

TEST_F(LifecycleFailureTest, ThrowingCreationStepIsLoggedAndTheRestRuns) {
  LoadTestScene([&] {
    AddProbe(journal, "A");
    // The hook throws after "Bad.Create" is written. The failure is confined to that one step: Bad
    // is still shown, started and updated like its neighbours.
    AddProbe(journal, "Bad").On("Create", [](LifecycleProbe&) {
      throw std::runtime_error("boom");
    });
    AddProbe(journal, "C");
  });
  Frames(1);

  EXPECT_THAT(log.Texts(LogLevel::Error),
              ElementsAre("creation step of LifecycleProbe on 'Bad' failed: boom"));
  EXPECT_THAT(*journal,
              ElementsAre("A.Create", "Bad.Create", "C.Create", "A.Show", "Bad.Show", "C.Show",
                          "A.Start", "Bad.Start", "C.Start", "A.Update", "Bad.Update", "C.Update"));
}

TEST_F(LifecycleFailureTest, ThrowingPerFrameStepIsLoggedEveryFrameAndOthersGoOn) {
  LoadTestScene([&] {
    // Throws an int, which carries no message, so the log says "unknown error". The component is
    // not switched off after failing: two frames give two entries.
    AddProbe(journal, "Bad").On("Update", [](LifecycleProbe&) { throw 42; });
    AddProbe(journal, "Good");
  });
  Frames(2);

  EXPECT_THAT(log.Texts(LogLevel::Error),
              ElementsAre("per-frame step of LifecycleProbe on 'Bad' failed: unknown error",
                          "per-frame step of LifecycleProbe on 'Bad' failed: unknown error"));
  EXPECT_EQ(std::count(journal->begin(), journal->end(), "Good.Update"), 2);
}

TEST_F(LifecycleFailureTest, MissingReferenceEndsTheStepWhereItIsUsed) {
  Ref<GameObject> gone;
  LoadTestScene([&] {
    gone = GameObject::Create("Gone");
    AddProbe(journal, "A").On("Update", [&](LifecycleProbe& self) {
      self.Note("before");
      // By the time this runs the object has been destroyed, so using the ref throws and "after"
      // is not written. Only this step is cut short; B still updates in the same frame.
      gone->SetActive(false);
      self.Note("after");
    });
    AddProbe(journal, "B");
  });
  // Has to come after the build and before the first frame, so the ref was once valid and is empty
  // when A uses it.
  Object::DestroyImmediate(*gone);
  Frames(1);

  EXPECT_THAT(*journal, ElementsAre("A.Create", "B.Create", "A.Show", "B.Show", "A.Start",
                                    "B.Start", "A.Update", "before", "B.Update"));
  EXPECT_THAT(log.Texts(LogLevel::Error),
              ElementsAre("per-frame step of LifecycleProbe on 'A' failed: missing reference to "
                          "a GameObject: it was never set or has been destroyed"));
}

TEST_F(LifecycleFailureTest, FailingSceneBuildIsLoggedWithTheSceneName) {
  LoadTestScene([&] {
    // Added before the throw, so it stays in the scene and still gets its creation and show steps.
    AddProbe(journal, "A");
    throw std::runtime_error("no level");
  });

  EXPECT_THAT(log.Texts(LogLevel::Error), ElementsAre("building scene Test failed: no level"));
  EXPECT_THAT(*journal, ElementsAre("A.Create", "A.Show"));
}

// ---- destruction at the end of the frame ----

using LifecycleDestroyTest = LifecycleFailureTest;

TEST_F(LifecycleDestroyTest, DestroyedObjectStaysAChildUntilTheEndOfTheFrame) {
  Ref<GameObject> parent;
  Ref<GameObject> child;
  LoadTestScene([&] {
    parent = GameObject::Create("Parent");
    child = AddProbe(journal, "Child", &parent->transform()).gameObject();
    AddProbe(journal, "Watcher").On("Update", [&](LifecycleProbe& self) {
      // Only marks the child: within the step it still counts among the parent's children and its
      // ref can be used, while IsPendingDestroy already answers yes.
      Object::Destroy(*child);
      self.Note("children " + std::to_string(parent->transform().childCount()));
      self.Note(std::string("pending ") + (child->IsPendingDestroy() ? "yes" : "no"));
    });
  });
  // A single frame is enough, and a second would have the hook use a ref whose object is gone.
  Frames(1);

  EXPECT_THAT(*journal, Contains("children 1"));
  EXPECT_THAT(*journal, Contains("pending yes"));
  // A ref tests false once its object has been destroyed.
  EXPECT_FALSE(child);
  EXPECT_EQ(parent->transform().childCount(), 0);
}

TEST_F(LifecycleDestroyTest, TransformCannotBeDestroyedAlone) {
  GameObject& object = GameObject::Create("Box");

  // Both forms of destruction refuse a transform by logging an error instead of throwing, which is
  // why the same message is expected twice.
  Object::Destroy(object.transform());
  Object::DestroyImmediate(object.transform());
  Frames(1);

  // The transform itself counts as a component, so one is left.
  EXPECT_EQ(object.components().size(), 1u);
  EXPECT_THAT(
      log.Texts(LogLevel::Error),
      ElementsAre("A transform cannot be destroyed on its own; destroy its object instead",
                  "A transform cannot be destroyed on its own; destroy its object instead"));
}

// Uses no fixture because the test must end the engine itself, at the close of the inner block,
// and look at the journal afterwards.
TEST(LifecycleShutdownTest, EndingTheEngineRunsEveryDestroyStepChildrenFirst) {
  engine::Log::SetEchoToStderr(false);
  // Declared outside the block so that it outlives the engine, whose destroy steps still write to
  // it.
  Journal journal = MakeJournal();
  {
    engine::Engine running({.appName = "wordwheel", .dataDirectory = "/nonexistent"});
    running.RegisterScene("Test", [&] {
      LifecycleProbe& kept = AddProbe(journal, "Kept");
      AddProbe(journal, "KeptChild", &kept.transform());
      // Keeping an object across scene loads does not spare it at shutdown: Kept and its child get
      // their hide and destroy steps too.
      Object::DontDestroyOnLoad(kept.gameObject());
      AddProbe(journal, "Plain");
    });
    running.LoadScene("Test");
    // Drops the creation and show lines, leaving only what the engine's end writes.
    journal->clear();
  }

  EXPECT_THAT(*journal, ElementsAre("KeptChild.Hide", "KeptChild.Destroy", "Kept.Hide",
                                    "Kept.Destroy", "Plain.Hide", "Plain.Destroy"));
}

TEST_F(LifecycleDestroyTest, DestroyImmediateRemovesTheChildAtOnce) {
  LoadTestScene([&] {});
  GameObject& parent = GameObject::Create("Parent");
  GameObject& child = GameObject::Create("Child", &parent.transform());

  Object::DestroyImmediate(child);

  // No frame has run since the call, so the child must have left its parent within it.
  EXPECT_EQ(parent.transform().childCount(), 0);
}

}  // namespace
