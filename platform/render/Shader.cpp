/*
 * Looks a name up in a short fixed list by exact, case-sensitive match, so a new shader name must
 * be added there first.
 */
#include "platform/render/Shader.h"

#include <array>
#include <string_view>

#include "platform/core/Log.h"

namespace engine {
namespace {

constexpr std::array<std::string_view, 2> kKnownShaders{"Sprites/Default", "UI/Default"};

}  // namespace

Shader Shader::Find(const std::string& name) {
  for (std::string_view known : kKnownShaders) {
    if (known == name) {
      return Shader(name);
    }
  }
  Log::Warning("Shader " + name + " not found");
  return {};
}

}  // namespace engine
