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
//   frames N               run N frames
//   seconds S              run frames until S seconds have passed
//   press X Y              press the pointer at a screen point (pixels, lower-left origin)
//   move X Y               move the pointer there
//   release                release the pointer where it is
//   press-on NAME          press at the screen point of the named active object's position
//   move-to NAME           move there
//   click NAME             press and release on the named object's button, a frame each
//   shot FILE.png          save the frame the window shows as a PNG, at its size
//   focus on|off           tell the scene the window gained or lost focus
//   size WxH               resize the window, as a player dragging its edge, and run a frame
//   expect-active NAME     the named object is active in the hierarchy
//   expect-inactive NAME   the named object exists and is not active in the hierarchy
//   expect-text NAME TEXT  the label on the object, or else its first label below it, shows
//                          TEXT (the rest of the line, exactly)
//   expect-on-screen NAME  every image, label and sprite at or under the object that draws
//                          lies wholly inside the window, to within a pixel, or covers it
//                          whole (a backdrop, a dimmer)
// A NAME is an object's name, or a path of names (Shop/Skin_2/BuyButton) each of which lies
// somewhere below the one before it. Where several objects match, the first active one in
// hierarchy order counts. Every pointer step runs one frame, so that the scene sees it before
// the next step. An expectation that does not hold ends the script with a message saying
// what was found.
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
  bool Resize(const std::string& size);
  bool Expect(const std::string& step, const std::string& rest);
  bool ExpectOnScreen(const GameObject& object, const std::string& name);
  // The named active object, or nullptr (with error()).
  GameObject* Find(const std::string& name);
  // The named object, active or not: the first active match, else the first; nullptr
  // (with error()) when none is so named.
  GameObject* FindAny(const std::string& name);
  // The screen point of a world position, through the main camera (or the object's canvas).
  [[nodiscard]] Vector2 ScreenPointOf(const GameObject& object, bool rectCentre) const;

  Engine& engine_;
  Vector2 pointer_;
  std::string error_;
  int line_ = 0;
};

}  // namespace engine
