/*
 * Uses the saved skin id as an index into the pictures, at start and on each UpdateSkinID.
 */
#include "UI/BackGroundController.h"

#include "Common/EventDispatcher.h"
#include "Data/SessionPref.h"

void BackGroundController::OnStart() {
  OnUpdateBackground({});
  EventDispatcher::RegisterListener(EventID::UpdateSkinID,
                                    engine::Bind(this, &BackGroundController::OnUpdateBackground));
}

void BackGroundController::OnDestroy() {
  EventDispatcher::RemoveListener(EventID::UpdateSkinID,
                                  engine::Bind(this, &BackGroundController::OnUpdateBackground));
}

void BackGroundController::OnUpdateBackground(const std::any& /*data*/) {
  const int id = SessionPref::SkinID();
  // With 3 pictures, ids 0 to 2 pass, while -1 and 3 keep the current one.
  if (id < 0 || id >= static_cast<int>(backgroundSprites.size())) {
    return;
  }
  backgroundImage->sprite = backgroundSprites[static_cast<size_t>(id)];
}
