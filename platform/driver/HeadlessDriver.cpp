/*
 * Plays text steps against an engine by queueing pointer input, running frames of fixed length and
 * checking where objects end up on the screen. RunScript feeds lines to RunStep, which handles the
 * simple steps itself and passes the others to Click, Resize, Expect or PointerStep. Names are
 * looked up in the active scene by Matches, and world positions become window pixels through
 * ToScreen. A failing step stores its message through Fail and returns false, which stops the
 * script. pointer_ carries the pointer's place from one step to the next.
 */
#include "platform/driver/HeadlessDriver.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <sstream>

#include <SDL.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Window.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace engine {
namespace {

constexpr float kStep = 1.0f / 60.0f;

// A carriage return counts as a blank, so scripts with Windows line ends read the same.
std::string Trim(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) {
    return {};
  }
  const size_t last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

// Accepts the text only when from_chars uses all of it: "12" gives 12, while "12x", an empty
// string, "1.5" read as an int and a number too large for T give nullopt.
template <class T>
std::optional<T> ParseNumber(const std::string& text) {
  T value{};
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || at != end) {
    return std::nullopt;
  }
  return value;
}

// Screen pixels by which a picture may stick out of the window and still count as inside.
constexpr float kOnScreenTolerance = 1.0f;

// Collects the objects at or below `object` whose names spell `path` from `next` on, each
// name somewhere below the one before it.
void CollectMatches(GameObject& object, const std::vector<std::string>& path, size_t next,
                    std::vector<GameObject*>& found) {
  // A match on an inner name moves its subtree on to the next name; other subtrees go on looking
  // for the same one. For Shop/BuyButton, BuyButton is thus sought only below a Shop. A match on
  // the last name leaves `after` as it was, so an object of the same name deeper down is collected
  // too, after its ancestor.
  size_t after = next;
  if (object.name() == path[next]) {
    if (next + 1 == path.size()) {
      found.push_back(&object);
    } else {
      after = next + 1;
    }
  }
  for (const auto& child : object.children()) {
    CollectMatches(*child, path, after, found);
  }
}

// The result is in hierarchy order, parents before their children, and Find and FindAny rely on
// this order when they take the first match. The search by path runs only when no object bears the
// whole text as its name.
std::vector<GameObject*> Matches(const Scene& scene, const std::string& name) {
  std::vector<std::string> path{name};
  std::vector<GameObject*> found;
  for (const auto& root : scene.roots()) {
    CollectMatches(*root, path, 0, found);
  }
  if (!found.empty() || name.find('/') == std::string::npos) {
    return found;  // the whole name first, so that a name with a slash still finds itself
  }
  path.clear();
  std::istringstream parts(name);
  for (std::string part; std::getline(parts, part, '/');) {
    path.push_back(part);
  }
  for (const auto& root : scene.roots()) {
    CollectMatches(*root, path, 0, found);
  }
  return found;
}

// The screen point (pixels, lower-left origin) of a world point of the object: through its
// canvas, else the main camera.
Vector2 ToScreen(const GameObject& object, Vector3 world) {
  if (const Canvas* canvas = object.GetComponentInParent<Canvas>()) {
    return canvas->WorldToScreenPoint(world);
  }
  if (const Camera* camera = Camera::main()) {
    return camera->WorldToScreenPoint(world).xy();
  }
  // With neither canvas nor camera, one world unit counts as one pixel and the world origin lies
  // at the window's centre: in a 540x960 window, (10, 0) becomes (280, 480).
  return world.xy() + Vector2{static_cast<float>(Screen::width()) * 0.5f,
                              static_cast<float>(Screen::height()) * 0.5f};
}

// A box on the screen, in pixels from the lower-left corner.
struct ScreenBox {
  float left = 0.0f;
  float bottom = 0.0f;
  float right = 0.0f;
  float top = 0.0f;

  void Add(Vector2 point) {
    left = std::min(left, point.x);
    bottom = std::min(bottom, point.y);
    right = std::max(right, point.x);
    top = std::max(top, point.y);
  }
  // In a window 540 wide, a box from -1 to 541 still passes, while one that reaches 542 does not.
  [[nodiscard]] bool Inside(float width, float height) const {
    const float t = kOnScreenTolerance;
    return left >= -t && bottom >= -t && right <= width + t && top <= height + t;
  }
  // Here the tolerance works the other way: in a window 540 wide, the left side may lie at 1 at
  // most and the right side at 539 at least.
  [[nodiscard]] bool Covers(float width, float height) const {
    const float t = kOnScreenTolerance;
    return left <= t && bottom <= t && right >= width - t && top >= height - t;
  }
  [[nodiscard]] std::string ToString() const {
    const auto whole = [](float value) { return std::to_string(std::lround(value)); };
    return "x " + whole(left) + " to " + whole(right) + ", y " + whole(bottom) + " to " +
           whole(top);
  }
};

