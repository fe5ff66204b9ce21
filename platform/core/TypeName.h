#pragma once

#include <string>
#include <typeinfo>

namespace engine {

// The readable name of a type, without namespaces of the engine ("Button", "WordsTable").
std::string TypeNameOf(const std::type_info& type);

template <class T>
std::string TypeName() {
  return TypeNameOf(typeid(T));
}

}  // namespace engine
