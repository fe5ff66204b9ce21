#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/render/Drawable.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

namespace engine {

class Camera;
class GameObject;
class Graphic;
class RectTransform;

// The root of a UI: a rectangle that covers the screen, laid out in world space in front of
// its camera, so that UI elements and sprites share world positions. One canvas unit is
// 2 × orthographicSize ÷ Screen::height() × scaleFactor() world units; with the default
// reference resolution (1080 × 1920, matching width and height equally) a 540 × 960 screen
// has a scale factor of 0.5 and the canvas is 1080 × 1920 units on every phone shape close to
// that one.
//
// Each frame, before the pointer is read and again before drawing, the canvas refits itself to
// the screen and the camera; the layout under it runs once a frame where something changed
// (LayoutSystem), and once at once when the canvas is created. It takes its place
// among the world's renderers by its sorting order, and draws everything under it there in
// hierarchy order, its graphics faded by their canvas groups. A canvas must sit on a root
// object with a UI rectangle; one inside another canvas counts as a plain part of the outer.
class Canvas : public Component, public Drawable {
 public:
  enum class ScaleMode {
    // The scale factor is constantScaleFactor.
    ConstantPixelSize,
    // The scale factor follows the screen against the reference resolution.
    ScaleWithScreenSize,
  };

  // How a screen of another shape than the reference resolution is met.
  enum class ScreenMatchMode {
    // By the width, the height or a blend of them (matchWidthOrHeight).
    MatchWidthOrHeight,
    // The reference resolution fits inside the screen, touching two of its sides: the
    // canvas is at least that large on both axes, so what fits on the reference fits on any
    // shape, and only grows apart where the screen is wider or taller.
    Expand,
  };

  ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
  float constantScaleFactor = 1.0f;
  Vector2 referenceResolution{1080.0f, 1920.0f};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  // 0 scales by the width, 1 by the height, in between blends them logarithmically.
  float matchWidthOrHeight = 0.5f;
  // How far in front of the camera the canvas stands, along z.
  float planeDistance = 10.0f;

  // Screen pixels per canvas unit.
  [[nodiscard]] float scaleFactor() const;
  // Its place among the world's renderers and the other canvases: lower is drawn first, so
  // behind, and reached by the pointer last.
  [[nodiscard]] int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  // The camera it is laid out in front of: the one given, else the main camera (or nullptr).
  [[nodiscard]] Camera* worldCamera() const;
  void SetWorldCamera(Camera* camera);
  // The canvas's own UI rectangle.
  [[nodiscard]] RectTransform& rectTransform() const;

  // Refits the canvas to the screen and its camera.
  void Refresh();
  // Screen pixels (lower-left origin) to a world point on the canvas, through its camera.
  [[nodiscard]] Vector3 ScreenToWorldPoint(Vector2 screen) const;
  // World point to screen pixels (lower-left origin), through its camera.
  [[nodiscard]] Vector2 WorldToScreenPoint(Vector3 world) const;

  // The topmost graphic under a world point that is a raycast target and not below a group
  // that lets rays through, or nullptr.
  [[nodiscard]] Graphic* Raycast(Vector3 world) const;
  // Whether this canvas draws itself (it is not inside another canvas).
  [[nodiscard]] bool IsRootCanvas() const;

  void Draw(Painter& painter) override;
  [[nodiscard]] int drawOrder() const override { return sortingOrder_; }
  [[nodiscard]] bool drawsSubtree() const override { return true; }
  // Refits it, then adds the state of everything under it.
  [[nodiscard]] bool AddDrawState(DrawState& state) override;
  // Refits it, then tells whether one of its images hides the whole target.
  [[nodiscard]] bool CoversTarget(const Painter& painter) override;

 protected:
  void OnCreate() override;

 private:
  // World units per screen pixel and the screen centre's world point.
  struct View {
    Vector3 centre;
    float unitsPerPixel = 1.0f;
  };
  [[nodiscard]] View CurrentView() const;
  void Fit();
  [[nodiscard]] bool AddTreeState(DrawState& state, const GameObject& object, float alpha) const;
  // Keeps in `cover` the last image from `object` down, in drawing order, that hides the
  // whole target.
  void FindCover(const Painter& painter, const GameObject& object, float alpha,
                 const Graphic*& cover) const;
  // Draws the tree from `object` down; while `skipUntil` is set, what comes before that
  // graphic (hidden by it) is passed over.
  void DrawTree(Painter& painter, const GameObject& object, float alpha,
                const Graphic*& skipUntil) const;
  void RaycastTree(const GameObject& object, Vector3 world, Graphic*& top) const;

  Ref<Camera> camera_;
  int sortingOrder_ = 0;
};

}  // namespace engine
