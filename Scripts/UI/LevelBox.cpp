/*
 * Shows the saved level's number at start and after each LoadNextLevel.
 */
#include "UI/LevelBox.h"

#include "Common/EventDispatcher.h"
#include "Data/SessionPref.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"

void LevelBox::OnStart() {
  EventDispatcher::RegisterListener(EventID::LoadNextLevel,
                                    engine::Bind(this, &LevelBox::UpdateLevelBox));
  ShowLevel();
}

void LevelBox::OnDestroy() {
  EventDispatcher::RemoveListener(EventID::LoadNextLevel,
                                  engine::Bind(this, &LevelBox::UpdateLevelBox));
}

// The event data is ignored and the number is read from the saved level, so saving must come
// before posting.
void LevelBox::UpdateLevelBox(const std::any& /*data*/) {
  engine::Log::Info("UpdateLevelBox");
  ShowLevel();
}

void LevelBox::ShowLevel() {
  // Index 0 shows as LEVEL 1.
  levelText->text = "LEVEL " + engine::Text::Of(SessionPref::GetCurrentLevel() + 1);
}
