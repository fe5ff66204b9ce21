/*
 * Draws a label as one picture of its text, rasterised at the size it will have in pixels and laid
 * over a box that the alignment places. Drawing and measuring both take their string from
 * LaidOutText, so the preferred size is that of the lines actually drawn. World drawing goes
 * through the one-argument Draw, which hands over to the canvas one at full group alpha.
 */
#include "platform/ui/Label.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/DrawState.h"
#include "platform/render/Painter.h"
#include "platform/render/TextRasterizer.h"
#include "platform/ui/RectTransform.h"

namespace engine {
namespace {

constexpr float kNoTurn = 0.01f;     // degrees below which a label counts as upright
constexpr int kSmallestMeasure = 8;  // pixels

TextRasterizer& Rasterizer() {
  return Engine::Current().System<TextRasterizer>();
}

}  // namespace

void Label::Draw(Painter& painter, float groupAlpha) {
  const Color tinted = DrawColor(groupAlpha);
  if (text.empty() || tinted.a <= 0.0f || fontSize <= 0.0f) {
    return;
  }
  const Transform& t = transform();
  // The pixel distance between the local origin and a point one unit above it takes in every scale
  // and turn on the way to the screen. At 50 pixels per unit, a font size of 0.5 is rasterised at
  // 25 pixels.
  const Vector2 origin = painter.WorldToPixel(t.TransformPoint({0, 0, 0}).xy());
  const Vector2 up = painter.WorldToPixel(t.TransformPoint({0, 1, 0}).xy());
  const float pixelsPerUnit = (up - origin).Length();
  const int pixelSize = static_cast<int>(std::lround(fontSize * pixelsPerUnit));
  // This also catches a label scaled to nothing, so the divisions by pixelsPerUnit below never
  // divide by zero.
  if (pixelSize < 1) {
    return;
  }
  // The remainder serves as the column (left, middle, right), so Alignment's values have to stay
  // in rows of three.
  const int lineAlignment = static_cast<int>(alignment) % 3;
  const TextRasterizer::Picture picture = Rasterizer().Rasterize(
      painter.renderer(), LaidOutText(), pixelSize, bold, lineAlignment, font);
  if (picture.texture == nullptr) {
    // Text made only of line breaks has nothing to show, so getting no picture for it is not
    // reported.
    if (text.find_first_not_of('\n') != std::string::npos) {
      ReportUndrawable("no picture could be made of its text");
    }
    return;
  }
  const Vector2 pixels{static_cast<float>(picture.width), static_cast<float>(picture.height)};
  const Rect box = TextBox(pixels / pixelsPerUnit);
  // The remainder folds the angle into -180 to 180, so 359.995 becomes -0.005 and still counts as
  // upright.
  const bool upright = std::abs(std::remainder(t.eulerAngles().z, 360.0f)) < kNoTurn;
  if (upright) {
    // Whole pixels: the picture lands texel for pixel, as sharp as the font draws it.
    const Vector2 topLeft =
        painter.WorldToPixel(t.TransformPoint({box.x, box.y + box.height, 0}).xy());
    // Only this corner is rounded; the others are whole pixel counts away from it, which keeps the
    // quad exactly the picture's size. Pixel y grows downwards, so the bottom corners add the
    // height.
    const float x = std::round(topLeft.x);
    const float y = std::round(topLeft.y);
    const Quad corners{Vector2{x, y + pixels.y}, Vector2{x + pixels.x, y + pixels.y},
                       Vector2{x + pixels.x, y}, Vector2{x, y}};
    painter.DrawPixelTexture(corners, picture.texture, {}, tinted);
    return;
  }
  // A turned label cannot line up with the pixel grid, so its corners stay in world space, in the
  // same order as above: lower left, lower right, upper right, upper left.
  const Quad corners{t.TransformPoint({box.x, box.y, 0}).xy(),
                     t.TransformPoint({box.x + box.width, box.y, 0}).xy(),
                     t.TransformPoint({box.x + box.width, box.y + box.height, 0}).xy(),
                     t.TransformPoint({box.x, box.y + box.height, 0}).xy()};
  painter.DrawTexture(corners, picture.texture, {}, tinted);
}

float Label::PreferredSize(int axis) const {
  // A world label's font is a fraction of a unit: measured at a size the font can show.
  const int own = static_cast<int>(std::lround(fontSize));
  // A font size of 0.5 is measured at 32 and scaled by 0.5 / 32. The scale uses the unrounded font
  // size, so 36.4 is measured at 36 and then enlarged slightly.
  const int size = own < kSmallestMeasure ? kSmallestMeasure * 4 : own;
  const Vector2 measured =
      Rasterizer().Measure(LaidOutText(), size, bold, font) * (fontSize / static_cast<float>(size));
  return axis == 0 ? measured.x : measured.y;
}

bool Label::AddGraphicState(DrawState& state, float groupAlpha) const {
  state.Add(text);
  state.Add(fontSize);
  state.Add(alignment);
  state.Add(bold);
  state.Add(font);
  state.Add(wordWrap);
  return Graphic::AddGraphicState(state, groupAlpha);
}

bool Label::AddDrawState(DrawState& state) {
  state.Add(sortingOrder_);
  return AddGraphicState(state, 1.0f);
}

// Needs no painter because it measures at the font size; rounding can make it differ slightly from
// the box that Draw gets from the rasterised picture.
Rect Label::TextRect() const {
  return TextBox({PreferredSize(0), PreferredSize(1)});
}

void Label::Draw(Painter& painter) {
  if (enabled()) {
    Draw(painter, 1.0f);
  }
}

Rect Label::TextBox(Vector2 size) const {
  const auto* rect = dynamic_cast<const RectTransform*>(&transform());
  const Rect area = rect != nullptr ? rect->rect() : Rect{};
  // With an area from -50 to 50 and a text 40 wide, the middle fraction 0.5 gives -50 + 60 * 0.5 =
  // -20. A text larger than the area makes the spare room negative, so it overflows on the sides
  // away from its alignment.
  const float left = area.x + (area.width - size.x) * HorizontalFraction(alignment);
  const float top = area.y + area.height - (area.height - size.y) * FractionFromTop(alignment);
  return {left, top - size.y, size.x, size.y};
}

// Measures the string it is given and not LaidOutText, which calls this while wrapping and would
// recurse.
float Label::MeasureWidth(const std::string& line) const {
  const int own = static_cast<int>(std::lround(fontSize));
  const int size = own < kSmallestMeasure ? kSmallestMeasure * 4 : own;
  return Rasterizer().Measure(line, size, bold, font).x * (fontSize / static_cast<float>(size));
}

const std::string& Label::LaidOutText() const {
  const auto* rect = dynamic_cast<const RectTransform*>(&transform());
  if (!wordWrap || rect == nullptr) {
    return text;
  }
  const float width = rect->rect().width;
  if (text == wrappedFrom_ && width == wrappedWidth_) {
    return wrapped_;
  }
  wrappedFrom_ = text;
  wrappedWidth_ = width;
  wrapped_.clear();
  size_t start = 0;
  while (start <= text.size()) {
    const size_t end = std::min(text.find('\n', start), text.size());
    std::string line;
    size_t word = start;
    while (word < end) {
      const size_t space = std::min(text.find(' ', word), end);
      const std::string next = text.substr(word, space - word);
      const std::string longer = line.empty() ? next : line + " " + next;
      // A word that starts a line is accepted whatever its width; without the empty check, an
      // overlong word would leave a blank line before it.
      if (!line.empty() && MeasureWidth(longer) > width) {
        wrapped_ += line + "\n";
        line = next;
      } else {
        line = longer;
      }
      word = space + 1;
    }
    wrapped_ += line;
    if (end < text.size()) {
      wrapped_ += "\n";
    }
    start = end + 1;
  }
  return wrapped_;
}

void Label::ReportUndrawable(const std::string& why) {
  if (reportedUndrawable_) {
    return;
  }
  reportedUndrawable_ = true;
  Log::Warning("The label on '" + name() + "' cannot be drawn: " + why);
}

}  // namespace engine