ScreenBox BoxOf(const GameObject& object, const std::array<Vector3, 4>& world) {
  const Vector2 first = ToScreen(object, world[0]);
  // Starts from a real corner; a box of zeros would pull the window's lower-left corner into the
  // result.
  ScreenBox box{first.x, first.y, first.x, first.y};
  for (const Vector3& corner : world) {
    box.Add(ToScreen(object, corner));
  }
  return box;
}

ScreenBox BoxOf(const GameObject& object, Rect local) {
  const Transform& t = object.transform();
  // Transforms all four corners, because under a rotation any of them can be the outermost one.
  return BoxOf(object, {t.TransformPoint({local.x, local.y, 0}),
                        t.TransformPoint({local.x + local.width, local.y, 0}),
                        t.TransformPoint({local.x, local.y + local.height, 0}),
                        t.TransformPoint({local.x + local.width, local.y + local.height, 0})});
}

// A graphic that is faded out, by its own colour or by a canvas group, counts as not drawn, so its
// place is not checked.
bool GraphicDraws(const Graphic& graphic) {
  return graphic.enabled() && graphic.color.a > 0.0f &&
         CanvasGroup::AlphaAt(graphic.gameObject()) > 0.0f;
}

// The screen boxes of the images, labels and sprites on one object that draw, each with
// what it is.
std::vector<std::pair<std::string, ScreenBox>> DrawnBoxes(const GameObject& object) {
  std::vector<std::pair<std::string, ScreenBox>> boxes;
  for (const Image* image : object.GetComponents<Image>()) {
    const auto* rect = dynamic_cast<const RectTransform*>(&object.transform());
    if (rect != nullptr && GraphicDraws(*image)) {
      boxes.emplace_back("image", BoxOf(object, rect->rect()));
    }
  }
  for (const Label* label : object.GetComponents<Label>()) {
    if (!label->text.empty() && GraphicDraws(*label)) {
      // A label is measured by its TextRect, not by the object's rect as an image is.
      boxes.emplace_back("label", BoxOf(object, label->TextRect()));
    }
  }
  for (const SpriteRenderer* sprite : object.GetComponents<SpriteRenderer>()) {
    if (sprite->enabled() && sprite->sprite() && sprite->color().a > 0.0f) {
      const Quad corners = sprite->WorldCorners();
      boxes.emplace_back("sprite", BoxOf(object, {Vector3(corners[0]), Vector3(corners[1]),
                                                  Vector3(corners[2]), Vector3(corners[3])}));
    }
  }
  return boxes;
}

}  // namespace

HeadlessDriver::HeadlessDriver(Engine& engine) : engine_(engine) {}

bool HeadlessDriver::Open(int width, int height) {
  WindowOptions options;
  options.title = "headless";
  options.width = width;
  options.height = height;
  options.headless = true;
  if (!engine_.System<Window>().Open(options)) {
    return Fail("cannot open a headless window of " + std::to_string(width) + "x" +
                std::to_string(height));
  }
  // ToScreen and ExpectOnScreen read the size from Screen, so it is set here without waiting for a
  // frame.
  Screen::SetSize(width, height);
  return true;
}

bool HeadlessDriver::LoadScene(const std::string& name) {
  if (!engine_.LoadScene(name)) {
    return Fail("no scene is registered under the name '" + name + "'");
  }
  return RunFrames(1);
}

bool HeadlessDriver::RunScript(std::istream& script) {
  // Restarts the count, so that messages name the line within this script. Blank and comment lines
  // count as well.
  line_ = 0;
  for (std::string line; std::getline(script, line);) {
    ++line_;
    if (!RunStep(line)) {
      return false;
    }
  }
  return true;
}

