#pragma once

#include "builders/SavedState.h"

class Setting;

namespace engine {
class Button;
class GameObject;
class Transform;
}  // namespace engine

// The settings: the button that opens and closes the panel, and the panel with its music,
// sound and vibration switches and the rate button. The component sits on an object that is
// always active, so that the icons are set and the rate link wired when the scene starts, not
// when the panel first opens.
class SettingPanelBuilder {
 public:
  struct Parts {
    Setting& setting;
    engine::GameObject& panel;
    engine::Button& settingButton;
  };

  // The switches show the saved settings when the scene starts.
  static Parts Build(engine::Transform& safeArea, const SavedState& saved);
};
