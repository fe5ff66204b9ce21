#include "platform/core/TypeName.h"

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
  if (name.starts_with(kEnginePrefix)) {
    name.erase(0, kEnginePrefix.size());
  }
  // A class kept private to one source file is still named by its own name in the log.
  constexpr std::string_view kFilePrivate = "(anonymous namespace)::";
  for (size_t at = name.find(kFilePrivate); at != std::string::npos; at = name.find(kFilePrivate)) {
    name.erase(at, kFilePrivate.size());
  }
  return name;
}

}  // namespace engine
