#pragma once

#include <string>

#include "platform/core/Rect.h"
#include "platform/render/Drawable.h"
#include "platform/ui/Alignment.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutElement.h"

namespace engine {

// A text label in its UI rectangle, drawn with the default font or the font file it names. The text
// may overflow the rectangle; the alignment says where it sits inside it. Lines break at '\n',
// and with wordWrap also at the spaces where the next word would run past the rectangle's
// width.
//
// Inside a canvas the canvas draws it. Anywhere else (on a plain object, say a letter on a
// sprite) it draws itself in the world among the renderers, by its sorting order: a plain
// object's label has no rectangle, so the alignment places the text around the object's
// position (centred on it for the middle, hanging below it for the upper alignments), and
// its font size is in the object's local units, world units at a scale of 1. A label that
// cannot be drawn says why in the log, once.
//
// It is drawn crisp: the text is rasterised at the pixel size it has on the screen (its font
// size times the canvas's pixels per unit and every scale above it), not scaled from a
// picture of another size. Its preferred size is the measured text at its font size.
class Label : public Graphic, public LayoutElement, public Drawable {
 public:
  std::string text;
  // Height of a line in canvas units (the font's pixel size at a canvas scale of 1).
  float fontSize = 36.0f;
  Alignment alignment = Alignment::UpperLeft;
  bool bold = false;
  // A TrueType font file to draw with; empty for the default font, which also stands in for
  // a file that cannot be opened.
  std::string font;
  // Breaks lines at spaces to keep them inside the rectangle's width; a word longer than the
  // width stays whole on its own line.
  bool wordWrap = false;

  // Its place among the world's renderers when it is not inside a canvas.
  [[nodiscard]] int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  void Draw(Painter& painter, float groupAlpha) override;
  [[nodiscard]] bool AddGraphicState(DrawState& state, float groupAlpha) const override;
  [[nodiscard]] float PreferredSize(int axis) const override;
  // The box its text covers at its font size, in local units.
  [[nodiscard]] Rect TextRect() const;

  // Drawing in the world, outside any canvas.
  void Draw(Painter& painter) override;
  [[nodiscard]] int drawOrder() const override { return sortingOrder_; }
  [[nodiscard]] bool AddDrawState(DrawState& state) override;

 private:
  // The text's box in local units for a text of `size` local units: inside the rectangle, or
  // around the object's position without one.
  [[nodiscard]] Rect TextBox(Vector2 size) const;
  void ReportUndrawable(const std::string& why);
  // The text as it is drawn: with wordWrap, broken into lines that fit the rectangle.
  [[nodiscard]] const std::string& LaidOutText() const;
  // The width of one line of text at the font size, in local units.
  [[nodiscard]] float MeasureWidth(const std::string& line) const;

  int sortingOrder_ = 0;
  bool reportedUndrawable_ = false;
  // The last wrapped text and what it was wrapped from, so that a frame costs no measuring.
  mutable std::string wrapped_;
  mutable std::string wrappedFrom_;
  mutable float wrappedWidth_ = -1.0f;
};

}  // namespace engine
