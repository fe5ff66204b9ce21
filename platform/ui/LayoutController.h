#pragma once

#include "platform/ui/LayoutDigest.h"

namespace engine {

// Something that sizes or places UI rectangles: a layout group or a content size fitter. The
// layout pass asks each for a digest of what its layout reads, and lays out again only where
// a digest changed since the last pass.
class LayoutController {
 public:
  virtual ~LayoutController() = default;
  // Adds everything its layout reads (its settings, its rectangle, what it measures) to
  // `digest`.
  virtual void DigestInputs(LayoutDigest& digest) const = 0;
};

}  // namespace engine
