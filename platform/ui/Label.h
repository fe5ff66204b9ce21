#pragma once

#include <string>

#include "platform/ui/Alignment.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutElement.h"
#include "platform/core/Rect.h"

namespace engine {

// A text label in its UI rectangle, drawn with the default font. The text may overflow the
// rectangle; the alignment says where it sits inside it. Lines break only at '\n'.
//
// It is drawn crisp: the text is rasterised at the pixel size it has on the screen (its font
// size times the canvas's pixels per unit and every scale above it), not scaled from a
// picture of another size. Its preferred size is the measured text at its font size.
class Label : public Graphic, public LayoutElement {
 public:
  std::string text;
  // Height of a line in canvas units (the font's pixel size at a canvas scale of 1).
  float fontSize = 36.0f;
  Alignment alignment = Alignment::UpperLeft;
  bool bold = false;

  void Draw(Painter& painter, float groupAlpha) override;
  [[nodiscard]] float PreferredSize(int axis) const override;

 private:
  // The text's box inside the rectangle for a text of `size` canvas units.
  [[nodiscard]] Rect TextBox(Vector2 size) const;
};

}  // namespace engine
