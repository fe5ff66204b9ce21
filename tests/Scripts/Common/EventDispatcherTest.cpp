/*
 * Pins down how the event bus delivers a post: listeners run one after another inside PostEvent,
 * in registration order, and the log line is written once the last has returned. Recorder notes
 * its calls in a list held by the fixture, and its onFirst hook lets a test change the listeners,
 * post again or throw in the middle of a post. The tests compare the recorded calls and the log,
 * where a missing line says as much as a present one. Payloads travel as std::any and are printed
 * according to their type.
 */
#include "Common/EventDispatcher.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/BoundMethod.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "support/EventBusFixture.h"

using engine::LogLevel;
using ::testing::ElementsAre;
using Listener = EventDispatcher::Listener;

// A payload type the bus has no text form for; at file scope so that its name is plain.
struct BusUnprintablePayload {};

// A listener component that forgets to unsubscribe.
class BusForgetfulListener : public engine::Component {
 public:
  // Empty, because the tests that bind it look only at equality and at what a post does once the
  // component is gone.
  void OnEvent(const std::any& /*param*/) {}
};

// Posts an event from its start step, as the game's components do from their own steps.
class BusStartPoster : public engine::Component {
 protected:
  void OnStart() override {
    EventDispatcher::PostEvent(EventID::BlockInput, true);
    // Reached only when PostEvent returns normally; an exception from a listener leaves OnStart
    // before this line.
    engine::Log::Info("after the post");
  }
};

namespace {

// Records which of its handlers ran, under its name.
struct Recorder {
  // Not owned: it points at the fixture's list, so recorders of one test write into one common
  // order.
  std::vector<std::string>* calls;
  std::string name;
  std::function<void()> onFirst;  // what the first handler does after recording

  void First(const std::any& /*param*/) {
    // Recorded before the hook runs, so the call is on the list even when the hook throws or ends
    // the post.
    calls->push_back(name);
    if (onFirst) {
      onFirst();
    }
  }
  // The suffix tells the two handlers of one object apart in the recorded calls.
  void Second(const std::any& /*param*/) { calls->push_back(name + ".Second"); }
};

class EventDispatcherTest : public EventBusFixture {
 protected:
  // Listeners are registered with the recorder's address, so a recorder has to stay in a local
  // variable of the test for as long as events are posted to it.
  Recorder MakeRecorder(std::string name) { return Recorder{&calls, std::move(name), {}}; }

