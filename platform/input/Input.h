#pragma once

#include <array>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/input/Touch.h"
#include "platform/core/Vector2.h"

namespace engine {

// One change of the pointer as the window (or a test) reports it.
struct PointerEvent {
  enum class Kind { Press, Move, Release, Cancel };
  enum class Source { Mouse, Touch };

  Kind kind = Kind::Press;
  Source source = Source::Mouse;
  // The mouse button (0 left, 1 right, 2 middle) or the finger's id.
  int id = 0;
  // Screen pixels, origin at the lower-left corner.
  Vector2 position;
};

// The pointer as the game sees it during a frame: the fingers on a touch screen and the
// mouse, with positions in screen pixels from the lower-left corner. Changes are queued as
// they arrive (from the Window, or injected by tests) and take effect together in the next
// frame's input phase, so a whole frame sees one state. "Down" and "up" flags last for the
// frame in which the change took effect; a finger that ended stays listed for that frame.
//
// A frame never hides where a press began, where a drag ended or that the pointer was let go:
// moves that follow a press, a release that follows moves and a press that follows a release
// wait for the next frame. So a press, a glide, a release and the next press that arrive
// within one frame are seen as they happened, each in a frame of its own, while a press and a
// release without a move between them stay one frame's click.
class Input : public EngineSystem {
 public:
  static constexpr int kMouseButtons = 3;

  // Applies every change queued since the last frame (the window queues them as it pumps).
  void OnInput();

  // Queues a change for the next input phase.
  void Queue(const PointerEvent& event) { pending_.push_back(event); }

  // Fingers on the screen this frame, in the order they touched down.
  static int touchCount();
  // The finger at `index` (0 is the primary touch); a default touch outside the range.
  static Touch GetTouch(int index);
  // Whether a touch screen is attached.
  static bool touchSupported();

  // Whether the button is held this frame, went down this frame, went up this frame.
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  // Where the mouse is, in screen pixels from the lower-left corner.
  static Vector2 mousePosition();

  // Test input: the left mouse button goes down, moves, or goes up at a screen point.
  static void InjectPress(Vector2 pixels);
  static void InjectMove(Vector2 pixels);
  static void InjectRelease(Vector2 pixels);

 private:
  static Input& Current();
  void BeginFrame();
  // The kinds of change this frame has taken so far.
  struct Applied {
    bool press = false;
    bool move = false;
    bool release = false;
  };
  // Whether `event` must wait for the next frame after what this frame has taken already.
  [[nodiscard]] static bool WaitsForNextFrame(const PointerEvent& event, const Applied& applied);
  void Apply(const PointerEvent& event);
  void ApplyMouse(const PointerEvent& event);
  void ApplyTouch(const PointerEvent& event);
  Touch* FindTouch(int fingerId);

  std::vector<PointerEvent> pending_;
  std::vector<Touch> touches_;
  std::array<bool, kMouseButtons> held_{};
  std::array<bool, kMouseButtons> down_{};
  std::array<bool, kMouseButtons> up_{};
  Vector2 mousePosition_;
};

}  // namespace engine
