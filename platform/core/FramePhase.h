#pragma once

namespace engine {

// The phases of one frame, in the order they run. Engine lists what runs in each, in one
// place (Engine::ScheduleFrame).
enum class FramePhase {
  WindowEvents,  // the window's events, pumped once: quit, focus, size, pointer events
  Input,         // the frame's pointer and touch state from those events
  EventSystem,   // UI pointer handling: presses, releases and clicks
  Update,        // start steps of new components, then every per-frame step
  Routines,      // timed routines whose wait is over
  DelayedCalls,  // delayed calls by name that fell due
  Tweens,        // tweens move on; their callbacks run
  Destruction,   // objects and components destroyed during the frame go; a pending scene loads
  Layout,        // the UI layout, where something changed
  Drawing,       // the frame is drawn and presented
};

}  // namespace engine
