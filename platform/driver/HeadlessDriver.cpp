#include "platform/driver/HeadlessDriver.h"

#include <charconv>
#include <sstream>

#include "platform/ui/Button.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Graphics.h"
#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/device/Screen.h"
#include "platform/render/Window.h"

namespace engine {
namespace {

constexpr float kStep = 1.0f / 60.0f;

std::string Trim(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) {
    return {};
  }
  const size_t last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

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
  return PointerStep(step, words, rest);
}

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
  pointer_ = ScreenPointOf(*object, true);
  Input::InjectPress(pointer_);
  RunFrames(1);
  Input::InjectRelease(pointer_);
  return RunFrames(1);
}

GameObject* HeadlessDriver::Find(const std::string& name) {
  if (name.empty()) {
    Fail("the step needs an object name");
    return nullptr;
  }
  GameObject* object = engine_.ActiveScene().FindObject(name);
  if (object == nullptr) {
    Fail("no active object is named '" + name + "'");
  }
  return object;
}

Vector2 HeadlessDriver::ScreenPointOf(const GameObject& object, bool rectCentre) const {
  Vector3 world = object.transform().position();
  if (const auto* rect = dynamic_cast<const RectTransform*>(&object.transform());
      rect != nullptr && rectCentre) {
    world = rect->TransformPoint(Vector3(rect->rect().Center()));
  }
  if (const Canvas* canvas = object.GetComponentInParent<Canvas>()) {
    return canvas->WorldToScreenPoint(world);
  }
  if (const Camera* camera = Camera::main()) {
    return camera->WorldToScreenPoint(world).xy();
  }
  return world.xy() + Vector2{static_cast<float>(Screen::width()) * 0.5f,
                              static_cast<float>(Screen::height()) * 0.5f};
}

bool HeadlessDriver::Fail(std::string message) {
  error_ = line_ > 0 ? "line " + std::to_string(line_) + ": " + message : std::move(message);
  return false;
}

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
  const auto width = ParseNumber<int>(text.substr(0, cross));
  const auto height = ParseNumber<int>(text.substr(cross + 1));
  if (!width || !height || *width <= 0 || *height <= 0) {
    return std::nullopt;
  }
  return std::make_pair(*width, *height);
}

}  // namespace engine
