#pragma once

#include <any>
#include <string>

#include "Data/SettingType.h"
#include "platform/ui/Button.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"

// The settings panel. It shows the three saved switches (music, sound effects, vibration) on
// buttons whose images carry an on or an off sprite, flips them through SessionPref, opens and
// closes the panel, and opens the rating link from its rate button. It only changes the saved
// switches: the music and the effects pick them up on their own at their next volume event or
// play, and nothing else is told. The scene binds its public operations to the buttons.
class Setting : public engine::Component {
 public:
  engine::Ref<engine::Button> settingBtn;  // kept for the scene; nothing reads it
  engine::Ref<engine::Button> musicBtn;
  engine::Sprite musicOn;
  engine::Sprite musicOff;
  float musicVolumeDefault = 1.0f;  // kept for the scene; nothing reads it
  float musicVolumeInHome = 0.6f;   // kept for the scene; nothing reads it
  engine::Ref<engine::Button> soundBtn;
  engine::Sprite soundOn;
  engine::Sprite soundOff;
  engine::Ref<engine::Button> vibrateBtn;
  engine::Sprite vibrateOn;
  engine::Sprite vibrateOff;
  engine::Ref<engine::GameObject> settingPanel;
  engine::Ref<engine::Label> currentLanguageTxt;  // kept for the scene; nothing reads it
  std::string instaLink;                          // kept for the scene; nothing reads it
  std::string fbLink;                             // kept for the scene; nothing reads it
  std::string tiktokLink;                         // kept for the scene; nothing reads it
  // The address the rate button opens in the system browser.
  std::string rateLink;
  engine::Ref<engine::Button> rateBtn;

  // Shows the next state of switch `id` (a SettingType value) and flips and saves it; any
  // other id does nothing.
  void OnClickSetting(int id);
  // Shows the panel when it is hidden and hides it when it is shown.
  void OnClickSettingBtn();

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  void InitSetting();
  // The rate button's click, added at creation.
  void OpenRateLink();
  void TurnOffSettingPanel(const std::any& data);
  void OnClickShareBtn(const engine::Ref<engine::Button>& button, const std::string& link);
  void UpdateLanguage(const std::any& data);
  void OnClickRateBtn();

  // Shows the switch's next state on its button, then flips and saves it.
  static void FlipSwitch(SettingType type, const engine::Ref<engine::Button>& button,
                         const engine::Sprite& on, const engine::Sprite& off);
  // Puts `on` or `off` on the image of the button's own object.
  static void ShowSwitch(const engine::Ref<engine::Button>& button, bool isOn,
                         const engine::Sprite& on, const engine::Sprite& off);
};
