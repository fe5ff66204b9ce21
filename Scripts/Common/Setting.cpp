/*
 * Draws three saved switches as on or off sprites and passes clicks on to SessionPref. The panel
 * keeps no copy of their state: InitSetting reads all three at start, and each flip reads its own
 * switch again. Both paths draw through ShowSwitch.
 */
#include "Common/Setting.h"

#include "Data/SessionPref.h"
#include "platform/device/Application.h"
#include "platform/ui/Image.h"
#include "platform/core/Log.h"
#include "platform/core/MissingReferenceError.h"
#include "platform/core/Text.h"
#include "platform/core/TypeName.h"

void Setting::OnCreate() {
  // The button may outlive the panel; a click then reports the missing panel instead of
  // reading freed memory.
  rateBtn->onClick.AddListener(engine::Bind(this, &Setting::OpenRateLink));
}

void Setting::OpenRateLink() {
  engine::Application::OpenURL(rateLink);
}

void Setting::OnStart() {
  InitSetting();
}

void Setting::InitSetting() {
  const bool musicState = SessionPref::GetSettingType(SettingType::Music);
  engine::Log::Info("musicState " + engine::Text::Of(musicState));
  ShowSwitch(musicBtn, musicState, musicOn, musicOff);
  ShowSwitch(soundBtn, SessionPref::GetSettingType(SettingType::Sound), soundOn, soundOff);
  ShowSwitch(vibrateBtn, SessionPref::GetSettingType(SettingType::Vibration), vibrateOn,
             vibrateOff);
}

void Setting::OnClickSetting(int id) {
  switch (static_cast<SettingType>(id)) {
    case SettingType::Music:
      FlipSwitch(SettingType::Music, musicBtn, musicOn, musicOff);
      return;
    case SettingType::Sound:
      FlipSwitch(SettingType::Sound, soundBtn, soundOn, soundOff);
      return;
    case SettingType::Vibration:
      FlipSwitch(SettingType::Vibration, vibrateBtn, vibrateOn, vibrateOff);
      return;
  }
  // Any other id shows, flips and saves nothing.
}

void Setting::FlipSwitch(SettingType type, const engine::Ref<engine::Button>& button,
                         const engine::Sprite& on, const engine::Sprite& off) {
  // The icon shows the state the switch is about to take.
  ShowSwitch(button, !SessionPref::GetSettingType(type), on, off);
  // Must come after the drawing, which negates the value still saved; flipping first would show
  // the opposite icon. With music on, the off sprite appears and then the switch is flipped. If
  // ShowSwitch throws, the saved state stays as it was.
  SessionPref::ChangeSettingState(type);
}

void Setting::OnClickSettingBtn() {
  // Goes by the object's own flag instead of a field here, so the toggle stays right when other
  // code has shown or hidden the panel.
  settingPanel->SetActive(!settingPanel->activeSelf());
}

void Setting::TurnOffSettingPanel(const std::any& /*data*/) {
  settingPanel->SetActive(false);
}

void Setting::OnClickShareBtn(const engine::Ref<engine::Button>& button, const std::string& link) {
  engine::Application::OpenURL(link);
  button->interactable = false;
}

void Setting::UpdateLanguage(const std::any& /*data*/) {}

void Setting::OnClickRateBtn() {}

void Setting::ShowSwitch(const engine::Ref<engine::Button>& button, bool isOn,
                         const engine::Sprite& on, const engine::Sprite& off) {
  auto* image = button->gameObject().GetComponent<engine::Image>();
  // A button object without an image raises an error that names the missing type, where going on
  // would dereference null.
  if (image == nullptr) {
    throw engine::MissingReferenceError(engine::TypeName<engine::Image>());
  }
  image->sprite = isOn ? on : off;
}