  std::vector<std::string> calls;
};

TEST_F(EventDispatcherTest, PostWithoutListenersStillLogsItsLine) {
  // With no payload argument the parameter is an empty std::any, which is printed as "null".
  EventDispatcher::PostEvent(EventID::ResetGame);

  EXPECT_THAT(log.Lines(), ElementsAre(engine::LogLine{LogLevel::Info,
                                                       "post event ResetGame with param: null"}));
}

TEST_F(EventDispatcherTest, ListenersReceiveTheBooleanItself) {
  std::vector<bool> received;
  EventDispatcher::RegisterListener(EventID::CheckWordCompleted,
                                    Listener::Of("probe", [&](const std::any& param) {
                                      // The cast throws std::bad_any_cast unless the payload is
                                      // exactly a bool, so a value turned into text or a number on
                                      // the way would fail the test.
                                      received.push_back(std::any_cast<bool>(param));
                                    }));

  EventDispatcher::PostEvent(EventID::CheckWordCompleted, true);
  EventDispatcher::PostEvent(EventID::CheckWordCompleted, false);

  EXPECT_THAT(received, ElementsAre(true, false));
  EXPECT_THAT(log.Texts(), ElementsAre("post event CheckWordCompleted with param: True",
                                       "post event CheckWordCompleted with param: False"));
}

struct PayloadCase {
  // Used as the test's name suffix, so it must be unique and hold only letters, digits and
  // underscores.
  const char* label;
  // Called in the test body, so the payload is made there and not when the cases are listed.
  std::function<std::any()> payload;
  const char* text;
};

class EventDispatcherPayloadTest : public EventBusFixture,
                                   public ::testing::WithParamInterface<PayloadCase> {};

TEST_P(EventDispatcherPayloadTest, LogLinePrintsThePayload) {
  EventDispatcher::PostEvent(EventID::BlockInput, GetParam().payload());

  EXPECT_THAT(log.Texts(),
              ElementsAre(std::string("post event BlockInput with param: ") + GetParam().text));
}

// The cases cover each printed form: booleans are capitalised, a whole float loses its decimal
// part (1.0f gives "1"), and a type without a text form is printed as its type name.
INSTANTIATE_TEST_SUITE_P(
    Payloads, EventDispatcherPayloadTest,
    ::testing::Values(PayloadCase{"empty", [] { return std::any{}; }, "null"},
                      PayloadCase{"true", [] { return std::any{true}; }, "True"},
                      PayloadCase{"false", [] { return std::any{false}; }, "False"},
                      PayloadCase{"int", [] { return std::any{-42}; }, "-42"},
                      PayloadCase{"float", [] { return std::any{0.6f}; }, "0.6"},
                      PayloadCase{"wholeFloat", [] { return std::any{1.0f}; }, "1"},
                      PayloadCase{"text", [] { return std::any{std::string("abc")}; }, "abc"},
                      PayloadCase{"other", [] { return std::any{BusUnprintablePayload{}}; },
                                  "BusUnprintablePayload"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(EventDispatcherTest, ContainerListPrintsTheObjectNames) {
  engine::GameObject& first = engine::GameObject::Create("Cell_0");
  engine::GameObject& second = engine::GameObject::Create("Cell_1");
  engine::GameObject& gone = engine::GameObject::Create("Cell_2");
  std::vector<engine::Ref<engine::Transform>> containers{&first.transform(), &second.transform(),
                                                         &gone.transform()};
  // Destroyed after the list was filled, so the third entry refers to a transform that no longer
  // exists. It must be printed as "null" and keep its place in the list, not be left out.
  engine::Object::DestroyImmediate(gone);

  EventDispatcher::PostEvent(EventID::MoveWordToTable, containers);
  EventDispatcher::PostEvent(EventID::MoveWordToTable,
                             std::vector<engine::Ref<engine::Transform>>{});

  EXPECT_THAT(log.Texts(),
              ElementsAre("post event MoveWordToTable with param: [Cell_0, Cell_1, null]",
                          "post event MoveWordToTable with param: []"));
}

TEST_F(EventDispatcherTest, EventOutsideTheDeclaredOnesPrintsItsNumber) {
  // The cast makes an EventID that has no declared name, so the log line falls back to the number.
  EventDispatcher::PostEvent(static_cast<EventID>(42));

  EXPECT_THAT(log.Texts(), ElementsAre("post event 42 with param: null"));
}

TEST_F(EventDispatcherTest, ListenersRunInRegistrationOrderBeforeTheLogLine) {
  Recorder a = MakeRecorder("A");
  Recorder b = MakeRecorder("B");
  Recorder c = MakeRecorder("C");
  for (Recorder* recorder : {&a, &b, &c}) {
    // The pointer is captured by value because the loop variable is gone by the time the handler
    // runs; captured by reference it would dangle.
    recorder->onFirst = [&, recorder] { engine::Log::Info("heard by " + recorder->name); };
    EventDispatcher::RegisterListener(EventID::UpdateSkinID,
                                      Listener::Of(recorder, &Recorder::First));
  }

  EventDispatcher::PostEvent(EventID::UpdateSkinID);

  EXPECT_THAT(calls, ElementsAre("A", "B", "C"));
  // Each handler logs while it runs, so the post's own line coming last shows that it is written
  // after the listeners and not before them.
  EXPECT_THAT(log.Texts(), ElementsAre("heard by A", "heard by B", "heard by C",
                                       "post event UpdateSkinID with param: null"));
}

TEST_F(EventDispatcherTest, ListenerRegisteredTwiceRunsTwiceUntilOneRemoval) {
  Recorder a = MakeRecorder("A");
  EventDispatcher::RegisterListener(EventID::LoadNextLevel, Listener::Of(&a, &Recorder::First));
  // An equal listener is not merged with the earlier one; both entries stay in the list.
  EventDispatcher::RegisterListener(EventID::LoadNextLevel, Listener::Of(&a, &Recorder::First));

  EventDispatcher::PostEvent(EventID::LoadNextLevel);
  EXPECT_THAT(calls, ElementsAre("A", "A"));

  calls.clear();
  // One removal takes away one entry, so the next post still reaches the other.
  EventDispatcher::RemoveListener(EventID::LoadNextLevel, Listener::Of(&a, &Recorder::First));
  EventDispatcher::PostEvent(EventID::LoadNextLevel);
  EXPECT_THAT(calls, ElementsAre("A"));
}

TEST_F(EventDispatcherTest, RemovalTakesTheFirstEqualListenerOnly) {
  Recorder a = MakeRecorder("A");
  Recorder b = MakeRecorder("B");
  EventDispatcher::RegisterListener(EventID::LoadNextLevel, Listener::Of(&a, &Recorder::First));
  EventDispatcher::RegisterListener(EventID::LoadNextLevel, Listener::Of(&b, &Recorder::First));
  EventDispatcher::RegisterListener(EventID::LoadNextLevel, Listener::Of(&a, &Recorder::First));

  // The list is A, B, A. Taking out the first A leaves B, A; taking out the last would leave A, B,
  // and taking out both would leave only B.
  EventDispatcher::RemoveListener(EventID::LoadNextLevel, Listener::Of(&a, &Recorder::First));
  EventDispatcher::PostEvent(EventID::LoadNextLevel);

  EXPECT_THAT(calls, ElementsAre("B", "A"));
}

// Removal depends on this equality, since callers build a new Listener to remove an earlier one
// and do not keep the original.
TEST_F(EventDispatcherTest, ListenerMadeAnewForTheSameHandlerEqualsTheEarlierOne) {
  Recorder a = MakeRecorder("A");
  Recorder b = MakeRecorder("B");

  EXPECT_EQ(Listener::Of(&a, &Recorder::First), Listener::Of(&a, &Recorder::First));
  EXPECT_NE(Listener::Of(&a, &Recorder::First), Listener::Of(&a, &Recorder::Second));
  EXPECT_NE(Listener::Of(&a, &Recorder::First), Listener::Of(&b, &Recorder::First));
  // Listeners made from a key are compared by the key alone. The function does not count, so even
  // a null function matches, and a listener can be removed without having its lambda at hand.
  EXPECT_EQ(Listener::Of("key", [](const std::any&) {}), Listener::Of("key", nullptr));
  EXPECT_NE(Listener::Of("key", [](const std::any&) {}), Listener::Of("other", nullptr));
}

TEST_F(EventDispatcherTest, RemovingOnlyTheMatchingHandlerOfTheMatchingObject) {
  Recorder a = MakeRecorder("A");
  Recorder b = MakeRecorder("B");
  EventDispatcher::RegisterListener(EventID::UpdateSkinID, Listener::Of(&a, &Recorder::First));
  EventDispatcher::RegisterListener(EventID::UpdateSkinID, Listener::Of(&a, &Recorder::Second));
  EventDispatcher::RegisterListener(EventID::UpdateSkinID, Listener::Of(&b, &Recorder::First));

  // The other two entries each share one half with this listener, the object or the handler, so a
  // match on only one half would remove too much.
  EventDispatcher::RemoveListener(EventID::UpdateSkinID, Listener::Of(&a, &Recorder::First));
  EventDispatcher::PostEvent(EventID::UpdateSkinID);

  EXPECT_THAT(calls, ElementsAre("A.Second", "B"));
}

TEST_F(EventDispatcherTest, RemovingWhatWasNeverRegisteredChangesNothing) {
  Recorder a = MakeRecorder("A");
  Recorder b = MakeRecorder("B");
  // This event has no listeners at all at this point. The two removals further down miss in other
  // ways: one names another object, the other another event.
  EventDispatcher::RemoveListener(EventID::WinGame, Listener::Of(&a, &Recorder::First));
  EventDispatcher::RegisterListener(EventID::UpdateSkinID, Listener::Of(&a, &Recorder::First));

  EventDispatcher::RemoveListener(EventID::UpdateSkinID, Listener::Of(&b, &Recorder::First));
  EventDispatcher::RemoveListener(EventID::LoadNextLevel, Listener::Of(&a, &Recorder::First));

  EXPECT_EQ(EventDispatcher::ListenerCount(EventID::UpdateSkinID), 1);
  EXPECT_EQ(EventDispatcher::ListenerCount(EventID::WinGame), 0);
  // A removal that finds nothing is silent: it neither throws nor logs.
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(EventDispatcherTest, NestedPostRunsWholeBeforeTheOuterPostGoesOn) {
  Recorder outer = MakeRecorder("X1");
  Recorder inner = MakeRecorder("Y");
  Recorder later = MakeRecorder("X2");
  // Posts a different event from inside a listener, while the outer post still has a listener to
  // go.
  outer.onFirst = [] { EventDispatcher::PostEvent(EventID::BlockInput, true); };
  inner.onFirst = [] { engine::Log::Info("Y heard"); };
  later.onFirst = [] { engine::Log::Info("X2 heard"); };
  EventDispatcher::RegisterListener(EventID::CheckWordCompleted,
                                    Listener::Of(&outer, &Recorder::First));
  EventDispatcher::RegisterListener(EventID::CheckWordCompleted,
                                    Listener::Of(&later, &Recorder::First));
  EventDispatcher::RegisterListener(EventID::BlockInput, Listener::Of(&inner, &Recorder::First));

  // X1 is recorded and posts BlockInput, so Y runs and the BlockInput line is written before X1
  // returns. Only then does X2 run, and the outer event's line comes last.
  EventDispatcher::PostEvent(EventID::CheckWordCompleted, false);

  EXPECT_THAT(calls, ElementsAre("X1", "Y", "X2"));
  EXPECT_THAT(log.Texts(),
              ElementsAre("Y heard", "post event BlockInput with param: True", "X2 heard",
                          "post event CheckWordCompleted with param: False"));
}

TEST_F(EventDispatcherTest, ListenerRemovingItselfEndsThePostWithAnError) {
  Recorder self = MakeRecorder("Self");
  Recorder next = MakeRecorder("Next");
  self.onFirst = [&] {
    // Changes the very list that the running post is going through.
    EventDispatcher::RemoveListener(EventID::UpdateSkinID, Listener::Of(&self, &Recorder::First));
  };
  EventDispatcher::RegisterListener(EventID::UpdateSkinID, Listener::Of(&self, &Recorder::First));
  EventDispatcher::RegisterListener(EventID::UpdateSkinID, Listener::Of(&next, &Recorder::First));

  EventDispatcher::PostEvent(EventID::UpdateSkinID);

  // Next was registered all along but is not reached, because the post stops as soon as the
  // changing listener returns.
  EXPECT_THAT(calls, ElementsAre("Self"));
  // The error takes the place of the usual post line, and PostEvent returns without throwing.
  EXPECT_THAT(log.Lines(),
              ElementsAre(engine::LogLine{
                  LogLevel::Error,
                  "The listeners of UpdateSkinID were changed while UpdateSkinID was being "
                  "posted; the post was ended"}));

  // The removal itself stood: the next post reaches the remaining listener and logs.
  calls.clear();
  log.Clear();
  EventDispatcher::PostEvent(EventID::UpdateSkinID);
  EXPECT_THAT(calls, ElementsAre("Next"));
  EXPECT_THAT(log.Texts(), ElementsAre("post event UpdateSkinID with param: null"));
}

TEST_F(EventDispatcherTest, ListenerAddingToThePostedEventEndsThePostEvenWhenLast) {
  Recorder adder = MakeRecorder("Adder");
  Recorder added = MakeRecorder("Added");
  // The adder is the only listener when the post begins, so the change has to be noticed after the
  // last listener too, and not just before moving on to another one.
  adder.onFirst = [&] {
    // Many registrations, so that the list's storage moves while the adder is running.
    for (int i = 0; i < 64; ++i) {
      EventDispatcher::RegisterListener(EventID::LoadNextLevel,
                                        Listener::Of(&added, &Recorder::First));
    }
  };
  EventDispatcher::RegisterListener(EventID::LoadNextLevel, Listener::Of(&adder, &Recorder::First));

  EventDispatcher::PostEvent(EventID::LoadNextLevel);

  // None of the 64 new listeners runs in the post that was under way when they were added.
  EXPECT_THAT(calls, ElementsAre("Adder"));
  EXPECT_THAT(log.Texts(LogLevel::Error),
              ElementsAre("The listeners of LoadNextLevel were changed while LoadNextLevel was "
                          "being posted; the post was ended"));
  // The usual "post event" line is an Info line, so an ended post must not write it.
  EXPECT_TRUE(log.Texts(LogLevel::Info).empty());
}

TEST_F(EventDispatcherTest, ListenerMayChangeOtherEventsDuringAPost) {
  Recorder a = MakeRecorder("A");
  Recorder b = MakeRecorder("B");
  // Adds to one event and removes from another while UpdateSkinID is being posted. Only a change
  // to the posted event's own listeners ends a post.
  a.onFirst = [&] {
    EventDispatcher::RegisterListener(EventID::WinGame, Listener::Of(&b, &Recorder::First));
    EventDispatcher::RemoveListener(EventID::LoadNextLevel, Listener::Of(&b, &Recorder::First));
  };
  EventDispatcher::RegisterListener(EventID::LoadNextLevel, Listener::Of(&b, &Recorder::First));
  EventDispatcher::RegisterListener(EventID::UpdateSkinID, Listener::Of(&a, &Recorder::First));
  EventDispatcher::RegisterListener(EventID::UpdateSkinID, Listener::Of(&b, &Recorder::Second));

  EventDispatcher::PostEvent(EventID::UpdateSkinID);

  // The second listener still runs, and the two counts below show that both changes took hold.
  EXPECT_THAT(calls, ElementsAre("A", "B.Second"));
  EXPECT_THAT(log.Texts(), ElementsAre("post event UpdateSkinID with param: null"));
  EXPECT_EQ(EventDispatcher::ListenerCount(EventID::WinGame), 1);
  EXPECT_EQ(EventDispatcher::ListenerCount(EventID::LoadNextLevel), 0);
}

TEST_F(EventDispatcherTest, ThrowingListenerEndsThePostAndTheErrorReachesThePoster) {
  Recorder thrower = MakeRecorder("Thrower");
  Recorder next = MakeRecorder("Next");
  thrower.onFirst = [] { throw std::runtime_error("listener broke"); };
  EventDispatcher::RegisterListener(EventID::BlockInput, Listener::Of(&thrower, &Recorder::First));
  EventDispatcher::RegisterListener(EventID::BlockInput, Listener::Of(&next, &Recorder::First));

  // PostEvent does not catch the exception: it passes straight to the caller, skipping the
  // remaining listeners and the log line.
  EXPECT_THROW(EventDispatcher::PostEvent(EventID::BlockInput, true), std::runtime_error);

  EXPECT_THAT(calls, ElementsAre("Thrower"));
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(EventDispatcherTest, ThrowingListenerIsReportedByTheStepThatPosted) {
  EventDispatcher::RegisterListener(
      EventID::BlockInput,
      Listener::Of("thrower", [](const std::any&) { throw std::runtime_error("listener broke"); }));
  // The post now comes from a component's start step, so the exception ends in the engine, which
  // reports the step, the component and the object, and does not reach the test.
  LoadTestScene([] { engine::GameObject::Create("Poster").AddComponent<BusStartPoster>(); });

  Frames(1);

  EXPECT_THAT(log.Texts(LogLevel::Error),
              ElementsAre("start step of BusStartPoster on 'Poster' failed: listener broke"));
  // The exception left OnStart at the post, so its next statement did not run.
  EXPECT_FALSE(log.Contains("after the post"));
  EXPECT_FALSE(log.Contains("post event BlockInput with param: True"));
}

TEST_F(EventDispatcherTest, EmptyListenerIsAcceptedAndFailsWhenCalled) {
  // A default Listener holds no function. Registering it succeeds and it counts like any other;
  // only the call fails, with the exception that an empty std::function throws.
  EventDispatcher::RegisterListener(EventID::WinGame, Listener{});

  EXPECT_EQ(EventDispatcher::ListenerCount(EventID::WinGame), 1);
  EXPECT_THROW(EventDispatcher::PostEvent(EventID::WinGame), std::bad_function_call);
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(EventDispatcherTest, DestroyedOwnerIsNeverTouched) {
  engine::GameObject& object = engine::GameObject::Create("Forgetful");
  auto& listener = object.AddComponent<BusForgetfulListener>();
  // Bind ties the handler to the component, and destroying the object does not take the listener
  // off the bus. The post therefore still finds it and throws MissingReferenceError instead of
  // running a method on a destroyed component.
  EventDispatcher::RegisterListener(EventID::UpdateSkinID,
                                    engine::Bind(listener, &BusForgetfulListener::OnEvent));
  engine::Object::DestroyImmediate(object);

  EXPECT_THROW(EventDispatcher::PostEvent(EventID::UpdateSkinID), engine::MissingReferenceError);
}

TEST_F(EventDispatcherTest, DestroyedOwnerFailsThePostersStepWithTheMissingReference) {
  LoadTestScene([] {
    engine::GameObject::Create("Poster").AddComponent<BusStartPoster>();
    auto& forgetful = engine::GameObject::Create("Forgetful").AddComponent<BusForgetfulListener>();
    EventDispatcher::RegisterListener(EventID::BlockInput,
                                      engine::Bind(forgetful, &BusForgetfulListener::OnEvent));
    // Destroyed while the scene is being set up, so the listener is already without its component
    // when the poster's start step runs in the frame below.
    engine::Object::DestroyImmediate(forgetful.gameObject());
  });

  Frames(1);

  // The text after "failed: " is the message of the missing reference error, which names the type
  // of the lost component.
  EXPECT_THAT(log.Texts(LogLevel::Error),
              ElementsAre("start step of BusStartPoster on 'Poster' failed: missing reference to "
                          "a BusForgetfulListener: it was never set or has been destroyed"));
  EXPECT_FALSE(log.Contains("after the post"));
}

TEST_F(EventDispatcherTest, BoundListenersAreEqualForTheSameHandlerOfTheSameComponent) {
  auto& first = engine::GameObject::Create("First").AddComponent<BusForgetfulListener>();
  auto& second = engine::GameObject::Create("Second").AddComponent<BusForgetfulListener>();
  const Listener heard = engine::Bind(first, &BusForgetfulListener::OnEvent);

  // Bind's result is turned into a Listener so that two Listeners are compared. Binding through a
  // pointer or through a reference to the same component must give equal ones.
  EXPECT_EQ(heard, Listener(engine::Bind(&first, &BusForgetfulListener::OnEvent)));
  EXPECT_NE(heard, Listener(engine::Bind(second, &BusForgetfulListener::OnEvent)));
}

TEST_F(EventDispatcherTest, ListenersOutliveASceneReload) {
  Recorder a = MakeRecorder("A");
  // The recorder belongs to the test and not to the scene, so the reload does not destroy it; only
  // the bus could lose the registration.
  EventDispatcher::RegisterListener(EventID::UpdateSkinID, Listener::Of(&a, &Recorder::First));
  LoadTestScene([] { engine::GameObject::Create("Anything"); });
  engine().LoadScene("Test");
  Frames(1);

  EventDispatcher::PostEvent(EventID::UpdateSkinID);

  EXPECT_THAT(calls, ElementsAre("A"));
}

}  // namespace
