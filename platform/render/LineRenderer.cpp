#include "platform/render/LineRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include <SDL.h>

#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/render/Window.h"

namespace engine {
namespace {

constexpr float kStraight = 1e-4f;

// A line is drawn at kScale times the frame's resolution and halved kHalvings times: a
// linearly filtered copy at exactly half the size averages 2x2 texels, so each frame pixel
// ends up as the mean of kScale x kScale samples. The last halving also fades it by the
// line's alpha, so that the copy onto the frame is a plain one at the same size (which the
// software renderer does much faster than a scaled or faded one).
constexpr int kHalvings = 2;
constexpr int kScale = 1 << kHalvings;
// Frame pixels by which a segment reaches into the corner or cap it meets. A fan meets the
// segment's end edge in its middle, and a rasterizer may leave a crack along such an edge.
constexpr float kJoinOverlap = 0.5f;
// Transparent frame pixels around the line in the offscreen picture.
constexpr int kMargin = 1;
// Offscreen pictures grow in steps of this many frame pixels, so that a line that moves or
// stretches seldom needs new ones.
constexpr int kGrowth = 64;

Vector2 Rotate(Vector2 v, float radians) {
  const float c = std::cos(radians);
  const float s = std::sin(radians);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

Vector2 Normalized(Vector2 v) {
  const float length = v.Length();
  return length > 0.0f ? v / length : Vector2{};
}

Color Mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

Color Tint(Color a, Color b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// Collects the band's triangles with the width and colour for each distance along the line.
class Band {
 public:
  Band(const LineRenderer& line, float length, Color tint)
      : line_(line), length_(length), tint_(tint) {}

  [[nodiscard]] float HalfWidth(float distance) const {
    const float t = distance / length_;
    return 0.5f * (line_.startWidth() + (line_.endWidth() - line_.startWidth()) * t);
  }
  [[nodiscard]] Color ColorAt(float distance) const {
    return Tint(Mix(line_.startColor(), line_.endColor(), distance / length_), tint_);
  }

  void Triangle(Vector2 a, Vector2 b, Vector2 c, Color color) {
    triangles_.push_back({a, color, {}});
    triangles_.push_back({b, color, {}});
    triangles_.push_back({c, color, {}});
  }

  // A straight piece from `a` (at distance da) to `b` (at db), lengthened by `before` and
  // `after` at its ends.
  void Segment(Vector2 a, float da, Vector2 b, float db, float before, float after) {
    const Vector2 direction = Normalized(b - a);
    const Vector2 left{-direction.y, direction.x};
    a = a - direction * before;
    b = b + direction * after;
    const Vector2 a0 = a - left * HalfWidth(da);
    const Vector2 a1 = a + left * HalfWidth(da);
    const Vector2 b0 = b - left * HalfWidth(db);
    const Vector2 b1 = b + left * HalfWidth(db);
    const Color ca = ColorAt(da);
    const Color cb = ColorAt(db);
    triangles_.push_back({a0, ca, {}});
    triangles_.push_back({b0, cb, {}});
    triangles_.push_back({b1, cb, {}});
    triangles_.push_back({a0, ca, {}});
    triangles_.push_back({b1, cb, {}});
    triangles_.push_back({a1, ca, {}});
  }

  // `steps` triangles around `centre`, from the unit direction `from` turning by `sweep`.
  void Fan(Vector2 centre, float distance, Vector2 from, float sweep, int steps) {
    const float radius = HalfWidth(distance);
    const Color color = ColorAt(distance);
    for (int j = 0; j < steps; ++j) {
      const Vector2 a = Rotate(from, sweep * static_cast<float>(j) / static_cast<float>(steps));
      const Vector2 b = Rotate(from, sweep * static_cast<float>(j + 1) / static_cast<float>(steps));
      Triangle(centre, centre + a * radius, centre + b * radius, color);
    }
  }

  // Fills the outer side of the turn at `at` from direction `in` to direction `out`.
  void Corner(Vector2 at, float distance, Vector2 in, Vector2 out, int vertices) {
    const float cross = in.x * out.y - in.y * out.x;
    const float dot = in.x * out.x + in.y * out.y;
    const float turn = std::atan2(cross, dot);
    if (std::fabs(turn) < kStraight) {
      return;
    }
    // Turning left opens a gap on the right side, and the other way round.
    const Vector2 outer = cross >= 0.0f ? Vector2{in.y, -in.x} : Vector2{-in.y, in.x};
    Fan(at, distance, outer, turn, vertices + 1);
  }

  std::vector<PaintVertex> Take() { return std::move(triangles_); }

 private:
  const LineRenderer& line_;
  float length_;
  Color tint_;
  std::vector<PaintVertex> triangles_;
};

// A rectangle of whole frame pixels, x and y at its top-left corner.
struct PixelBox {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// The pixels the triangles (in frame pixels) touch, with a margin, inside the frame.
PixelBox BoxAround(const std::vector<PaintVertex>& triangles, int frameWidth, int frameHeight) {
  Vector2 low = triangles.front().position;
  Vector2 high = low;
  for (const PaintVertex& vertex : triangles) {
    low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
    high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
  }
  const auto clamped = [](float value, int limit) {
    return static_cast<int>(std::clamp(value, 0.0f, static_cast<float>(limit)));
  };
  const float margin = static_cast<float>(kMargin);
  const int left = clamped(std::floor(low.x) - margin, frameWidth);
  const int top = clamped(std::floor(low.y) - margin, frameHeight);
  const int right = clamped(std::ceil(high.x) + margin, frameWidth);
  const int bottom = clamped(std::ceil(high.y) + margin, frameHeight);
  return {left, top, right - left, bottom - top};
}

// The box's pixels at one level of the offscreen pictures, from the top-left texel.
Rect LevelRect(const PixelBox& box, int level) {
  const int scale = kScale >> level;
  return {0.0f, 0.0f, static_cast<float>(box.width * scale),
          static_cast<float>(box.height * scale)};
}

// The offscreen pictures every line is drawn through, one line after another (drawing
// happens on the main thread), so that one set serves all lines: level 0 at kScale times
// the frame's resolution, each next level half as wide and high, down to the frame's. They
// are kept between frames and grow when a line needs more room.
struct Scratch {
  SDL_Renderer* owner = nullptr;
  unsigned generation = 0;
  // Frame pixels the pictures have room for.
  int width = 0;
  int height = 0;
  // The renderer cannot draw into textures; lines are drawn straight onto the frame.
  bool unusable = false;
  std::array<SDL_Texture*, kHalvings + 1> levels{};
};

Scratch& SharedScratch() {
  static Scratch scratch;
  return scratch;
}

void Forget(Scratch& scratch) {
  // A texture dies with its renderer; only those of the living one may be destroyed.
  if (scratch.generation == Window::rendererGeneration()) {
    for (SDL_Texture* texture : scratch.levels) {
      if (texture != nullptr) {
        SDL_DestroyTexture(texture);
      }
    }
  }
  scratch = Scratch{};
}

int Grown(int needed, int held) {
  const int size = std::max(needed, held);
  return (size + kGrowth - 1) / kGrowth * kGrowth;
}

bool FitsRenderer(SDL_Renderer* renderer, int width, int height) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0) {
    return false;
  }
  // A limit of 0 means none.
  return (info.max_texture_width == 0 || width * kScale <= info.max_texture_width) &&
         (info.max_texture_height == 0 || height * kScale <= info.max_texture_height);
}

// Pictures on `renderer` with room for `width` x `height` frame pixels, or null when it
// cannot have them.
const Scratch* ReserveScratch(SDL_Renderer* renderer, int width, int height) {
  Scratch& scratch = SharedScratch();
  const unsigned generation = Window::rendererGeneration();
  const bool current = scratch.owner == renderer && scratch.generation == generation;
  if (current && scratch.unusable) {
    return nullptr;
  }
  if (current && width <= scratch.width && height <= scratch.height) {
    return &scratch;
  }
  const int roomWidth = Grown(width, current ? scratch.width : 0);
  const int roomHeight = Grown(height, current ? scratch.height : 0);
  if (!FitsRenderer(renderer, roomWidth, roomHeight)) {
    return nullptr;  // a line too large for any texture: this one is drawn straight
  }
  Forget(scratch);
  scratch.owner = renderer;
  scratch.generation = generation;
  if (!SDL_RenderTargetSupported(renderer)) {
    Log::Warning("Lines are drawn with hard edges: the renderer cannot draw into textures");
    scratch.unusable = true;
    return nullptr;
  }
  for (int level = 0; level <= kHalvings; ++level) {
    const int scale = kScale >> level;
    scratch.levels[level] =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                          roomWidth * scale, roomHeight * scale);
    if (scratch.levels[level] == nullptr) {
      Log::Warning(std::string("Lines are drawn with hard edges: ") + SDL_GetError());
      Forget(scratch);
      scratch = {.owner = renderer, .generation = generation, .unusable = true};
      return nullptr;
    }
    SDL_SetTextureScaleMode(scratch.levels[level], SDL_ScaleModeLinear);
  }
  scratch.width = roomWidth;
  scratch.height = roomHeight;
  return &scratch;
}

Uint8 Channel(float value) {
  return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

// Draws the triangles (in frame pixels, inside `box`) opaque into the scratch pictures,
// halves them down to the frame's resolution, fading them by `color`'s alpha on the way, and
// lays the result over the frame. The frame is the render target again afterwards.
void DrawSmoothed(Painter& painter, const Scratch& scratch, const PixelBox& box,
                  std::vector<PaintVertex> triangles, Color color) {
  SDL_Renderer* renderer = painter.renderer();
  SDL_Texture* const frame = SDL_GetRenderTarget(renderer);
  SDL_SetRenderTarget(renderer, scratch.levels[0]);
  // Transparent, but of the line's colour, so that filtered edges do not darken.
  const SDL_Rect fine{0, 0, box.width * kScale, box.height * kScale};
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, Channel(color.r), Channel(color.g), Channel(color.b), 0);
  SDL_RenderFillRect(renderer, &fine);
  const Vector2 origin{static_cast<float>(box.x), static_cast<float>(box.y)};
  for (PaintVertex& vertex : triangles) {
    vertex.position = (vertex.position - origin) * static_cast<float>(kScale);
    vertex.color.a = 1.0f;
  }
  // Opaque, so overlapping pieces leave the same colour however often they overlap.
  painter.DrawPixelTriangles(triangles, nullptr, Blend::Replace);
  for (int level = 1; level <= kHalvings; ++level) {
    SDL_SetRenderTarget(renderer, scratch.levels[level]);
    const Color fade = Color::White().WithAlpha(level == kHalvings ? color.a : 1.0f);
    painter.DrawPixelImage(scratch.levels[level - 1], LevelRect(box, level - 1),
                           LevelRect(box, level), fade, Blend::Replace);
  }
  SDL_SetRenderTarget(renderer, frame);
  const Rect onFrame{origin.x, origin.y, static_cast<float>(box.width),
                     static_cast<float>(box.height)};
  painter.DrawPixelImage(scratch.levels[kHalvings], LevelRect(box, kHalvings), onFrame);
}

}  // namespace

LineRenderer::LineRenderer() : positions_(2) {}

void LineRenderer::SetPositionCount(int count) {
  positions_.resize(static_cast<size_t>(std::max(0, count)));
}

Vector3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) {
    return {};
  }
  return positions_[static_cast<size_t>(index)];
}

