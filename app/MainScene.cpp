#include "MainScene.h"

#include "SortingOrder.h"

#include <memory>
#include <string>
#include <vector>

#include "Common/BaseButton.h"
#include "Common/CameraController.h"
#include "Common/ImmersiveModeFix.h"
#include "Common/LoadingPopup.h"
#include "Common/SafeAreaFitter.h"
#include "Common/SceneManager.h"
#include "Common/Setting.h"
#include "Common/SoundController.h"
#include "Common/SoundElement.h"
#include "Common/SoundType.h"
#include "Data/StartUp.h"
#include "GamePlay/LevelDataManager.h"
#include "platform/ui/Alignment.h"
#include "platform/audio/AudioClip.h"
#include "platform/ui/Button.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/core/Color.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/core/Ref.h"
#include "platform/audio/SoundManager.h"
#include "platform/render/Sprite.h"
#include "platform/storage/TextAsset.h"
#include "platform/core/Vector2.h"

// The game's one scene, assembled here as a scene editor would have authored it. Sizes and
// positions are in canvas units: the canvas is 1080 x 1920 units on a portrait phone shape.
// The canvases lie in the drawing order by their sorting orders; inside one, children are
// drawn after their parents and later siblings over earlier ones, so each builder adds what
// lies underneath first.

using engine::Alignment;
using engine::Button;
using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Label;
using engine::RectTransform;
using engine::Sprite;
using engine::Transform;
using engine::Vector2;

