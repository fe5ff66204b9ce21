#pragma once

#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Label.h"

// The box under the table that shows a hinted word's definition. It is visible while its own
// object is active.
class HintBox : public engine::Component {
 public:
  // Shows the definition.
  engine::Ref<engine::Label> hintText;

  // Shows `hint` (nothing for no hint) and makes the box visible.
  void ShowHint(const std::optional<std::string>& hint);
  // Hides the box.
  void TurnOffHint();
};
