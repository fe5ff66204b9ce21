#pragma once

#include <memory>
#include <vector>

#include "platform/core/Color.h"
#include "platform/render/Material.h"
#include "platform/render/Painter.h"
#include "platform/render/Renderer.h"
#include "platform/core/Vector3.h"

namespace engine {

// Draws a polyline through its points as a band of triangles: the width and the colour run
// from the start values to the end values along the line's length. Corners between
// segments are filled on their outer side with a fan of numCornerVertices + 1 triangles (a
// bevel at 0); each end gets a round cap, a half circle of numCapVertices + 1 triangles,
// when numCapVertices is above 0 (a flat end otherwise). A line with no length draws
// nothing. Points are world positions, or local to the object when not in world space.
//
// Lines are drawn smooth and see-through as one piece (the painter's smooth triangles), so
// edges are anti-aliased, pieces that overlap at corners and caps leave neither a seam nor a
// darker spot, and a line whose start and end alpha differ is faded evenly by their mean.
class LineRenderer : public Renderer {
 public:
  LineRenderer();

  [[nodiscard]] int positionCount() const { return static_cast<int>(positions_.size()); }
  // Keeps the first points; new ones start at the origin.
  void SetPositionCount(int count);
  // The point at `index`, or the origin outside the line.
  [[nodiscard]] Vector3 GetPosition(int index) const;
  // Sets one point; an index outside the line changes nothing.
  void SetPosition(int index, Vector3 position);
  [[nodiscard]] const std::vector<Vector3>& positions() const { return positions_; }
  void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }

  [[nodiscard]] bool useWorldSpace() const { return useWorldSpace_; }
  void SetUseWorldSpace(bool world) { useWorldSpace_ = world; }

  // Widths in world units at the first and the last point.
  [[nodiscard]] float startWidth() const { return startWidth_; }
  void SetStartWidth(float width) { startWidth_ = width; }
  [[nodiscard]] float endWidth() const { return endWidth_; }
  void SetEndWidth(float width) { endWidth_ = width; }

  [[nodiscard]] int numCapVertices() const { return capVertices_; }
  void SetNumCapVertices(int count) { capVertices_ = count < 0 ? 0 : count; }
  [[nodiscard]] int numCornerVertices() const { return cornerVertices_; }
  void SetNumCornerVertices(int count) { cornerVertices_ = count < 0 ? 0 : count; }

  [[nodiscard]] Color startColor() const { return startColor_; }
  void SetStartColor(Color color) { startColor_ = color; }
  [[nodiscard]] Color endColor() const { return endColor_; }
  void SetEndColor(Color color) { endColor_ = color; }

  // The material as set, shared with whoever set it; may be null.
  [[nodiscard]] const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
  void SetSharedMaterial(std::shared_ptr<Material> material);
  // This line's own material: made on first use as a copy of the shared one (or of a
  // "Sprites/Default" material when none is set), so changing it leaves the shared one be.
  [[nodiscard]] Material& material();

  // The line's triangles in world space, three vertices each.
  [[nodiscard]] std::vector<PaintVertex> BuildTriangles() const;
  // The world box around the points, widened by half the larger width.
  [[nodiscard]] Rect bounds() const override;

 protected:
  void Paint(Painter& painter) override;
  [[nodiscard]] bool AddPaintState(DrawState& state) const override;

 private:
  [[nodiscard]] std::vector<Vector2> WorldPoints() const;
  // The triangles with each segment reaching `overlap` world units into the corners and
  // caps it meets, so that they cover the seam between them.
  [[nodiscard]] std::vector<PaintVertex> Triangulate(float overlap) const;
  // The line's colour halfway along, material tint included.
  [[nodiscard]] Color MeanColor() const;

  std::vector<Vector3> positions_;
  bool useWorldSpace_ = true;
  float startWidth_ = 0.1f;
  float endWidth_ = 0.1f;
  int capVertices_ = 0;
  int cornerVertices_ = 0;
  Color startColor_ = Color::White();
  Color endColor_ = Color::White();
  std::shared_ptr<Material> material_;
  bool ownsMaterial_ = false;
};

}  // namespace engine