void LineRenderer::SetPosition(int index, Vector3 position) {
  if (index < 0 || index >= positionCount()) {
    return;
  }
  positions_[static_cast<size_t>(index)] = position;
}

void LineRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  material_ = std::move(material);
  ownsMaterial_ = false;
}

Material& LineRenderer::material() {
  if (!ownsMaterial_) {
    material_ = std::make_shared<Material>(material_ ? *material_
                                                     : Material(Shader::Find("Sprites/Default")));
    ownsMaterial_ = true;
  }
  return *material_;
}

std::vector<Vector2> LineRenderer::WorldPoints() const {
  std::vector<Vector2> points;
  for (const Vector3& position : positions_) {
    const Vector2 point =
        useWorldSpace_ ? position.xy() : transform().TransformPoint(position).xy();
    // Repeated points make no segment and would give no direction.
    if (points.empty() || point != points.back()) {
      points.push_back(point);
    }
  }
  return points;
}

std::vector<PaintVertex> LineRenderer::BuildTriangles() const {
  return Triangulate(0.0f);
}

std::vector<PaintVertex> LineRenderer::Triangulate(float overlap) const {
  const std::vector<Vector2> points = WorldPoints();
  if (points.size() < 2) {
    return {};
  }
  std::vector<float> distances{0.0f};
  for (size_t i = 1; i < points.size(); ++i) {
    distances.push_back(distances.back() + (points[i] - points[i - 1]).Length());
  }
  const Color tint = material_ ? material_->color() : Color::White();
  Band band(*this, distances.back(), tint);
  for (size_t i = 1; i < points.size(); ++i) {
    // Flat ends stay where they are; anything else there overlaps the segment.
    const bool meetsBefore = i > 1 || capVertices_ > 0;
    const bool meetsAfter = i + 1 < points.size() || capVertices_ > 0;
    band.Segment(points[i - 1], distances[i - 1], points[i], distances[i],
                 meetsBefore ? overlap : 0.0f, meetsAfter ? overlap : 0.0f);
  }
  for (size_t i = 1; i + 1 < points.size(); ++i) {
    band.Corner(points[i], distances[i], Normalized(points[i] - points[i - 1]),
                Normalized(points[i + 1] - points[i]), cornerVertices_);
  }
  if (capVertices_ > 0) {
    const Vector2 first = Normalized(points[1] - points[0]);
    const Vector2 last = Normalized(points.back() - points[points.size() - 2]);
    constexpr float kHalfTurn = std::numbers::pi_v<float>;
    band.Fan(points.front(), 0.0f, {-first.y, first.x}, kHalfTurn, capVertices_ + 1);
    band.Fan(points.back(), distances.back(), {last.y, -last.x}, kHalfTurn, capVertices_ + 1);
  }
  return band.Take();
}

