/*
 * Runs the Tovrin::Singleton lookup against live test scenes and checks which component it hands
 * back, what it logs and when it refuses. A test builds its scene in the LoadTestScene builder,
 * mostly through Place, then calls Instance() and compares pointers, holder names and log lines.
 * Three outcomes are covered: a placed component is found, a new one is made on a root object, or
 * null is returned once the quitting latch has closed. The latch tests need a lookup before the
 * destroy, because the destroy step judges the hide flags of the instance held at that moment.
 */
#include "Common/Singleton.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/HideFlags.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "support/EngineFixture.h"

using engine::LogLevel;
using ::testing::ElementsAre;

// The probes sit at file scope, as the game's singletons do, so their names are plain. The
// quitting latch never reopens, so each probe whose latch a test closes serves that test only.

class SingletonProbe : public Tovrin::Singleton<SingletonProbe> {
 public:
  // Counts runs of the creation step, so a test can tell one creation from a repeated one.
  int creations = 0;

 protected:
  void OnCreate() override { ++creations; }
};

// Asks for its own singleton in its creation step.
class SelfSeekingProbe : public Tovrin::Singleton<SelfSeekingProbe> {
 public:
  // What the nested lookup returned; equal to the probe itself when the lookup found the component
  // still being created.
  SelfSeekingProbe* seen = nullptr;

 protected:
  void OnCreate() override { seen = Instance(); }
};

class LatchProbe : public Tovrin::Singleton<LatchProbe> {};
class LooseFlagsProbe : public Tovrin::Singleton<LooseFlagsProbe> {};

// Has a destroy step of its own that replaces the base's.
class OwnDestroyProbe : public Tovrin::Singleton<OwnDestroyProbe> {
 protected:
  // Does not call SingletonDestroyStep, so destroying the held probe leaves the latch alone
  // whatever its flags.
  void OnDestroy() override { engine::Log::Info("own destroy step"); }
};

// Has a destroy step of its own that also runs the base's.
class ChainedDestroyProbe : public Tovrin::Singleton<ChainedDestroyProbe> {
 protected:
  void OnDestroy() override { SingletonDestroyStep(); }
};

namespace {

// Compared as a whole line, so the double space before the dash matters.
const char* const kMoreThanOne =
    "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
    "Reopening the scene might fix it.";

class SingletonTest : public EngineFixture {
 protected:
  template <class T>
  static T& Place(const std::string& name) {
    return engine::GameObject::Create(name).AddComponent<T>();
  }
};

TEST_F(SingletonTest, FindsTheOneInTheSceneAndKeepsItWithoutSearchingAgain) {
  SingletonProbe* placed = nullptr;
  LoadTestScene([&] { placed = &Place<SingletonProbe>("Holder"); });

  EXPECT_EQ(SingletonProbe::Instance(), placed);

  // A second one now would be an error if the lookup searched again.
  Place<SingletonProbe>("Latecomer");
  EXPECT_EQ(SingletonProbe::Instance(), placed);
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SingletonTest, TwoInTheSceneLogTheErrorOnceAndTheFirstIsUsed) {
  SingletonProbe* first = nullptr;
  SingletonProbe* second = nullptr;
  LoadTestScene([&] {
    first = &Place<SingletonProbe>("First");
    second = &Place<SingletonProbe>("Second");
  });

  // The search that meets both probes reports the error; the second call returns the held one
  // without adding another line.
  EXPECT_EQ(SingletonProbe::Instance(), first);
  EXPECT_EQ(SingletonProbe::Instance(), first);

  EXPECT_THAT(log.Lines(), ElementsAre(engine::LogLine{LogLevel::Error, kMoreThanOne}));
  // The surplus probe is only reported, not destroyed: a Ref tests true while its object still
  // exists.
  EXPECT_TRUE(engine::Ref<SingletonProbe>(second));
}

TEST_F(SingletonTest, NoneInTheSceneMakesOneOnANewRootObject) {
  LoadTestScene([] { engine::GameObject::Create("Unrelated"); });

  SingletonProbe* made = SingletonProbe::Instance();

  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->gameObject().name(), "(singleton) SingletonProbe");
  EXPECT_EQ(made->gameObject().parent(), nullptr);
  EXPECT_EQ(made->creations, 1);
  EXPECT_THAT(log.Lines(),
              ElementsAre(engine::LogLine{
                  LogLevel::Info,
                  "[Singleton] An instance of SingletonProbe is needed in the scene, so "
                  "'(singleton) SingletonProbe (GameObject)' was created."}));

  log.Clear();
  // The made instance is now held, so asking again neither creates nor logs.
  EXPECT_EQ(SingletonProbe::Instance(), made);
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SingletonTest, OneOnAnInactiveObjectIsNotFound) {
  SingletonProbe* hidden = nullptr;
  LoadTestScene([&] {
    hidden = &Place<SingletonProbe>("Hidden");
    // Deactivated before the first lookup, so the search passes it over and a second probe is made
    // beside it.
    hidden->gameObject().SetActive(false);
  });

  SingletonProbe* found = SingletonProbe::Instance();

  EXPECT_NE(found, hidden);
  EXPECT_EQ(found->gameObject().name(), "(singleton) SingletonProbe");
  EXPECT_EQ(log.Count("[Singleton] An instance of SingletonProbe is needed in the scene, so "
                      "'(singleton) SingletonProbe (GameObject)' was created."),
            1);
}

