#pragma once

namespace engine {

// Something on a UI object that knows how big it would like to be: a text's measured size, an
// image's sprite size, a layout group's children. Layout groups and size fitters ask it.
class LayoutElement {
 public:
  virtual ~LayoutElement() = default;
  // The size it would like, in canvas units, along x (axis 0) or y (axis 1).
  [[nodiscard]] virtual float PreferredSize(int axis) const = 0;
};

}  // namespace engine