Rect LineRenderer::bounds() const {
  const std::vector<Vector2> points = WorldPoints();
  if (points.empty()) {
    const Vector2 at = transform().position().xy();
    return {at.x, at.y, 0.0f, 0.0f};
  }
  Vector2 low = points.front();
  Vector2 high = points.front();
  for (const Vector2& point : points) {
    low = {std::min(low.x, point.x), std::min(low.y, point.y)};
    high = {std::max(high.x, point.x), std::max(high.y, point.y)};
  }
  const float half = 0.5f * std::max(startWidth_, endWidth_);
  return {low.x - half, low.y - half, high.x - low.x + 2.0f * half, high.y - low.y + 2.0f * half};
}

Color LineRenderer::MeanColor() const {
  const Color tint = material_ ? material_->color() : Color::White();
  return Tint(Mix(startColor_, endColor_, 0.5f), tint);
}

void LineRenderer::Paint(Painter& painter) {
  if (painter.renderer() == nullptr) {
    return;
  }
  std::vector<PaintVertex> triangles = Triangulate(kJoinOverlap / painter.pixelsPerUnit());
  if (triangles.empty()) {
    return;
  }
  for (PaintVertex& vertex : triangles) {
    vertex.position = painter.WorldToPixel(vertex.position);
  }
  const PixelBox box = BoxAround(triangles, painter.pixelWidth(), painter.pixelHeight());
  if (box.width <= 0 || box.height <= 0) {
    return;  // off screen
  }
  const Scratch* scratch = ReserveScratch(painter.renderer(), box.width, box.height);
  if (scratch == nullptr) {
    painter.DrawPixelTriangles(triangles);  // straight onto the frame, with hard edges
    return;
  }
  DrawSmoothed(painter, *scratch, box, std::move(triangles), MeanColor());
}

}  // namespace engine
