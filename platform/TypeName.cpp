/*
 * Turns a type's runtime name into readable text, without a leading engine namespace.
 */
#include "platform/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string TypeNameOf(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  std::string name = (status == 0 && demangled) ? demangled.get() : type.name();
  constexpr std::string_view kEnginePrefix = "engine::";
  // Only a leading prefix goes: engine::Label becomes Label, while an engine:: nested inside
  // template arguments stays.
  if (name.starts_with(kEnginePrefix)) {
    name.erase(0, kEnginePrefix.size());
  }
  return name;
}

}  // namespace engine
