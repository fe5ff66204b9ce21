#pragma once

namespace engine {

class RectTransform;

// Runs the UI layout of a subtree: first the size fitters, deepest first, so that every
// rectangle has its content's size; then the layout groups, outermost first, so that each
// group places children whose sizes are known. The layout pass (LayoutSystem) runs it once a
// frame where something changed; game code runs it when it needs final sizes at once.
class LayoutRebuilder {
 public:
  // Lays out `root` and everything under it now.
  static void ForceRebuildLayoutImmediate(RectTransform& root);
  // The largest preferred size that the layout elements on the object report, or 0.
  [[nodiscard]] static float PreferredSize(const RectTransform& rect, int axis);

 private:
  static void FitSizes(RectTransform& rect);
  static void ArrangeGroups(RectTransform& rect);
};

}  // namespace engine