bool HeadlessDriver::RunStep(const std::string& line) {
  const std::string text = Trim(line);
  if (text.empty() || text.front() == '#') {
    return true;
  }
  std::istringstream stream(text);
  std::string step;
  stream >> step;
  // Keeps the argument in one piece, so that object and file names may contain spaces; `words`
  // holds the same text split up for the steps that take numbers.
  const std::string rest = Trim(text.substr(step.size()));
  std::vector<std::string> words;
  for (std::string word; stream >> word;) {
    words.push_back(word);
  }
  if (step == "frames") {
    const auto count = words.size() == 1 ? ParseNumber<int>(words[0]) : std::nullopt;
    return count && *count >= 0 ? RunFrames(*count) : Fail("frames needs a whole number: " + text);
  }
  if (step == "seconds") {
    const auto seconds = words.size() == 1 ? ParseNumber<float>(words[0]) : std::nullopt;
    if (!seconds || *seconds < 0.0f) {
      return Fail("seconds needs a number: " + text);
    }
    engine_.Advance(*seconds, kStep);
    return true;
  }
  if (step == "shot") {
    if (rest.empty()) {
      return Fail("shot needs a file name");
    }
    // Fail returns false, so this form stores a message only when the left side failed and passes
    // the outcome on. Expect uses it too.
    return engine_.System<Graphics>().SaveFramePng(rest) || Fail("cannot save " + rest);
  }
  if (step == "focus") {
    if (rest != "on" && rest != "off") {
      return Fail("focus needs on or off: " + text);
    }
    engine_.NotifyFocus(rest == "on");
    return true;
  }
  if (step == "click") {
    return Click(rest);
  }
  if (step == "size") {
    return Resize(rest);
  }
  if (step.starts_with("expect-")) {
    return Expect(step, rest);
  }
  // What is left is a pointer step or an unknown word, and PointerStep reports the latter.
  return PointerStep(step, words, rest);
}

// Settles pointer_ first, then queues the matching event and runs a frame so that Input can apply
// it. A bad argument or name returns before anything is queued. A release changes no position, so
// it happens where the last press, move or click left the pointer.
bool HeadlessDriver::PointerStep(const std::string& step, const std::vector<std::string>& words,
                                 const std::string& rest) {
  if (step == "press" || step == "move") {
    const auto x = words.size() == 2 ? ParseNumber<float>(words[0]) : std::nullopt;
    const auto y = words.size() == 2 ? ParseNumber<float>(words[1]) : std::nullopt;
    if (!x || !y) {
      return Fail(step + " needs a screen point X Y");
    }
    pointer_ = {*x, *y};
  } else if (step == "press-on" || step == "move-to") {
    GameObject* object = Find(rest);
    if (object == nullptr) {
      return false;
    }
    pointer_ = ScreenPointOf(*object, false);
  } else if (step != "release") {
    return Fail("unknown step '" + step + "'");
  }
  if (step == "press" || step == "press-on") {
    Input::InjectPress(pointer_);
  } else if (step == "release") {
    Input::InjectRelease(pointer_);
  } else {
    Input::InjectMove(pointer_);
  }
  return RunFrames(1);
}

bool HeadlessDriver::Click(const std::string& name) {
  GameObject* object = Find(name);
  if (object == nullptr) {
    return false;
  }
  if (object->GetComponent<Button>() == nullptr) {
    return Fail("'" + name + "' has no button");
  }
  // Aims at the centre of the rect, whereas press-on and move-to aim at the object's position.
  pointer_ = ScreenPointOf(*object, true);
  Input::InjectPress(pointer_);
  // The press gets a frame of its own, because Input would apply a press and a release queued
  // together in the same frame.
  RunFrames(1);
  Input::InjectRelease(pointer_);
  return RunFrames(1);
}

bool HeadlessDriver::Resize(const std::string& size) {
  const auto parsed = ParseSize(size);
  if (!parsed) {
    return Fail("size needs WIDTHxHEIGHT: " + size);
  }
  SDL_Window* window = engine_.System<Window>().sdlWindow();
  if (window == nullptr) {
    return Fail("no window is open to resize");
  }
  // The window's own size-change event carries the new size to the screen in the frame.
  SDL_SetWindowSize(window, parsed->first, parsed->second);
  return RunFrames(1);
}

bool HeadlessDriver::Expect(const std::string& step, const std::string& rest) {
  const bool wantsText = step == "expect-text";
  // Only expect-text splits its argument, at the first space: "Score 10 pts" gives the name
  // "Score" and the text "10 pts". The name therefore cannot contain a space here. With no space
  // at all, the label is expected to be empty.
  const size_t space = rest.find(' ');
  const std::string name = wantsText ? rest.substr(0, space) : rest;
  if (step != "expect-active" && step != "expect-inactive" && !wantsText &&
      step != "expect-on-screen") {
    return Fail("unknown step '" + step + "'");
  }
  const GameObject* object = FindAny(name);
  if (object == nullptr) {
    return false;
  }
  const bool active = object->activeInHierarchy();
  if (step == "expect-active") {
    return active || Fail(step + ": '" + name + "' is inactive");
  }
  if (step == "expect-inactive") {
    return !active || Fail(step + ": '" + name + "' is active");
  }
  if (wantsText) {
    const std::string text = space == std::string::npos ? std::string() : rest.substr(space + 1);
    const Label* label = object->GetComponentInChildren<Label>(true);
    if (label == nullptr) {
      return Fail(step + ": '" + name + "' has no label");
    }
    return label->text == text ||
           Fail(step + ": '" + name + "' shows '" + label->text + "', not '" + text + "'");
  }
  // ExpectOnScreen passes over objects that are switched off, so without this test such an object
  // would count as on screen.
  if (!active) {
    return Fail(step + ": '" + name + "' is inactive, so nothing of it is drawn");
  }
  return ExpectOnScreen(*object, name);
}

