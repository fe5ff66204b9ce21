#pragma once

#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Vector2.h"

namespace engine {

class Engine;
class GameObject;

// Runs scenes without a screen from a script of steps, for tests and the driver tool. It
// opens a hidden window (SDL's dummy video driver and the software renderer) at a given size
// on an engine, then plays one step per line; frames run at a fixed 1/60 s.
//
// Steps ('#' starts a comment line; blank lines are skipped):
//   frames N            run N frames
//   seconds S           run frames until S seconds have passed
//   press X Y           press the pointer at a screen point (pixels, lower-left origin)
//   move X Y            move the pointer there
//   release             release the pointer where it is
//   press-on NAME       press at the screen point of the named active object's position
//   move-to NAME        move there
//   click NAME          press and release on the named object's button, a frame each
//   shot FILE.png       save the frame as a PNG
//   focus on|off        tell the scene the window gained or lost focus
// Every pointer step runs one frame, so that the scene sees it before the next step.
class HeadlessDriver {
 public:
  explicit HeadlessDriver(Engine& engine);

  // Opens the hidden window; false (with error()) when SDL cannot.
  bool Open(int width, int height);
  // Loads a registered scene and runs its first frame; false (with error()) for an unknown
  // name.
  bool LoadScene(const std::string& name);

  // Runs one line of a script; false (with error()) for an unknown step, a bad argument or a
  // name that matches no active object.
  bool RunStep(const std::string& line);
  // Runs lines until the end or the first failing one; false when one failed.
  bool RunScript(std::istream& script);

  // What went wrong last, with the line number when it came from a script.
  [[nodiscard]] const std::string& error() const { return error_; }

  // Parses "540x960".
  static std::optional<std::pair<int, int>> ParseSize(const std::string& text);

 private:
  bool Fail(std::string message);
  bool RunFrames(int count);
  bool PointerStep(const std::string& step, const std::vector<std::string>& words,
                   const std::string& rest);
  bool Click(const std::string& name);
  // The named active object, or nullptr (with error()).
  GameObject* Find(const std::string& name);
  // The screen point of a world position, through the main camera (or the object's canvas).
  [[nodiscard]] Vector2 ScreenPointOf(const GameObject& object, bool rectCentre) const;

  Engine& engine_;
  Vector2 pointer_;
  std::string error_;
  int line_ = 0;
};

}  // namespace engine
