#pragma once

#include "platform/core/Component.h"
#include "platform/ui/LayoutController.h"

namespace engine {

// Resizes its UI rectangle to the preferred size of what is on its object (a text, a layout
// group), on the axes it is told to fit, whenever the layout runs.
class ContentSizeFitter : public Component, public LayoutController {
 public:
  enum class FitMode { Unconstrained, PreferredSize };

  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  // Sets the rectangle's size on the fitted axes.
  void Fit();

  void DigestInputs(LayoutDigest& digest) const override;

 protected:
  void OnShow() override;
  void OnHide() override;
};

}  // namespace engine
