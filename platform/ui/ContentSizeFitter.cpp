#include "platform/ui/ContentSizeFitter.h"

#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::Fit() {
  auto* own = dynamic_cast<RectTransform*>(&transform());
  if (own == nullptr) {
    return;
  }
  if (horizontalFit == FitMode::PreferredSize) {
    own->SetSizeWithCurrentAnchors(0, LayoutRebuilder::PreferredSize(*own, 0));
  }
  if (verticalFit == FitMode::PreferredSize) {
    own->SetSizeWithCurrentAnchors(1, LayoutRebuilder::PreferredSize(*own, 1));
  }
}

}  // namespace engine
