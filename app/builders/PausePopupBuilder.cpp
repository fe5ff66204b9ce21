/*
 * Builds the pause popup under an inactive root: a dim layer, then the dialog with its three
 * choices. Two components on the root share the same three buttons. PausePopup also gets the
 * dialog and its close button, and Resume is bound to it here; Pause gets the buttons alone. The
 * caller shows the popup through the returned object.
 */
#include "builders/PausePopupBuilder.h"

#include <string>

#include "SceneKit.h"
#include "SceneStyle.h"
#include "UI/Pause.h"
#include "UI/PausePopup.h"
#include "builders/DialogBuilder.h"
#include "platform/core/BoundMethod.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiKit.h"

using engine::Button;
using engine::UiKit;
using engine::UiPlace;

namespace {

// The dialog's pictures are drawn for this very size, so a new size needs new pictures.
constexpr engine::Vector2 kDialogSize{820.0f, 880.0f};
constexpr engine::Vector2 kButtonSize{560.0f, 150.0f};
constexpr float kFirstButtonY = 100.0f;
constexpr float kButtonStep = 200.0f;

// Row 0 is the top one, and the rows' centres fall at y 100, -100 and -300. The buttons then span
// 175 down to -375, which leaves 65 units both below the 200-unit title band (its lower edge is at
// 240) and above the dialog's lower edge at -440.
Button& BuildChoice(engine::Transform& dialog, const std::string& name, int row,
                    engine::Color color, const SceneKit::PillLabel& label) {
  return SceneKit::MakePillButton(
      dialog, name,
      {.position = {0.0f, kFirstButtonY - kButtonStep * static_cast<float>(row)},
       .size = kButtonSize},
      color, label);
}

}  // namespace

PausePopupBuilder::Parts PausePopupBuilder::Build(engine::Transform& canvas) {
  engine::RectTransform& root = UiKit::MakeRect(canvas, "PausePopup", UiPlace::Fill());
  // Hidden before anything is added, so that nothing of it runs before the pause button.
  root.gameObject().SetActive(false);
  UiKit::MakeImage(root, "Dim", UiPlace::Fill(600.0f), {.color = style::kDim});
  const DialogBuilder::Parts dialog =
      DialogBuilder::Build(root, "Paused", kDialogSize, "PauseCloseButton");

  auto& popup = root.gameObject().AddComponent<PausePopup>();
  popup.mainUI = dialog.dialog;
  popup.closeButton = dialog.closeButton;
  popup.ResumeBtn = BuildChoice(dialog.dialog, "ResumeButton", 0, style::kGo,
                                {.text = "Resume", .icon = "icon_play"});
  popup.ReplayBtn = BuildChoice(dialog.dialog, "ReplayButton", 1, style::kAccent,
                                {.text = "Replay", .icon = "icon_replay"});
  popup.HomeBtn = BuildChoice(dialog.dialog, "HomeButton", 2, style::kRibbon,
                              {.text = "Home", .icon = "icon_home"});
  // This goes through the reference stored above, so the button must be built and assigned first.
  popup.ResumeBtn->onClick.AddPersistent(engine::Bind(popup, &PausePopup::OnClickResumeBtn));

  auto& buttons = root.gameObject().AddComponent<Pause>();
  // Copied from the popup, so these lines must follow the three assignments to it.
  buttons.HomeBtn = popup.HomeBtn;
  buttons.ReplayBtn = popup.ReplayBtn;
  buttons.ResumeBtn = popup.ResumeBtn;

  return {.popup = popup, .object = root.gameObject()};
}
