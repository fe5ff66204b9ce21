#pragma once

#include <any>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Label.h"

// The level label: "LEVEL " and the number of the saved level, redrawn on every
// LoadNextLevel, which the loader posts after it has saved the level it loaded.
class LevelBox : public engine::Component {
 public:
  // Shows "LEVEL " and the level number.
  engine::Ref<engine::Label> levelText;

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  void UpdateLevelBox(const std::any& data);
  // The saved index is 0-based; players count levels from 1.
  void ShowLevel();
};
