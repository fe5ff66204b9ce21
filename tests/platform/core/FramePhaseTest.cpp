#include "platform/core/FramePhase.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/BoundMethod.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/time/Routine.h"
#include "platform/tween/Tween.h"
#include "platform/ui/LayoutController.h"
#include "platform/ui/LayoutSystem.h"
#include "support/EngineFixture.h"

using engine::FramePhase;
using engine::GameObject;
using ::testing::ElementsAre;

using Journal = std::shared_ptr<std::vector<std::string>>;

// Writes its destruction into the journal.
class DestroyNote : public engine::Component {
 public:
  Journal journal;

 protected:
  void OnDestroy() override { journal->push_back("destroy " + name()); }
};

// Sets up, in its first frame, one of each kind of frame work to fall due in the second: a
// routine, a delayed call and a tween, and follows the layout pass; in the second frame's
// per-frame step it destroys "Doomed". Each notes in the journal when it runs.
class PhaseProbe : public engine::Component, public engine::LayoutController {
 public:
  Journal journal;
  engine::Ref<GameObject> doomed;

  void DigestInputs(engine::LayoutDigest& /*digest*/) const override {
    journal->push_back("layout");
  }

 protected:
  void OnCreate() override { Publish("NoteDelayedCall", &PhaseProbe::NoteDelayedCall); }
  void OnStart() override {
    StartRoutine(Resume());
    Invoke("NoteDelayedCall", 0.0f);
    engine::Tween::After(kHalfFrame, engine::Bind(this, &PhaseProbe::Note, std::string("tween")));
    engine::LayoutSystem::Current().Track(*this);
  }
  void OnUpdate() override {
    Note("update");
    if (++frames_ == 2) {
      engine::Object::Destroy(*doomed);
    }
  }

 private:
  static constexpr float kHalfFrame = 1.0f / 120.0f;

  void Note(const std::string& line) { journal->push_back(line); }
  void NoteDelayedCall() { Note("delayed call"); }
  engine::Routine Resume() {
    co_await engine::NextFrame{};
    Note("routine");
  }

  int frames_ = 0;
};

namespace {

TEST(FramePhaseOrder, IsFixedWhenTheEngineIsMade) {
  engine::Engine engine;

  EXPECT_THAT(engine.FramePhases(),
              ElementsAre(FramePhase::WindowEvents, FramePhase::Input, FramePhase::EventSystem,
                          FramePhase::Update, FramePhase::Routines, FramePhase::DelayedCalls,
                          FramePhase::Tweens, FramePhase::Destruction, FramePhase::Layout,
                          FramePhase::Drawing));
}

class FramePhaseTest : public EngineFixture {};

TEST_F(FramePhaseTest, EachKindOfWorkRunsInItsPhase) {
  auto journal = std::make_shared<std::vector<std::string>>();
  LoadTestScene([&] {
    auto& doomed = GameObject::Create("Doomed").AddComponent<DestroyNote>();
    doomed.journal = journal;
    auto& probe = GameObject::Create("Probe").AddComponent<PhaseProbe>();
    probe.journal = journal;
    probe.doomed = doomed.gameObject();
  });
  Frames(1);
  journal->clear();

  Frames(1);

  EXPECT_THAT(*journal, ElementsAre("update", "routine", "delayed call", "tween", "destroy Doomed",
                                    "layout"));
}

}  // namespace
