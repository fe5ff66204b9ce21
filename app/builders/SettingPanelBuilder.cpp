/*
 * Builds the settings button and the panel it opens, both under one root that carries the Setting
 * component. That component is made first, because the helpers store their buttons and sprites in
 * it and bind clicks to its methods. The panel is built before the button, so the button lies in
 * front. Just the panel is switched off at the end, which leaves the root, its component and the
 * button active.
 */
#include "builders/SettingPanelBuilder.h"

#include <string>

#include "Common/Setting.h"
#include "SceneKit.h"
#include "SceneStyle.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

using engine::Alignment;
using engine::Button;
using engine::Color;
using engine::RectTransform;
using engine::Transform;
using engine::UiKit;
using engine::UiPlace;
using engine::Vector2;

namespace {

// There is no home page for the game; the rate button opens the README shipped with it.
const std::string kRateLink = "file://" WORDWHEEL_README_PATH;

// The layout is measured from the dialog's middle, with its edges at y 560 and -560. The header
// ends at 336, and the first row, 201 plus 95, starts at 296, 40 units lower.
constexpr Vector2 kDialogSize{880.0f, 1120.0f};
constexpr float kHeaderHeight = 224.0f;
constexpr float kRowHeight = 190.0f;
constexpr float kFirstRowY = 201.0f;
constexpr float kSwitchX = -270.0f;
constexpr Vector2 kSwitchSize{170.0f, 170.0f};
// Below the third row, with room to breathe above the dialog's lower edge.
constexpr float kRateButtonY = kFirstRowY - kRowHeight * 2.5f - 130.0f;

// One switch of the panel: the button's object name, the caption beside it, its row from the
// top.
struct SwitchRow {
  // Also the stem for the names of the row's caption and divider: "MusicButton" gives
  // "MusicButtonLabel".
  std::string name;
  std::string caption;
  int row = 0;
};

// One switch: its icon is the button, and its name, a child, widens what can be clicked.
Button& BuildSwitchRow(Transform& dialog, const SwitchRow& row) {
  const std::string& name = row.name;
  // Rows 0, 1 and 2 get y 201, 11 and -179. The third ends at -274; the rate button, centred at
  // -404 and 176 high, spans -316 to -492.
  const float y = kFirstRowY - kRowHeight * static_cast<float>(row.row);
  // No sprite is given here; the on and off pictures for each switch are stored in the Setting
  // component.
  Button& button =
      SceneKit::MakeButton(dialog, name, {.position = {kSwitchX, y}, .size = kSwitchSize});
  // This label stays a raycast target, unlike the panel's other labels, and that is what makes the
  // caption clickable. Its pivot is at its left edge, so the text starts 85 + 50 = 135 units right
  // of the button's centre. It is as tall as a row, so the captions of neighbouring rows meet
  // without overlapping.
  UiKit::MakeLabel(button.transform(), name + "Label",
                   {.pivot = {0.0f, 0.5f},
                    .position = {kSwitchSize.x * 0.5f + 50.0f, 0.0f},
                    .size = {520.0f, kRowHeight}},
                   {.text = row.caption,
                    .fontSize = style::kBodyFont,
                    .color = style::kInk,
                    .alignment = Alignment::MiddleLeft});
  // The line lies on the border with the row above, at y 106 for row 1 and -84 for row 2. The
  // first row has none, as the header is above it.
  if (row.row > 0) {
    UiKit::MakeImage(dialog, name + "Divider",
                     {.position = {0.0f, y + kRowHeight * 0.5f}, .size = {720.0f, 3.0f}},
                     {.color = style::kDivider, .raycastTarget = false});
  }
  return button;
}

Button& BuildRateButton(Transform& dialog) {
  // No click handler is bound here: the component gets the button and the link separately, in
  // BuildPanel.
  Button& rate = SceneKit::MakeButton(
      dialog, "RateButton", {.position = {0.0f, kRateButtonY}, .size = {520.0f, 176.0f}},
      {.sprite = SceneKit::LoadSprite("button"), .color = style::kRate});
  UiKit::MakeImage(rate.transform(), "Star", {.position = {-150.0f, 2.0f}, .size = {96.0f, 96.0f}},
                   SceneKit::Decoration("icon_rate"));
  UiKit::MakeLabel(rate.transform(), "RateLabel",
                   {.position = {40.0f, 0.0f}, .size = {300.0f, 176.0f}},
                   {.text = "Rate us",
                    .fontSize = style::kBodyFont,
                    .alignment = Alignment::MiddleCenter,
                    .font = style::kDisplayFont,
                    .raycastTarget = false});
  return rate;
}

// The header with the title and a close button, which does what the settings button does.
void BuildDialogHeader(Transform& dialog, Setting& setting) {
  // Half of what the header leaves of the dialog's height: (1120 - 224) / 2 = 448, which puts the
  // header's top flush with the dialog's.
  const float y = (kDialogSize.y - kHeaderHeight) * 0.5f;
  Transform& header =
      UiKit::MakeImage(dialog, "Header",
                       {.position = {0.0f, y}, .size = {kDialogSize.x, kHeaderHeight}},
                       {.sprite = SceneKit::LoadSprite("dialog_header"), .color = style::kAccent})
          .transform();
  UiKit::MakeLabel(header, "SettingsTitle", {.size = {600.0f, kHeaderHeight}},
                   {.text = "Settings",
                    .fontSize = style::kDialogTitleFont,
                    .alignment = Alignment::MiddleCenter,
                    .font = style::kDisplayFont,
                    .raycastTarget = false});
  // The button's box starts at x 284 and the title's ends at 300. The overlap does no harm to
  // clicks, since the title is no raycast target and the button is made after it.
  Button& close = SceneKit::MakeButton(
      header, "CloseButton",
      {.position = {kDialogSize.x * 0.5f - 100.0f, 0.0f}, .size = {112.0f, 112.0f}},
      {.sprite = SceneKit::LoadSprite("circle"), .color = style::kVeil});
  UiKit::MakeImage(close.transform(), "Icon", {.size = {64.0f, 64.0f}},
                   SceneKit::Decoration("icon_close"));
  close.onClick.AddPersistent(engine::Bind(setting, &Setting::OnClickSettingBtn));
}

// The panel dims the whole screen, catching every click that misses the dialog.
RectTransform& BuildPanel(Transform& root, Setting& setting) {
  RectTransform& panel = UiKit::MakeRect(root, "SettingPanel", UiPlace::Fill());
  // The root fills the safe area, so a plain fill would stop at its edges and leave the strips
  // beside a notch undimmed.
  UiKit::MakeImage(panel, "Dim", UiPlace::Fill(600.0f), {.color = Color::Black().WithAlpha(0.55f)});
  // Larger than the dialog and set 14 units lower, the shadow shows 72 units at each side, 58
  // above and 86 below. It is made before the dialog, so it lies behind it.
  UiKit::MakeImage(panel, "Shadow", {.position = {0.0f, -104.0f}, .size = {1024.0f, 1264.0f}},
                   SceneKit::Decoration("dialog_shadow", Color::Black().WithAlpha(0.5f)));
  Transform& dialog =
      UiKit::MakeImage(panel, "Dialog", {.position = {0.0f, -90.0f}, .size = kDialogSize},
                       {.sprite = SceneKit::LoadSprite("dialog"), .color = style::kDialogBody})
          .transform();
  BuildDialogHeader(dialog, setting);

  // Each switch needs its button and both of its pictures in the component.
  setting.musicBtn = BuildSwitchRow(dialog, {.name = "MusicButton", .caption = "Music", .row = 0});
  setting.musicOn = SceneKit::LoadSprite("icon_music_on");
  setting.musicOff = SceneKit::LoadSprite("icon_music_off");
  setting.soundBtn = BuildSwitchRow(dialog, {.name = "SoundButton", .caption = "Sound", .row = 1});
  setting.soundOn = SceneKit::LoadSprite("icon_sound_on");
  setting.soundOff = SceneKit::LoadSprite("icon_sound_off");
  setting.vibrateBtn =
      BuildSwitchRow(dialog, {.name = "VibrateButton", .caption = "Vibration", .row = 2});
  setting.vibrateOn = SceneKit::LoadSprite("icon_vibrate_on");
  setting.vibrateOff = SceneKit::LoadSprite("icon_vibrate_off");
  setting.rateBtn = BuildRateButton(dialog);
  setting.rateLink = kRateLink;
  setting.settingPanel = panel.gameObject();

  // One method serves the three switches and tells them apart by the number: 0 music, 1 sound, 2
  // vibration. These numbers are separate from the rows above, so moving a row must not change
  // them. The buttons must be stored before these lines use them.
  setting.musicBtn->onClick.AddPersistent(engine::Bind(setting, &Setting::OnClickSetting, 0));
  setting.soundBtn->onClick.AddPersistent(engine::Bind(setting, &Setting::OnClickSetting, 1));
  setting.vibrateBtn->onClick.AddPersistent(engine::Bind(setting, &Setting::OnClickSetting, 2));
  panel.gameObject().SetActive(false);
  return panel;
}

// Over the panel, so that it can close the panel it opened.
Button& BuildSettingButton(Transform& root, Setting& setting) {
  // A child of the root and not of the panel, so it stays visible while the panel is hidden. With
  // its centre 110 units in and a half size of 65, it keeps 45 units from the top and right edges.
  Button& button =
      SceneKit::MakeButton(root, "SettingButton",
                           {.anchors = UiPlace::Anchors::TopRight(),
                            .position = {-110.0f, -110.0f},
                            .size = {130.0f, 130.0f}},
                           {.sprite = SceneKit::LoadSprite("circle"), .color = style::kPill});
  UiKit::MakeImage(button.transform(), "Icon", {.size = {84.0f, 84.0f}},
                   SceneKit::Decoration("icon_settings"));
  // The dialog's close button calls this same method, so one handler has to serve both opening and
  // closing.
  button.onClick.AddPersistent(engine::Bind(setting, &Setting::OnClickSettingBtn));
  setting.settingBtn = button;
  return button;
}

}  // namespace

SettingPanelBuilder::Parts SettingPanelBuilder::Build(Transform& safeArea,
                                                      const SavedState& /*saved*/) {
  RectTransform& root = UiKit::MakeRect(safeArea, "Setting", UiPlace::Fill());
  auto& setting = root.gameObject().AddComponent<Setting>();
  // The sound service is given the same two volumes by its own builder; the pairs have to be
  // changed together.
  setting.musicVolumeDefault = 1.0f;
  setting.musicVolumeInHome = 0.6f;
  RectTransform& panel = BuildPanel(root, setting);
  Button& settingButton = BuildSettingButton(root, setting);
  return {.setting = setting, .panel = panel.gameObject(), .settingButton = settingButton};
}
