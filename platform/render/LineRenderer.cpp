/*
 * Turns a list of points into a band of coloured triangles. Triangulate runs the whole path:
 * WorldPoints gives the points without repeats, their running distances are summed, and Band
 * derives width and colour from those distances while it adds segments, then corners, then caps.
 * Paint asks for a small overlap between the pieces, BuildTriangles for none. The triangles are
 * built anew on each call, so a changed point or width needs no further step to take effect.
 */
#include "platform/render/LineRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/Transform.h"
#include "platform/render/DrawState.h"

namespace engine {
namespace {

// In radians: a bend under about 0.006 degrees counts as straight and gets no corner.
constexpr float kStraight = 1e-4f;
// Frame pixels by which a segment reaches into the corner or cap it meets. A fan meets the
// segment's end edge in its middle, and a rasterizer may leave a crack along such an edge.
constexpr float kJoinOverlap = 0.5f;

Vector2 Rotate(Vector2 v, float radians) {
  const float c = std::cos(radians);
  const float s = std::sin(radians);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// A zero vector stays zero instead of dividing by zero.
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

  // Needs a length above zero, which is why Triangulate returns early when fewer than two points
  // remain. Widths 1 to 3 over length 10 give, at distance 5, 0.5 * 2 = 1.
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
    // For direction (1, 0), left is (0, 1). Width and colour are taken at da and db, not at the
    // lengthened ends, so the overlap does not shift the gradient's end values.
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
    // Each edge is rotated afresh from `from`, so rounding does not build up, and one triangle's
    // last edge is computed just as the next one's first, leaving no gap. Half a turn in 2 steps
    // has edges at 0, 90 and 180 degrees.
    for (int j = 0; j < steps; ++j) {
      const Vector2 a = Rotate(from, sweep * static_cast<float>(j) / static_cast<float>(steps));
      const Vector2 b = Rotate(from, sweep * static_cast<float>(j + 1) / static_cast<float>(steps));
      Triangle(centre, centre + a * radius, centre + b * radius, color);
    }
  }

  // Fills the outer side of the turn at `at` from direction `in` to direction `out`.
  void Corner(Vector2 at, float distance, Vector2 in, Vector2 out, int vertices) {
    // The signed angle is positive for a left turn. From (1, 0) to (0, 1), cross is 1 and dot 0,
    // so turn is +90 degrees; the fan starts at (0, -1) and ends at (1, 0), the right side of the
    // new direction. With 0 vertices one triangle still fills the gap, as a flat bevel.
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

  // Moves the triangles out, so this must be the last call on a band.
  std::vector<PaintVertex> Take() { return std::move(triangles_); }

 private:
  const LineRenderer& line_;
  float length_;
  Color tint_;
  std::vector<PaintVertex> triangles_;
};

}  // namespace

// Both starting points are equal, so WorldPoints merges them and nothing is drawn until one is
// set.
LineRenderer::LineRenderer() : positions_(2) {}

// A negative count empties the line. Growing adds default positions; shrinking drops points from
// the end.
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

// Clearing the flag makes the next material() call copy this one, so edits made through that call
// do not reach other users of the shared material.
void LineRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  material_ = std::move(material);
  ownsMaterial_ = false;
}

// Copies on first use, then returns the same copy. Do not keep the reference across
// SetSharedMaterial, which replaces the material.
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

// The overlap is in world units and lengthens segments only where they meet a corner or cap: with
// three points and no caps, the first grows at its end and the second at its start.
std::vector<PaintVertex> LineRenderer::Triangulate(float overlap) const {
  const std::vector<Vector2> points = WorldPoints();
  if (points.size() < 2) {
    return {};
  }
  // Running distance at each point: (0, 0), (3, 4), (3, 10) give 0, 5, 11.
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
    // Both caps turn counter-clockwise by half a circle, so the first must start on the left side
    // to pass behind the line, and the last on the right side to pass ahead of it.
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
  // Corners and caps reach no further than half the width at their point, so the larger half width
  // covers them. Points (0, 0) and (4, 0) with width 1 give {-0.5, -0.5, 5, 1}.
  const float half = 0.5f * std::max(startWidth_, endWidth_);
  return {low.x - half, low.y - half, high.x - low.x + 2.0f * half, high.y - low.y + 2.0f * half};
}

Color LineRenderer::MeanColor() const {
  const Color tint = material_ ? material_->color() : Color::White();
  return Tint(Mix(startColor_, endColor_, 0.5f), tint);
}

void LineRenderer::Paint(Painter& painter) {
  // Converts frame pixels to world units: at 100 pixels per unit the overlap is 0.005.
  painter.DrawSmoothTriangles(Triangulate(kJoinOverlap / painter.pixelsPerUnit()), MeanColor());
}

bool LineRenderer::AddPaintState(DrawState& state) const {
  // Points are added after the transform, so moving the object counts as a change in local space.
  // The material's colour enters through MeanColor; screen and camera are added by
  // Graphics::FrameState.
  for (const Vector2& point : WorldPoints()) {
    state.Add(point);
  }
  state.Add(startWidth_);
  state.Add(endWidth_);
  state.Add(capVertices_);
  state.Add(cornerVertices_);
  state.Add(MeanColor());
  state.Add(startColor_);
  state.Add(endColor_);
  return true;
}

}  // namespace engine
