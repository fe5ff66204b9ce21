/*
 * Sets its own rectangle to preferred sizes that LayoutRebuilder measures, and stays tracked by
 * the current LayoutSystem from OnShow to OnHide.
 */
#include "platform/ui/ContentSizeFitter.h"

#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/LayoutSystem.h"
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
  // Height comes after width because it can depend on it: a flexible grid counts its columns from
  // the width just set.
  if (verticalFit == FitMode::PreferredSize) {
    own->SetSizeWithCurrentAnchors(1, LayoutRebuilder::PreferredSize(*own, 1));
  }
}

void ContentSizeFitter::DigestInputs(LayoutDigest& digest) const {
  digest.Add(static_cast<int>(horizontalFit)).Add(static_cast<int>(verticalFit));
  if (const auto* own = dynamic_cast<const RectTransform*>(&transform())) {
    // Both axes are added whatever the fit modes, so a change on an unfitted axis also alters the
    // digest.
    const Rect area = own->rect();
    digest.Add(area.width)
        .Add(area.height)
        .Add(LayoutRebuilder::PreferredSize(*own, 0))
        .Add(LayoutRebuilder::PreferredSize(*own, 1));
  }
}

void ContentSizeFitter::OnShow() {
  LayoutSystem::Current().Track(*this);
}

void ContentSizeFitter::OnHide() {
  LayoutSystem::Current().Untrack(*this);
}

}  // namespace engine
