/*
 * Checks how pointer events become the state that game code reads in each frame: held, down, up,
 * position and touches. Events are injected as a mouse, queued directly on the input system, or
 * pushed as raw SDL events for a headless window, and they are taken in as frames run. A probe
 * component records what its update sees, so a whole history can be compared at once. The window
 * tests also cover the change from SDL's upper-left origin to a lower-left one.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/render/Window.h"
#include "support/EngineFixture.h"

namespace {

using engine::Input;
using engine::PointerEvent;
using engine::TouchPhase;
using engine::Vector2;

// The defaulted comparison is exact, floats included, which works because the expected positions
// are whole pixels.
struct Seen {
  bool held;
  bool down;
  bool up;
  Vector2 position;
  int touches;
  bool operator==(const Seen&) const = default;
};

// GoogleTest finds this overload through the namespace of Seen and uses it to print readable
// frames when a comparison fails.
void PrintTo(const Seen& s, std::ostream* os) {
  *os << "{held " << s.held << " down " << s.down << " up " << s.up << " at (" << s.position.x
      << ", " << s.position.y << ") touches " << s.touches << "}";
}

// Writes down what the pointer looked like in each frame's per-frame step.
class PointerProbe : public engine::Component {
 public:
  std::vector<Seen> frames;

 protected:
  void OnUpdate() override {
    // The values must follow the field order of Seen; the three flags share a type, so the
    // compiler would not notice a swap.
    frames.push_back({Input::GetMouseButton(0), Input::GetMouseButtonDown(0),
                      Input::GetMouseButtonUp(0), Input::mousePosition(), Input::touchCount()});
  }
};

class InputTest : public EngineFixture {
 protected:
  // Runs after the base fixture's constructor, and objects can be created only once there is an
  // engine.
  PointerProbe& probe = engine::GameObject::Create("Probe").AddComponent<PointerProbe>();
};

TEST_F(InputTest, InjectedPressMoveAndReleaseAreSeenFrameByFrame) {
  Input::InjectPress({10.0f, 20.0f});
  Frames(1);
  Frames(1);
  Input::InjectMove({30.0f, 40.0f});
  Frames(1);
  Input::InjectRelease({35.0f, 45.0f});
  Frames(1);
  Frames(1);

  const std::vector<Seen> expected{
      {true, true, false, {10.0f, 20.0f}, 0},    // pressed in the frame it was injected for
      {true, false, false, {10.0f, 20.0f}, 0},   // "down" lasts one frame
      {true, false, false, {30.0f, 40.0f}, 0},   // moved while held
      {false, false, true, {35.0f, 45.0f}, 0},   // released
      {false, false, false, {35.0f, 45.0f}, 0},  // "up" lasts one frame
  };
  EXPECT_EQ(probe.frames, expected);
}

TEST_F(InputTest, APressAndReleaseInOneFrameIsAClickOfThatFrame) {
  Input::InjectPress({5.0f, 5.0f});
  Input::InjectRelease({5.0f, 5.0f});
  Frames(1);
  // Held is already false although both edges are set, so code that polls only the held state
  // would miss this click.
  EXPECT_EQ(probe.frames.back(), (Seen{false, true, true, {5.0f, 5.0f}, 0}));
}

TEST_F(InputTest, APressAGlideAndAReleaseInOneFrameShowWhereThePressBeganAndTheGlideEnded) {
  Input::InjectPress({10.0f, 10.0f});
  Input::InjectMove({20.0f, 10.0f});
  Input::InjectMove({30.0f, 10.0f});
  Input::InjectRelease({30.0f, 10.0f});
  Input::InjectPress({40.0f, 10.0f});
  // Five events spread over four frames. The first move cannot share the frame of the press, so it
  // waits; both moves then merge into the last position, 30. The release gets the third frame and
  // the second press the fourth. Without a move in between, as in the test above, press and
  // release share one frame.
  Frames(4);

  const std::vector<Seen> expected{
      {true, true, false, {10.0f, 10.0f}, 0},   // the press, where it began
      {true, false, false, {30.0f, 10.0f}, 0},  // the glide, still held where it ended
      {false, false, true, {30.0f, 10.0f}, 0},  // the release, with the press after it
      {true, true, false, {40.0f, 10.0f}, 0},   // which waits no longer than a move would
  };
  EXPECT_EQ(probe.frames, expected);
}

TEST_F(InputTest, OnlyTheLeftButtonIsInjectedAndUnknownButtonsAreNeverHeld) {
  Input::InjectPress({1.0f, 1.0f});
  Frames(1);
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetMouseButton(1));
  // Numbers outside the known buttons, negative ones included, simply answer false.
  EXPECT_FALSE(Input::GetMouseButton(7));
  EXPECT_FALSE(Input::GetMouseButtonDown(-1));
}

TEST_F(InputTest, FingersGoThroughTheirPhasesAndEndedOnesLeaveAFrameLater) {
  using Kind = PointerEvent::Kind;
  using Source = PointerEvent::Source;
  // The queue takes complete events, so the source and the finger id can be chosen; the Inject
  // calls show up as the mouse.
  Input& input = engine().System<Input>();
  input.Queue({Kind::Press, Source::Touch, 7, {100.0f, 200.0f}});
  Frames(1);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_TRUE(Input::GetTouch(0).pressed());

  // With no new event the finger stays listed and goes from Began to Stationary.
  Frames(1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

  input.Queue({Kind::Move, Source::Touch, 7, {110.0f, 190.0f}});
  input.Queue({Kind::Press, Source::Touch, 8, {300.0f, 300.0f}});
  Frames(1);
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(0).position, (Vector2{110.0f, 190.0f}));
  // The change since the last frame: 110 - 100 = 10 and 190 - 200 = -10.
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{10.0f, -10.0f}));
  EXPECT_EQ(Input::GetTouch(1).fingerId, 8);

  input.Queue({Kind::Release, Source::Touch, 7, {110.0f, 190.0f}});
  Frames(1);
  ASSERT_EQ(Input::touchCount(), 2);
  // An ended finger stays listed for this one frame, with pressed() already false. In the next
  // frame finger 8 moves down to index 0, so a finger must be followed by its fingerId, not by its
  // index.
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_FALSE(Input::GetTouch(0).pressed());

  Frames(1);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 8);  // now the primary touch
  EXPECT_FALSE(Input::GetMouseButton(0));     // fingers never hold the mouse button
  EXPECT_EQ(Input::GetTouch(5).fingerId, 0);  // outside the range: a default touch
}

// The coordinates are SDL's, in pixels from the upper left corner. The last parameter names the
// mouse; SDL_TOUCH_MOUSEID marks an event that SDL derived from a touch.
void PushMouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event event{};
  event.type = type;
  event.button.which = which;
  event.button.button = SDL_BUTTON_LEFT;
  event.button.x = x;
  event.button.y = y;
  SDL_PushEvent(&event);
}

// SDL reports fingers as fractions of the window from 0 to 1, again from the upper left corner.
void PushFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
  SDL_Event event{};
  event.type = type;
  event.tfinger.fingerId = finger;
  event.tfinger.x = x;
  event.tfinger.y = y;
  SDL_PushEvent(&event);
}

// Opens a headless window and starts from an empty event queue.
void OpenWindow(engine::Engine& engine) {
  ASSERT_TRUE(engine.System<engine::Window>().Open(
      {.title = "input", .width = 540, .height = 960, .headless = true}));
  // Pumping first brings the events caused by opening the window into the queue, so that the flush
  // removes them and tests see only what they push.
  SDL_PumpEvents();
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

class WindowInputTest : public EngineFixture {
 protected:
  void SetUp() override { OpenWindow(engine()); }
};

TEST_F(WindowInputTest, MouseButtonsArriveInPixelsFromTheLowerLeftCorner) {
  PushMouseButton(SDL_MOUSEBUTTONDOWN, 100, 200);
  Frames(1);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  // SDL's y of 200 becomes 960 - 200 = 760; below, 960 becomes 0.
  EXPECT_EQ(Input::mousePosition(), (Vector2{100.0f, 760.0f}));

  PushMouseButton(SDL_MOUSEBUTTONUP, 110, 960);
  Frames(1);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::mousePosition(), (Vector2{110.0f, 0.0f}));
}

// Input made before the window runs its phase first; it still sees the window's events.
TEST_F(InputTest, WindowEventsReachTheSameFrameWhicheverSystemIsMadeFirst) {
  // Asking for the system creates it, which puts it ahead of the window opened next.
  engine().System<Input>();
  OpenWindow(engine());
  PushMouseButton(SDL_MOUSEBUTTONDOWN, 10, 10);
  Frames(1);
  EXPECT_EQ(probe.frames.back(), (Seen{true, true, false, {10.0f, 950.0f}, 0}));
}

TEST_F(WindowInputTest, FingersBecomeTouchesAndTheirMouseEchoesAreDropped) {
  // The finger lands at 0.5 * 540 = 270 and 960 - 0.25 * 960 = 720. The mouse event at (270, 240)
  // is the same spot in SDL's pixels, as its echo would be.
  PushFinger(SDL_FINGERDOWN, 3, 0.5f, 0.25f);
  PushMouseButton(SDL_MOUSEBUTTONDOWN, 270, 240, SDL_TOUCH_MOUSEID);
  Frames(1);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).position, (Vector2{270.0f, 720.0f}));
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_FALSE(Input::GetMouseButton(0));

  PushFinger(SDL_FINGERUP, 3, 0.5f, 0.25f);
  Frames(1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

}  // namespace
