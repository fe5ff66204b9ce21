#pragma once

#include <string>

namespace engine {

// A named way of drawing that materials are made from. The engine draws everything with
// alpha-blended, tinted textures, so a shader is only a name the engine knows; Find gives
// an empty shader for any other name.
class Shader {
 public:
  Shader() = default;

  // The shader of that name ("Sprites/Default", "UI/Default"), or an empty one (logged).
  static Shader Find(const std::string& name);

  explicit operator bool() const { return !name_.empty(); }
  [[nodiscard]] const std::string& name() const { return name_; }
  bool operator==(const Shader&) const = default;

 private:
  explicit Shader(std::string name) : name_(std::move(name)) {}

  std::string name_;
};

}  // namespace engine
