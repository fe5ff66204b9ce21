#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

// Holds the pause popup's three buttons for the scene; it does nothing with them.
class Pause : public engine::Component {
 public:
  engine::Ref<engine::Button> HomeBtn;
  engine::Ref<engine::Button> ReplayBtn;
  engine::Ref<engine::Button> ResumeBtn;
};
