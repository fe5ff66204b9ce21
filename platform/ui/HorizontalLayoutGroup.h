#pragma once

#include "platform/ui/LinearLayoutGroup.h"

namespace engine {

// Lines up the UI children of its object from left to right (see LinearLayoutGroup).
class HorizontalLayoutGroup : public LinearLayoutGroup {
 public:
  HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

}  // namespace engine
