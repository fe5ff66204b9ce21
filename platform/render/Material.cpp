/*
 * Looks up integer settings without inserting missing names, keeping HasProperty unaffected by
 * reads.
 */
#include "platform/render/Material.h"

namespace engine {

int Material::GetInt(const std::string& name) const {
  const auto found = ints_.find(name);
  return found == ints_.end() ? 0 : found->second;
}

}  // namespace engine
