#pragma once

#include <string>

#include "platform/core/Color.h"
#include "platform/ui/Alignment.h"

namespace engine {

// What a label of the UI kit shows and how, written with designated initializers:
// {.text = "Settings", .fontSize = 76, .bold = true}. The defaults are the label's own.
struct UiText {
  std::string text{};
  float fontSize = 36.0f;
  Color color = Color::White();
  Alignment alignment = Alignment::UpperLeft;
  bool bold = false;
  // A font file; empty for the default font.
  std::string font{};
  bool raycastTarget = true;
};

}  // namespace engine
