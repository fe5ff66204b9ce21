/*
 * Exercises callbacks made with Bind, on their own and handed to the engine. Called directly, a
 * bound method gets its fixed arguments ahead of the passed ones, and raises MissingReferenceError
 * once its component is destroyed. The parameterised suite wires such callbacks to a button or
 * tween, destroys the listener, lets the engine call them, and reads the error log to see which
 * step caught the throw. The last test holds the contrast: a call scheduled by name is dropped
 * silently along with its component.
 */
#include "platform/core/BoundMethod.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/MissingReferenceError.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "support/EngineFixture.h"

using engine::Bind;
using engine::GameObject;
using engine::LogLevel;
using engine::MissingReferenceError;
using engine::Object;
using ::testing::ElementsAre;

// A component whose methods the tests hand out as callbacks.
class Listening : public engine::Component {
 public:
  std::vector<std::string> heard;

  void Hear() { heard.push_back("heard"); }
  void HearNumber(int number) { heard.push_back("number " + std::to_string(number)); }
  void HearBoth(const std::string& fixed, int passed) {
    heard.push_back(fixed + " " + std::to_string(passed));
  }
  [[nodiscard]] int Twice(int number) const { return number * 2; }

 protected:
  // The published name is what lets Invoke("Hear") and FindPublished("Hear") reach the method, so
  // both work only once the creation step has run.
  void OnCreate() override { Publish("Hear", &Listening::Hear); }
};

namespace {

class BoundMethodTest : public EngineFixture {
 protected:
  BoundMethodTest() {
    LoadTestScene([this] { listening_ = GameObject::Create("Ears").AddComponent<Listening>(); });
  }

  engine::Ref<Listening> listening_;
};

TEST_F(BoundMethodTest, CallsTheMethodWithFixedArgumentsThenPassedOnes) {
  Bind(listening_, &Listening::Hear)();
  // The target may be a Ref, a raw pointer or a reference; these three calls use one of each.
  Bind(listening_.Get(), &Listening::HearNumber, 3)();
  // Only the int is left open: "row" is fixed in first place and the later 7 fills the second,
  // giving "row 7".
  const std::function<void(int)> both = Bind(*listening_, &Listening::HearBoth, std::string("row"));
  both(7);

  EXPECT_THAT(listening_->heard, ElementsAre("heard", "number 3", "row 7"));
  // The method's return value comes back through the bound call.
  EXPECT_EQ(Bind(listening_, &Listening::Twice)(21), 42);
}

TEST_F(BoundMethodTest, CallOnADestroyedComponentRaisesTheMissingReferenceError) {
  // Bound while the component is alive, so the throw below comes from the call and not from Bind.
  const auto hear = Bind(listening_, &Listening::Hear);
  Object::DestroyImmediate(listening_->gameObject());

  EXPECT_THROW(hear(), MissingReferenceError);
}

// One kind of callback: how it is wired to a bound method of the component, and what makes
// the engine call it.
struct CallbackKind {
  std::string name;
  std::function<void(Listening&, engine::Button&)> wire;
  std::function<void(engine::Button&)> trigger;
  std::string step;  // the step the engine names when it logs the failure
};

// GoogleTest finds this by its name and prints the kind's name instead of the struct's raw bytes.
void PrintTo(const CallbackKind& kind, std::ostream* out) {
  *out << kind.name;
}

class DestroyedCallbackTest : public EngineFixture,
                              public ::testing::WithParamInterface<CallbackKind> {
 protected:
  DestroyedCallbackTest() {
    LoadTestScene([] {});
  }
};

TEST_P(DestroyedCallbackTest, IsCaughtAndLoggedAsAMissingReferenceAtTheStepBoundary) {
  const CallbackKind& kind = GetParam();
  auto& button = GameObject::Create("Play").AddComponent<engine::Button>();
  auto& listening = GameObject::Create("Ears").AddComponent<Listening>();
  // Wiring has to come before the destruction and the trigger after it, so that the callback
  // outlives its target.
  kind.wire(listening, button);
  Object::DestroyImmediate(listening.gameObject());

  kind.trigger(button);
  // The tween kinds have an empty trigger; their 0.1 seconds run out during these frames.
  Frames(30);

  EXPECT_THAT(log.Texts(LogLevel::Error),
              ElementsAre(kind.step + " failed: missing reference to a Listening: it was never "
                                      "set or has been destroyed"));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, DestroyedCallbackTest,
    ::testing::Values(
        CallbackKind{"ButtonClick",
                     [](Listening& l, engine::Button& b) {
                       b.onClick.AddListener(Bind(l, &Listening::Hear));
                     },
                     [](engine::Button& b) { b.Click(); }, "click handler of Button on 'Play'"},
        CallbackKind{
            "TweenCompletion",
            [](Listening& l, engine::Button& b) {
              // The tween runs on the button's transform, which survives, so it completes normally
              // and only its completion callback meets the destroyed listener.
              engine::Tween::Scale(b.transform(), 2.0f, 0.1f).OnComplete(Bind(l, &Listening::Hear));
            },
            [](engine::Button&) {}, "tween completion of Transform on 'Play'"},
        CallbackKind{"TweenDelayedCall",
                     [](Listening& l, engine::Button&) {
                       // This call belongs to no object, so the logged step names none.
                       engine::Tween::After(0.1f, Bind(l, &Listening::HearNumber, 1));
                     },
                     [](engine::Button&) {}, "tween completion"},
        CallbackKind{"PublishedCallPassedOn",
                     [](Listening& l, engine::Button& b) {
                       b.onClick.AddListener(*l.FindPublished("Hear"));
                     },
                     [](engine::Button& b) { b.Click(); }, "click handler of Button on 'Play'"}),
    [](const auto& info) { return info.param.name; });

TEST_F(BoundMethodTest, PublishedCallOfADestroyedComponentIsDropped) {
  listening_->Invoke("Hear", 0.1f);
  // Destroy takes effect at the end of the first frame, before the 0.1 second call falls due.
  Object::Destroy(listening_->gameObject());

  Frames(30);

  EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
}

}  // namespace