bool HeadlessDriver::ExpectOnScreen(const GameObject& object, const std::string& name) {
  // activeSelf is enough here: Expect has made sure that the first object is active in the
  // hierarchy, and the walk goes no deeper below an inactive child. Such a child draws nothing, so
  // it passes.
  if (!object.activeSelf()) {
    return true;
  }
  const float width = static_cast<float>(Screen::width());
  const float height = static_cast<float>(Screen::height());
  for (const auto& [what, box] : DrawnBoxes(object)) {
    if (!box.Inside(width, height) && !box.Covers(width, height)) {
      return Fail("expect-on-screen: the " + what + " of '" + object.name() + "' under '" + name +
                  "' lies at " + box.ToString() + ", not wholly inside the " +
                  std::to_string(Screen::width()) + "x" + std::to_string(Screen::height()) +
                  " window");
    }
  }
  for (const auto& child : object.children()) {
    if (!ExpectOnScreen(*child, name)) {
      return false;
    }
  }
  return true;
}

GameObject* HeadlessDriver::Find(const std::string& name) {
  if (name.empty()) {
    Fail("the step needs an object name");
    return nullptr;
  }
  // Inactive matches are skipped, so a hidden object of the same name earlier in the hierarchy
  // does not get in the way of a pointer step.
  for (GameObject* object : Matches(engine_.ActiveScene(), name)) {
    if (object->activeInHierarchy()) {
      return object;
    }
  }
  Fail("no active object is named '" + name + "'");
  return nullptr;
}

GameObject* HeadlessDriver::FindAny(const std::string& name) {
  if (name.empty()) {
    Fail("the step needs an object name");
    return nullptr;
  }
  const std::vector<GameObject*> found = Matches(engine_.ActiveScene(), name);
  if (found.empty()) {
    Fail("no object is named '" + name + "'");
    return nullptr;
  }
  // Since an active match wins over an earlier inactive one, expect-inactive holds only when none
  // of the matches is active.
  const auto active = std::find_if(found.begin(), found.end(),
                                   [](const GameObject* o) { return o->activeInHierarchy(); });
  return active != found.end() ? *active : found.front();
}

Vector2 HeadlessDriver::ScreenPointOf(const GameObject& object, bool rectCentre) const {
  Vector3 world = object.transform().position();
  if (const auto* rect = dynamic_cast<const RectTransform*>(&object.transform());
      rect != nullptr && rectCentre) {
    // The rect's centre is in the object's local space and has to be turned into a world point
    // before ToScreen can use it.
    world = rect->TransformPoint(Vector3(rect->rect().Center()));
  }
  return ToScreen(object, world);
}

bool HeadlessDriver::Fail(std::string message) {
  // line_ is 0 until a script runs, so a step called directly before that gets the bare message.
  error_ = line_ > 0 ? "line " + std::to_string(line_) + ": " + message : std::move(message);
  return false;
}

// Returns true so that a step can end with it; a count of zero runs nothing.
bool HeadlessDriver::RunFrames(int count) {
  for (int i = 0; i < count; ++i) {
    engine_.Step(kStep);
  }
  return true;
}

std::optional<std::pair<int, int>> HeadlessDriver::ParseSize(const std::string& text) {
  const size_t cross = text.find('x');
  if (cross == std::string::npos) {
    return std::nullopt;
  }
  // "540x960" splits into 540 and 960. "x960" leaves an empty width and "540x960x2" leaves "960x2"
  // as the height, and ParseNumber refuses both.
  const auto width = ParseNumber<int>(text.substr(0, cross));
  const auto height = ParseNumber<int>(text.substr(cross + 1));
  if (!width || !height || *width <= 0 || *height <= 0) {
    return std::nullopt;
  }
  return std::make_pair(*width, *height);
}

}  // namespace engine
