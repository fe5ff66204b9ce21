#pragma once

#include "platform/ui/LinearLayoutGroup.h"

namespace engine {

// Stacks the UI children of its object from top to bottom (see LinearLayoutGroup).
class VerticalLayoutGroup : public LinearLayoutGroup {
 public:
  VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

}  // namespace engine