TEST_F(SingletonTest, AfterASceneReloadTheNewScenesOneIsFound) {
  LoadTestScene([] { Place<SingletonProbe>("Holder"); });
  // A Ref rather than a raw pointer, since the reload destroys this probe and the Ref can still be
  // tested afterwards.
  engine::Ref<SingletonProbe> before = SingletonProbe::Instance();

  // Loading "Test" again reruns the builder, which places a fresh Holder for the lookup to find.
  engine().LoadScene("Test");
  Frames(1);
  SingletonProbe* after = SingletonProbe::Instance();

  EXPECT_FALSE(before);
  ASSERT_NE(after, nullptr);
  EXPECT_EQ(after->gameObject().name(), "Holder");
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SingletonTest, AMadeOneDoesNotSurviveASceneReload) {
  LoadTestScene([] {});
  engine::Ref<SingletonProbe> made = SingletonProbe::Instance();

  engine().LoadScene("Test");
  Frames(1);
  // Drops the message of the first creation, so the single line counted below belongs to the
  // remake.
  log.Clear();
  SingletonProbe* remade = SingletonProbe::Instance();

  EXPECT_FALSE(made);
  EXPECT_NE(remade, nullptr);
  EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(SingletonTest, AMadeComponentAskingForItselfWhileBeingCreatedFindsItself) {
  LoadTestScene([] {});

  // Instance() creates the probe, whose OnCreate calls Instance() again before the outer call has
  // returned. The inner call must find the half-made component, or it would make another; one log
  // line and a count of 1 show that it did.
  SelfSeekingProbe* made = SelfSeekingProbe::Instance();

  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->seen, made);
  EXPECT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(engine().ActiveScene().Count<SelfSeekingProbe>(), 1);
}

TEST_F(SingletonTest, ASceneComponentAskingForItselfWhileBeingCreatedFindsItself) {
  SelfSeekingProbe* placed = nullptr;
  LoadTestScene([&] { placed = &Place<SelfSeekingProbe>("Holder"); });

  EXPECT_EQ(placed->seen, placed);
  EXPECT_EQ(SelfSeekingProbe::Instance(), placed);
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SingletonTest, DestroyingAnyWhileTheHeldOneCarriesEveryDontSaveFlagClosesTheLatch) {
  LatchProbe* kept = nullptr;
  LatchProbe* other = nullptr;
  LoadTestScene([&] {
    kept = &Place<LatchProbe>("Kept");
    other = &Place<LatchProbe>("Other");
  });
  // Makes Kept the held instance. With two probes in the scene this also logs the error that is
  // cleared below.
  ASSERT_EQ(LatchProbe::Instance(), kept);
  kept->gameObject().SetHideFlags(engine::kDontSave);
  log.Clear();

  // The latch tests the held instance, not the one being destroyed.
  engine::Object::DestroyImmediate(other->gameObject());

  // Null although only Other was destroyed and Kept still exists: a closed latch refuses before
  // looking at the scene, and each refused call logs its own warning.
  EXPECT_EQ(LatchProbe::Instance(), nullptr);
  EXPECT_EQ(LatchProbe::Instance(), nullptr);
  const std::string refusal =
      "[Singleton] Instance 'LatchProbe' already destroyed on application quit. Won't create "
      "again - returning null.";
  EXPECT_THAT(log.Lines(), ElementsAre(engine::LogLine{LogLevel::Warning, refusal},
                                       engine::LogLine{LogLevel::Warning, refusal}));
}

TEST_F(SingletonTest, SomeOfTheDontSaveFlagsLeaveTheLatchOpen) {
  LoadTestScene([] {});
  // Each pair lacks one of the three flags and the last case has none, so no pass meets the full
  // kDontSave set.
  for (int flags : {engine::kDontSaveInEditor | engine::kDontSaveInBuild,
                    engine::kDontSaveInEditor | engine::kDontUnloadUnusedAsset,
                    engine::kDontSaveInBuild | engine::kDontUnloadUnusedAsset, 0}) {
    // From the second pass on, a non-null result also proves that the flags of the pass before
    // left the latch open; the lookup after the loop does the same for 0.
    LooseFlagsProbe* held = LooseFlagsProbe::Instance();
    ASSERT_NE(held, nullptr) << "flags " << flags;
    held->gameObject().SetHideFlags(flags);

    engine::Object::DestroyImmediate(held->gameObject());
  }

  EXPECT_NE(LooseFlagsProbe::Instance(), nullptr);
  EXPECT_TRUE(log.Texts(LogLevel::Warning).empty());
}

TEST_F(SingletonTest, OwnDestroyStepReplacesTheBasesAndLeavesTheLatchOpen) {
  LoadTestScene([] { Place<OwnDestroyProbe>("Kept"); });
  OwnDestroyProbe* held = OwnDestroyProbe::Instance();
  held->gameObject().SetHideFlags(engine::kDontSave);

  engine::Object::DestroyImmediate(held->gameObject());

  EXPECT_NE(OwnDestroyProbe::Instance(), nullptr);
  EXPECT_TRUE(log.Contains("own destroy step"));
  EXPECT_TRUE(log.Texts(LogLevel::Warning).empty());
}

TEST_F(SingletonTest, OwnDestroyStepCanStillRunTheBases) {
  LoadTestScene([] { Place<ChainedDestroyProbe>("Kept"); });
  ChainedDestroyProbe* held = ChainedDestroyProbe::Instance();
  held->gameObject().SetHideFlags(engine::kDontSave);

  engine::Object::DestroyImmediate(held->gameObject());

  // The same steps as in the test above, but the override runs SingletonDestroyStep, so the latch
  // closes and the lookup refuses.
  EXPECT_EQ(ChainedDestroyProbe::Instance(), nullptr);
}

}  // namespace
