/*
 * Keeps the mouse and touch state that the static getters read, and changes it once per frame from
 * a queue of pointer events. OnInput first clears what lasts a single frame, then applies the
 * queued events in order until one has to wait. Apply sends each event to the mouse or the touch
 * list by its source. The Inject methods only queue events for mouse button 0, so they show no
 * sooner than the next OnInput.
 */
#include "platform/input/Input.h"

#include <algorithm>

#include <SDL.h>

#include "platform/core/Engine.h"

namespace engine {
namespace {

bool ValidButton(int button) {
  return button >= 0 && button < Input::kMouseButtons;
}

}  // namespace

Input& Input::Current() {
  return Engine::Current().System<Input>();
}

void Input::OnInput() {
  BeginFrame();
  std::vector<PointerEvent> events;
  events.swap(pending_);
  Applied applied;
  for (size_t i = 0; i < events.size(); ++i) {
    const PointerEvent& event = events[i];
    if (WaitsForNextFrame(event, applied)) {
      // The waiting event and those after it return to the front of the queue, which keeps their
      // order. A press, move and release queued together take three frames: the press holds back
      // the move, then the move holds back the release.
      pending_.insert(pending_.begin(), events.begin() + static_cast<std::ptrdiff_t>(i),
                      events.end());
      return;
    }
    applied.press = applied.press || event.kind == PointerEvent::Kind::Press;
    applied.move = applied.move || event.kind == PointerEvent::Kind::Move;
    applied.release = applied.release || event.kind == PointerEvent::Kind::Release;
    Apply(event);
  }
}

// Looks at kinds across all pointers, so one finger's press also delays another finger's move. A
// press followed by a release may share a frame, and so may several moves.
bool Input::WaitsForNextFrame(const PointerEvent& event, const Applied& applied) {
  switch (event.kind) {
    case PointerEvent::Kind::Move:
      return applied.press;
    case PointerEvent::Kind::Release:
      return applied.move;
    case PointerEvent::Kind::Press:
      return applied.release;
    case PointerEvent::Kind::Cancel:
      return false;
  }
  return false;
}

void Input::BeginFrame() {
  down_.fill(false);
  up_.fill(false);
  // Runs before the loop below overwrites the phases. A touch that ended stays readable until this
  // point.
  std::erase_if(touches_, [](const Touch& touch) { return !touch.pressed(); });
  for (Touch& touch : touches_) {
    touch.phase = TouchPhase::Stationary;
    touch.deltaPosition = {};
  }
}

void Input::Apply(const PointerEvent& event) {
  if (event.source == PointerEvent::Source::Mouse) {
    ApplyMouse(event);
  } else {
    ApplyTouch(event);
  }
}

void Input::ApplyMouse(const PointerEvent& event) {
  // Taken before the button check, so an event whose id is no valid button still moves the
  // pointer.
  mousePosition_ = event.position;
  if (!ValidButton(event.id)) {
    return;
  }
  const auto button = static_cast<size_t>(event.id);
  switch (event.kind) {
    case PointerEvent::Kind::Press:
      held_[button] = true;
      down_[button] = true;
      break;
    case PointerEvent::Kind::Release:
    case PointerEvent::Kind::Cancel:
      // A release of a button that was not held reports no button-up.
      if (held_[button]) {
        up_[button] = true;
      }
      held_[button] = false;
      break;
    case PointerEvent::Kind::Move:
      break;
  }
}

void Input::ApplyTouch(const PointerEvent& event) {
  Touch* touch = FindTouch(event.id);
  if (event.kind == PointerEvent::Kind::Press) {
    if (touch == nullptr) {
      touches_.push_back({event.id, event.position, {}, TouchPhase::Began});
      return;
    }
    touch->phase = TouchPhase::Began;
  }
  if (touch == nullptr) {
    return;
  }
  // Adds up within a frame: moves from x 10 to 13 and then to 18 give a delta of 8.
  touch->deltaPosition += event.position - touch->position;
  touch->position = event.position;
  if (event.kind == PointerEvent::Kind::Move && touch->phase != TouchPhase::Began) {
    touch->phase = TouchPhase::Moved;
  } else if (event.kind == PointerEvent::Kind::Release) {
    touch->phase = TouchPhase::Ended;
  } else if (event.kind == PointerEvent::Kind::Cancel) {
    touch->phase = TouchPhase::Canceled;
  }
}

// The result points into touches_, so it holds only until a touch is added or removed.
Touch* Input::FindTouch(int fingerId) {
  const auto found = std::find_if(touches_.begin(), touches_.end(),
                                  [&](const Touch& touch) { return touch.fingerId == fingerId; });
  return found == touches_.end() ? nullptr : &*found;
}

int Input::touchCount() {
  return static_cast<int>(Current().touches_.size());
}

Touch Input::GetTouch(int index) {
  const Input& input = Current();
  if (index < 0 || index >= static_cast<int>(input.touches_.size())) {
    return {};
  }
  return input.touches_[static_cast<size_t>(index)];
}

bool Input::touchSupported() {
  return SDL_GetNumTouchDevices() > 0;
}

bool Input::GetMouseButton(int button) {
  return ValidButton(button) && Current().held_[static_cast<size_t>(button)];
}

bool Input::GetMouseButtonDown(int button) {
  return ValidButton(button) && Current().down_[static_cast<size_t>(button)];
}

bool Input::GetMouseButtonUp(int button) {
  return ValidButton(button) && Current().up_[static_cast<size_t>(button)];
}

Vector2 Input::mousePosition() {
  return Current().mousePosition_;
}

void Input::InjectPress(Vector2 pixels) {
  Current().Queue({PointerEvent::Kind::Press, PointerEvent::Source::Mouse, 0, pixels});
}

void Input::InjectMove(Vector2 pixels) {
  Current().Queue({PointerEvent::Kind::Move, PointerEvent::Source::Mouse, 0, pixels});
}

void Input::InjectRelease(Vector2 pixels) {
  Current().Queue({PointerEvent::Kind::Release, PointerEvent::Source::Mouse, 0, pixels});
}

}  // namespace engine