namespace {

// There is no home page for the game; the rate button opens the README shipped with it.
const std::string kRateLink = "file://" WORDWHEEL_README_PATH;

constexpr Color kSky = Color::Hex(0x1B2A6B);
constexpr Color kAccent = Color::Hex(0x4A67C9);
constexpr Color kDialogBody = Color::Hex(0xF6F7FB);
constexpr Color kInk = Color::Hex(0x2B3350);
constexpr Color kDivider = Color::Hex(0xE1E5EF);
constexpr Color kGold = Color::Hex(0xFFC83D);
constexpr Color kRate = Color::Hex(0xF5A623);
constexpr Color kLetterInk = Color::Hex(0x3B2A7A);

constexpr Vector2 kCentre{0.5f, 0.5f};

Sprite LoadSprite(const std::string& name) {
  return Sprite::Load(WORDWHEEL_ASSETS_DIR "/Sprites/" + name + ".png");
}

std::shared_ptr<engine::AudioClip> LoadClip(const std::string& file) {
  return engine::AudioClip::Load(WORDWHEEL_ASSETS_DIR "/Sounds/" + file);
}

RectTransform& RectOf(GameObject& object) {
  return static_cast<RectTransform&>(object.transform());
}

// A rectangle of `size` whose centre lies `position` from the centre of its parent.
RectTransform& MakeRect(const std::string& name, Transform& parent, Vector2 position,
                        Vector2 size) {
  RectTransform& rect = RectOf(GameObject::Create<RectTransform>(name, &parent));
  rect.Place(kCentre, kCentre, position, size);
  return rect;
}

// A rectangle that covers its parent, grown by `margin` on every side.
RectTransform& MakeStretched(const std::string& name, Transform& parent, float margin = 0.0f) {
  RectTransform& rect = RectOf(GameObject::Create<RectTransform>(name, &parent));
  rect.Place({0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {2.0f * margin, 2.0f * margin});
  return rect;
}

Image& AddImage(RectTransform& rect, const Sprite& sprite, Color color = Color::White()) {
  Image& image = rect.gameObject().AddComponent<Image>();
  image.sprite = sprite;
  image.color = color;
  return image;
}

// A picture that only decorates: the pointer goes through it to what lies beneath.
Image& MakeDecoration(const std::string& name, Transform& parent, const Sprite& sprite,
                      Vector2 position, Vector2 size, Color color = Color::White()) {
  Image& image = AddImage(MakeRect(name, parent, position, size), sprite, color);
  image.raycastTarget = false;
  return image;
}

Label& MakeLabel(const std::string& name, Transform& parent, const std::string& text,
                 Vector2 position, Vector2 size, float fontSize, Color color,
                 Alignment alignment = Alignment::MiddleCenter, bool bold = false) {
  Label& label = MakeRect(name, parent, position, size).gameObject().AddComponent<Label>();
  label.text = text;
  label.fontSize = fontSize;
  label.color = color;
  label.alignment = alignment;
  label.bold = bold;
  return label;
}

// A button whose own image is `sprite`; like every button of the game it clicks audibly.
Button& MakeButton(const std::string& name, Transform& parent, const Sprite& sprite,
                   Vector2 position, Vector2 size, Color color = Color::White()) {
  RectTransform& rect = MakeRect(name, parent, position, size);
  AddImage(rect, sprite, color);
  Button& button = rect.gameObject().AddComponent<Button>();
  rect.gameObject().AddComponent<BaseButton>();
  return button;
}

// --- services -------------------------------------------------------------------------------

engine::Camera& BuildCamera() {
  GameObject& object = GameObject::Create("Main Camera");
  object.transform().SetPosition({0.0f, 0.0f, -10.0f});
  auto& camera = object.AddComponent<engine::Camera>();
  camera.SetBackgroundColor(kSky);
  auto& fit = object.AddComponent<CameraController>();
  // Portrait: the view is 6 units wide on a phone shape and never more than 12 high.
  fit.sceneWidth = 6.0f;
  fit.sceneHeight = 12.0f;
  return camera;
}

// The saved state is read first: everything after may use it.
void BuildStartUp() {
  GameObject::Create("StartUp").AddComponent<StartUp>();
}

void BuildLevelData() {
  auto& levels = GameObject::Create("LevelDataManager").AddComponent<LevelDataManager>();
  levels.jsonFile = engine::TextAsset::Load(WORDWHEEL_ASSETS_DIR "/levels.json");
}

// The sound manager keeps this object across reloads, the controller and its music with it.
void BuildSound() {
  GameObject& object = GameObject::Create("SoundController");
  object.AddComponent<engine::SoundManager>();
  auto& sound = object.AddComponent<SoundController>();
  sound.soundElements = {
      SoundElement(LoadClip("background.ogg"), SoundType::Background),
      SoundElement(LoadClip("ui_click.wav"), SoundType::UI_Click),
      SoundElement(LoadClip("found_word.wav"), SoundType::Found_Word),
      SoundElement(LoadClip("get_coin.wav"), SoundType::GetCoin),
      SoundElement(LoadClip("level_complete.wav"), SoundType::Level_Complete),
  };
  sound.musicVolumeDefault = 1.0f;
  sound.musicVolumeHome = 0.6f;
}

void BuildSceneControl() {
  GameObject::Create("SceneManager").AddComponent<SceneManager>();
  GameObject::Create("ImmersiveModeFix").AddComponent<ImmersiveModeFix>();
}

// --- canvas ---------------------------------------------------------------------------------

RectTransform& BuildCanvas(const std::string& name, engine::Camera& camera, int sortingOrder) {
  GameObject& object = GameObject::Create<RectTransform>(name);
  auto& canvas = object.AddComponent<engine::Canvas>();
  canvas.SetWorldCamera(&camera);
  canvas.SetSortingOrder(sortingOrder);
  return RectOf(object);
}

// The backdrop reaches under notches and bars; everything the player uses sits in the safe
// area.
void BuildBackdrop(RectTransform& canvas) {
  AddImage(MakeStretched("Background", canvas), LoadSprite("background")).raycastTarget = false;
}

RectTransform& BuildSafeArea(RectTransform& canvas) {
  RectTransform& safeArea = MakeStretched("SafeArea", canvas);
  safeArea.gameObject().AddComponent<SafeAreaFitter>();
  return safeArea;
}

void BuildHomeTitle(RectTransform& safeArea) {
  RectTransform& title = RectOf(GameObject::Create<RectTransform>("Title", &safeArea));
  title.Place({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -380.0f}, {1000.0f, 400.0f});
  MakeLabel("TitleText", title, "Word Wheel", {0.0f, 40.0f}, {1000.0f, 160.0f}, 128.0f,
            Color::White(), Alignment::MiddleCenter, true)
      .raycastTarget = false;
  MakeLabel("Tagline", title, "Connect the letters, fill the table", {0.0f, -90.0f},
            {1000.0f, 80.0f}, 46.0f, Color::White().WithAlpha(0.75f))
      .raycastTarget = false;
}

// --- settings -------------------------------------------------------------------------------

constexpr Vector2 kDialogSize{880.0f, 1120.0f};
constexpr float kHeaderHeight = 224.0f;
constexpr float kRowHeight = 190.0f;
constexpr float kFirstRowY = 201.0f;
constexpr float kSwitchX = -270.0f;
constexpr Vector2 kSwitchSize{170.0f, 170.0f};
// Below the third row, with room to breathe above the dialog's lower edge.
constexpr float kRateButtonY = kFirstRowY - kRowHeight * 2.5f - 130.0f;

// One switch: its icon is the button, and its name, a child, widens what can be clicked.
Button& BuildSwitchRow(const std::string& name, const std::string& text, RectTransform& dialog,
                       int row) {
  const float y = kFirstRowY - kRowHeight * static_cast<float>(row);
  Button& button = MakeButton(name, dialog, Sprite(), {kSwitchX, y}, kSwitchSize);
  Label& label = MakeLabel(name + "Label", button.transform(), text, {0.0f, 0.0f},
                           {520.0f, kRowHeight}, 60.0f, kInk, Alignment::MiddleLeft);
  RectTransform& rect = label.rectTransform();
  rect.SetPivot({0.0f, 0.5f});
  rect.SetAnchoredPosition({kSwitchSize.x * 0.5f + 50.0f, 0.0f});
  if (row > 0) {
    MakeDecoration(name + "Divider", dialog, Sprite(), {0.0f, y + kRowHeight * 0.5f},
                   {720.0f, 3.0f}, kDivider);
  }
  return button;
}

Button& BuildRateButton(RectTransform& dialog) {
  Button& rate = MakeButton("RateButton", dialog, LoadSprite("button"), {0.0f, kRateButtonY},
                            {520.0f, 176.0f}, kRate);
  MakeDecoration("Star", rate.transform(), LoadSprite("icon_rate"), {-150.0f, 2.0f},
                 {96.0f, 96.0f});
  Label& label = MakeLabel("RateLabel", rate.transform(), "Rate us", {40.0f, 0.0f},
                           {300.0f, 176.0f}, 60.0f, Color::White(), Alignment::MiddleCenter, true);
  label.raycastTarget = false;
  return rate;
}

// The header with the title and a close button, which does what the settings button does.
void BuildDialogHeader(RectTransform& dialog, Setting& setting) {
  const float y = (kDialogSize.y - kHeaderHeight) * 0.5f;
  RectTransform& header = MakeRect("Header", dialog, {0.0f, y}, {kDialogSize.x, kHeaderHeight});
  AddImage(header, LoadSprite("dialog_header"), kAccent);
  MakeLabel("SettingsTitle", header, "Settings", {0.0f, 0.0f}, {600.0f, kHeaderHeight}, 76.0f,
            Color::White(), Alignment::MiddleCenter, true)
      .raycastTarget = false;
  Button& close =
      MakeButton("CloseButton", header, LoadSprite("circle"), {kDialogSize.x * 0.5f - 100.0f, 0.0f},
                 {112.0f, 112.0f}, Color::White().WithAlpha(0.18f));
  MakeDecoration("Icon", close.transform(), LoadSprite("icon_close"), {0.0f, 0.0f}, {64.0f, 64.0f});
  const engine::Ref<Setting> panel(setting);
  close.onClick.AddPersistent([panel] { panel->OnClickSettingBtn(); });
}

// The panel dims the whole screen, catching every click that misses the dialog.
void BuildSettingPanel(RectTransform& parent, Setting& setting) {
  RectTransform& panel = MakeStretched("SettingPanel", parent);
  AddImage(MakeStretched("Dim", panel, 600.0f), Sprite(), Color::Black().WithAlpha(0.55f));
  MakeDecoration("Shadow", panel, LoadSprite("dialog_shadow"), {0.0f, -104.0f}, {1024.0f, 1264.0f},
                 Color::Black().WithAlpha(0.5f));
  RectTransform& dialog = MakeRect("Dialog", panel, {0.0f, -90.0f}, kDialogSize);
  AddImage(dialog, LoadSprite("dialog"), kDialogBody);
  BuildDialogHeader(dialog, setting);

  setting.musicBtn = BuildSwitchRow("MusicButton", "Music", dialog, 0);
  setting.musicOn = LoadSprite("icon_music_on");
  setting.musicOff = LoadSprite("icon_music_off");
  setting.soundBtn = BuildSwitchRow("SoundButton", "Sound", dialog, 1);
  setting.soundOn = LoadSprite("icon_sound_on");
  setting.soundOff = LoadSprite("icon_sound_off");
  setting.vibrateBtn = BuildSwitchRow("VibrateButton", "Vibration", dialog, 2);
  setting.vibrateOn = LoadSprite("icon_vibrate_on");
  setting.vibrateOff = LoadSprite("icon_vibrate_off");
  setting.rateBtn = BuildRateButton(dialog);
  setting.rateLink = kRateLink;
  setting.settingPanel = panel.gameObject();

  const engine::Ref<Setting> self(setting);
  setting.musicBtn->onClick.AddPersistent([self] { self->OnClickSetting(0); });
  setting.soundBtn->onClick.AddPersistent([self] { self->OnClickSetting(1); });
  setting.vibrateBtn->onClick.AddPersistent([self] { self->OnClickSetting(2); });
  panel.gameObject().SetActive(false);
}

// Over the panel, so that it can close the panel it opened.
void BuildSettingButton(RectTransform& parent, Setting& setting) {
  RectTransform& rect = RectOf(GameObject::Create<RectTransform>("SettingButton", &parent));
  rect.Place({1.0f, 1.0f}, {1.0f, 1.0f}, {-110.0f, -110.0f}, {140.0f, 140.0f});
  AddImage(rect, LoadSprite("circle"), Color::White().WithAlpha(0.18f));
  Button& button = rect.gameObject().AddComponent<Button>();
  rect.gameObject().AddComponent<BaseButton>();
  MakeDecoration("Icon", rect, LoadSprite("icon_settings"), {0.0f, 0.0f}, {92.0f, 92.0f});
  const engine::Ref<Setting> self(setting);
  button.onClick.AddPersistent([self] { self->OnClickSettingBtn(); });
  setting.settingBtn = button;
}

// The panel's component sits on an object that is always active, so that the icons are set
// and the rate link wired when the scene starts, not when the panel first opens.
void BuildSettings(RectTransform& safeArea) {
  RectTransform& root = MakeStretched("Setting", safeArea);
  auto& setting = root.gameObject().AddComponent<Setting>();
  setting.musicVolumeDefault = 1.0f;
  setting.musicVolumeInHome = 0.6f;
  BuildSettingPanel(root, setting);
  BuildSettingButton(root, setting);
}

// --- loading screen -------------------------------------------------------------------------

// The letters of a small wheel, the game's emblem.
void BuildEmblem(RectTransform& screen) {
  RectTransform& emblem = MakeRect("Emblem", screen, {0.0f, 300.0f}, {520.0f, 520.0f});
  AddImage(emblem, LoadSprite("circle"), Color::White().WithAlpha(0.12f)).raycastTarget = false;
  const std::vector<std::pair<std::string, Vector2>> letters = {
      {"W", {0.0f, 165.0f}}, {"O", {165.0f, 0.0f}}, {"R", {0.0f, -165.0f}}, {"D", {-165.0f, 0.0f}}};
  for (const auto& [letter, position] : letters) {
    Image& tile =
        MakeDecoration("Letter" + letter, emblem, LoadSprite("circle"), position, {150.0f, 150.0f});
    MakeLabel("Text", tile.transform(), letter, {0.0f, 0.0f}, {150.0f, 150.0f}, 88.0f, kLetterInk,
              Alignment::MiddleCenter, true)
        .raycastTarget = false;
  }
}

// Covers everything while the bar fills, and takes the clicks meant for what lies beneath.
void BuildLoadingScreen(RectTransform& canvas) {
  RectTransform& screen = MakeStretched("LoadingPopup", canvas);
  AddImage(screen, LoadSprite("background"));
  auto& loading = screen.gameObject().AddComponent<LoadingPopup>();
  loading.duration = 1.5f;

  BuildEmblem(screen);
  MakeLabel("LoadingTitle", screen, "Word Wheel", {0.0f, -120.0f}, {1000.0f, 160.0f}, 120.0f,
            Color::White(), Alignment::MiddleCenter, true)
      .raycastTarget = false;
  MakeDecoration("BarFrame", screen, LoadSprite("bar_frame"), {0.0f, -420.0f}, {680.0f, 64.0f});
  Image& bar = MakeDecoration("ProgressBar", screen, LoadSprite("bar_fill"), {0.0f, -420.0f},
                              {680.0f, 64.0f}, kGold);
  bar.type = Image::Type::Filled;
  bar.fillMethod = Image::FillMethod::Horizontal;
  bar.fillOrigin = 0;
  bar.fillAmount = 0.0f;
  loading.progressBar = bar;
  MakeLabel("LoadingText", screen, "Loading...", {0.0f, -520.0f}, {600.0f, 80.0f}, 44.0f,
            Color::White().WithAlpha(0.75f))
      .raycastTarget = false;
}

}  // namespace

void BuildMainScene() {
  engine::Camera& camera = BuildCamera();
  BuildStartUp();
  BuildLevelData();
  BuildSound();
  BuildSceneControl();

  BuildBackdrop(BuildCanvas("BackgroundCanvas", camera, sorting::kBackground));
  RectTransform& safeArea = BuildSafeArea(BuildCanvas("Canvas", camera, sorting::kGameUi));
  BuildHomeTitle(safeArea);
  BuildSettings(safeArea);
  BuildCanvas("PopupCanvas", camera, sorting::kPopups);
  BuildLoadingScreen(BuildCanvas("LoadingCanvas", camera, sorting::kLoading));
}
