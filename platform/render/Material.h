#pragma once

#include <map>
#include <set>
#include <string>

#include "platform/core/Color.h"
#include "platform/render/Shader.h"

namespace engine {

// How a renderer's picture is drawn: a shader, a tint and the named settings code gives it
// (integer properties such as blend factors, and keywords). The painter always draws with
// source-alpha blending, which is what the known shaders do; the settings are kept so that
// code can set and read them, and the tint multiplies the renderer's own colours.
class Material {
 public:
  Material() = default;
  explicit Material(Shader shader) : shader_(std::move(shader)) {}

  [[nodiscard]] const Shader& shader() const { return shader_; }
  [[nodiscard]] Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }

  void SetInt(const std::string& name, int value) { ints_[name] = value; }
  // The property's value, or 0 when it was never set.
  [[nodiscard]] int GetInt(const std::string& name) const;
  [[nodiscard]] bool HasProperty(const std::string& name) const { return ints_.contains(name); }

  void EnableKeyword(const std::string& keyword) { keywords_.insert(keyword); }
  void DisableKeyword(const std::string& keyword) { keywords_.erase(keyword); }
  [[nodiscard]] bool IsKeywordEnabled(const std::string& keyword) const {
    return keywords_.contains(keyword);
  }

 private:
  Shader shader_;
  Color color_ = Color::White();
  std::map<std::string, int> ints_;
  std::set<std::string> keywords_;
};

}  // namespace engine
