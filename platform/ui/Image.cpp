/*
 * Draws a sprite, or a plain coloured rectangle when there is no texture, whole or filled up to a
 * fraction. Draw settles the colour and the picture's rectangle, then hands over to one of three
 * paths: simple and linear fills end in DrawPart as one quad, while a radial fill builds its own
 * triangles. The rectangle comes from PictureRect, which CoversTarget uses as well, so the
 * covering test judges the same area that is drawn.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/render/DrawState.h"
#include "platform/render/Painter.h"
#include "platform/ui/RectTransform.h"

namespace engine {
namespace {

// Pixels by which corners may miss the grid's lines and the picture still count as upright.
constexpr float kOnGrid = 0.01f;
// Canvas units per sprite pixel at a sprite's reference density.
constexpr float kReferencePixelsPerUnit = 100.0f;

// The point where a ray from the centre of the square [-1, 1]² at `degrees` leaves it.
Vector2 SquareEdgePoint(float degrees) {
  const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
  const float c = std::cos(radians);
  const float s = std::sin(radians);
  // Stretches the direction until its larger component is 1: 30 degrees gives (0.87, 0.5) and so
  // the point (1, 0.58). The larger component is at least about 0.7, so the division cannot meet
  // zero.
  const float reach = 1.0f / std::max(std::abs(c), std::abs(s));
  return {c * reach, s * reach};
}

}  // namespace

void Image::Draw(Painter& painter, float groupAlpha) {
  const Color tinted = DrawColor(groupAlpha);
  const Rect area = PictureRect();
  if (tinted.a <= 0.0f || area.width == 0.0f || area.height == 0.0f) {
    return;
  }
  if (type == Type::Simple) {
    DrawPart(painter, area, {0, 0, 1, 1}, tinted);
  } else if (fillMethod == FillMethod::Radial360) {
    DrawRadialFill(painter, area, tinted);
  } else {
    DrawLinearFill(painter, area, tinted);
  }
}

bool Image::CoversTarget(const Painter& painter, float groupAlpha) const {
  // A filled picture may leave part of its rectangle bare, and an alpha below 1 lets what lies
  // behind show through.
  if (type != Type::Simple || DrawColor(groupAlpha).a < 1.0f) {
    return false;
  }
  const Rect area = PictureRect();
  const Transform& t = transform();
  const Vector2 low = painter.WorldToPixel(t.TransformPoint({area.x, area.y, 0}).xy());
  const Vector2 high =
      painter.WorldToPixel(t.TransformPoint({area.x + area.width, area.y + area.height, 0}).xy());
  // Two opposite corners cannot reveal a rotation, so a third one is checked. For a target of 800
  // by 600 pixels, the lower-left corner must then reach x 0 and y 600, and the upper-right one x
  // 800 and y 0.
  const Vector2 lowRight =
      painter.WorldToPixel(t.TransformPoint({area.x + area.width, area.y, 0}).xy());
  // Upright: the lower edge runs along a pixel row (pixel rows count downwards).
  const bool upright =
      std::abs(lowRight.y - low.y) < kOnGrid && std::abs(lowRight.x - high.x) < kOnGrid;
  // Whether the picture is opaque is asked last: it reads the picture's file.
  return upright && low.x <= 0.0f && high.y <= 0.0f &&
         high.x >= static_cast<float>(painter.pixelWidth()) &&
         low.y >= static_cast<float>(painter.pixelHeight()) && (!sprite || sprite.opaque());
}

bool Image::AddGraphicState(DrawState& state, float groupAlpha) const {
  // The fill settings are added even for a simple picture, so changing one alters the state
  // although the drawing stays the same.
  state.Add(sprite.identity());
  state.Add(type);
  state.Add(fillMethod);
  state.Add(fillOrigin);
  state.Add(fillAmount);
  state.Add(fillClockwise);
  state.Add(preserveAspect);
  return Graphic::AddGraphicState(state, groupAlpha);
}

float Image::PreferredSize(int axis) const {
  if (!sprite) {
    return 0.0f;
  }
  const float pixels = static_cast<float>(axis == 0 ? sprite.width() : sprite.height());
  // A sprite of 200 pixels with 50 pixels per unit prefers 200 * 100 / 50 = 400 canvas units.
  return pixels * kReferencePixelsPerUnit / sprite.pixelsPerUnit();
}

Rect Image::PictureRect() const {
  const Rect area = rectTransform().rect();
  // The size checks also protect the divisions by the height and by the aspect below.
  if (!preserveAspect || !sprite || sprite.width() <= 0 || sprite.height() <= 0) {
    return area;
  }
  const float aspect = static_cast<float>(sprite.width()) / static_cast<float>(sprite.height());
  Rect fitted = area;
  // The side with too much room shrinks and the picture is centred on it: a 2:1 sprite in 300 by
  // 100 becomes 200 wide and moves 50 to the right.
  if (area.width > area.height * aspect) {
    fitted.width = area.height * aspect;
    fitted.x += (area.width - fitted.width) * 0.5f;
  } else {
    fitted.height = area.width / aspect;
    fitted.y += (area.height - fitted.height) * 0.5f;
  }
  return fitted;
}

// `source` is the part of the picture in fractions, measured from its lower-left corner.
void Image::DrawPart(Painter& painter, Rect local, Rect source, Color color) {
  const Transform& t = transform();
  // Corners run from the lower left counterclockwise in local space, and are transformed one by
  // one so that rotation and scale carry over.
  const Quad corners{t.TransformPoint({local.x, local.y, 0}).xy(),
                     t.TransformPoint({local.x + local.width, local.y, 0}).xy(),
                     t.TransformPoint({local.x + local.width, local.y + local.height, 0}).xy(),
                     t.TransformPoint({local.x, local.y + local.height, 0}).xy()};
  SDL_Texture* texture = sprite ? sprite.Texture(painter.renderer()) : nullptr;
  if (texture == nullptr) {
    painter.DrawQuad(corners, color);
    return;
  }
  if (source == Rect{0, 0, 1, 1}) {
    painter.DrawSprite(corners, sprite, color);
    return;
  }
  const float w = static_cast<float>(sprite.width());
  const float h = static_cast<float>(sprite.height());
  // Pixel rows count from the top, so y is flipped: the lowest quarter of a picture 200 high
  // starts at row (1 - 0 - 0.25) * 200 = 150.
  const Rect pixels{source.x * w, (1.0f - source.y - source.height) * h, source.width * w,
                    source.height * h};
  painter.DrawTexture(corners, texture, pixels, color, sprite.opaque());
}

void Image::DrawLinearFill(Painter& painter, Rect area, Color color) {
  const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
  if (amount <= 0.0f) {
    return;
  }
  const bool horizontal = fillMethod == FillMethod::Horizontal;
  // Origin 1 fills from the right or top edge, any other value from the left or bottom: an amount
  // of 0.3 from the right starts at 0.7. Rectangle and source are cut by the same fractions, so
  // the picture is uncovered and not squeezed.
  const float start = fillOrigin == 1 ? 1.0f - amount : 0.0f;
  Rect local = area;
  Rect source{0, 0, 1, 1};
  if (horizontal) {
    local.x += area.width * start;
    local.width = area.width * amount;
    source = {start, 0, amount, 1};
  } else {
    local.y += area.height * start;
    local.height = area.height * amount;
    source = {0, start, 1, amount};
  }
  DrawPart(painter, local, source, color);
}

void Image::DrawRadialFill(Painter& painter, Rect area, Color color) {
  const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
  if (amount <= 0.0f) {
    return;
  }
  const float startAngles[] = {-90.0f, 0.0f, 90.0f, 180.0f};
  // Origins 0 to 3 start at the bottom, right, top and left; clamping keeps other values inside
  // the table.
  const float startAngle = startAngles[std::clamp(fillOrigin, 0, 3)];
  // Angles grow counterclockwise with y upwards, hence the minus for a clockwise fill.
  const float direction = fillClockwise ? -1.0f : 1.0f;
  const float sweep = amount * 360.0f;
  // The sweep's edge points: its ends and every square corner it passes, so that each
  // triangle of the fan has a straight outer side.
  std::vector<float> angles{0.0f};
  for (float corner = 45.0f; corner < 360.0f; corner += 90.0f) {
    // How far the sweep travels before it meets this corner. Adding 720 keeps the argument of fmod
    // positive in both directions: clockwise from -90, the corner at 225 gives -315 + 720 = 405,
    // and so 45.
    const float offset = std::fmod(direction * (corner - startAngle) + 720.0f, 360.0f);
    if (offset > 0.0f && offset < sweep) {
      angles.push_back(offset);
    }
  }
  // Corners were visited in a fixed order, not in the sweep's order, so they are sorted. The sweep
  // exceeds every offset kept and can follow at the end: an amount of 0.25 yields 0, 45, 90.
  std::sort(angles.begin(), angles.end());
  angles.push_back(sweep);

  SDL_Texture* texture = sprite ? sprite.Texture(painter.renderer()) : nullptr;
  const Transform& t = transform();
  auto vertexAt = [&](Vector2 square) {
    // Maps the square onto the picture's rectangle, so in an oblong one the angles stretch with
    // it. The texture's vertical fraction counts from the top and is therefore reversed.
    const Vector2 fraction{(square.x + 1.0f) * 0.5f, (square.y + 1.0f) * 0.5f};
    const Vector3 local{area.x + fraction.x * area.width, area.y + fraction.y * area.height, 0};
    return PaintVertex{t.TransformPoint(local).xy(), color, {fraction.x, 1.0f - fraction.y}};
  };
  std::vector<PaintVertex> fan;
  const PaintVertex centre = vertexAt({0, 0});
  // Each neighbouring pair of angles makes one triangle with the centre, so three angles give two
  // triangles.
  for (size_t i = 0; i + 1 < angles.size(); ++i) {
    fan.push_back(centre);
    fan.push_back(vertexAt(SquareEdgePoint(startAngle + direction * angles[i])));
    fan.push_back(vertexAt(SquareEdgePoint(startAngle + direction * angles[i + 1])));
  }
  painter.DrawTriangles(fan, texture);
}

}  // namespace engine
