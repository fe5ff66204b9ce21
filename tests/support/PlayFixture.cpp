/*
 * Builds a playable one-level scene and drives it with injected pointer input. BuildBoard creates
 * the objects, wires them through their public fields and keeps raw pointers to them, so it has to
 * run before the helpers that use those pointers. The pointer helpers send one event and run one
 * frame each, so that the game sees every step separately. The query helpers read the outcome back
 * from the scene, the table and the captured log.
 */
#include "support/PlayFixture.h"

#include <cmath>
#include <numbers>

#include "Common/SoundController.h"
#include "Common/SoundElement.h"
#include "GamePlay/HintBox.h"
#include "GamePlay/HintController.h"
#include "GamePlay/LevelDataManager.h"
#include "GamePlay/TextConnected.h"
#include "LineController.h"
#include "Node.h"
#include "WordsLine.h"
#include "WordsTable.h"
#include "GamePlay/WordElement.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Text.h"
#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiKit.h"
#include "support/BoardBuilder.h"
#include "support/TestCamera.h"

using engine::GameObject;
using engine::Vector2;

namespace {

constexpr float kWheelRadius = 1.6f;
constexpr Vector2 kWheelCentre{0.0f, -2.5f};

// The nodes stand on a circle, the first at the top, going clockwise.
engine::Vector3 NodeWorldPoint(int index, int count) {
  // Starts at a quarter turn and takes off each node's share of a full one. With 4 letters, index
  // 1 gives pi * (0.5 - 0.5) = 0, the right-hand point (1.6, -2.5), and index 2 gives -pi / 2, the
  // bottom at (0, -4.1).
  const float angle = std::numbers::pi_v<float> *
                      (0.5f - 2.0f * static_cast<float>(index) / static_cast<float>(count));
  return {kWheelCentre.x + kWheelRadius * std::cos(angle),
          kWheelCentre.y + kWheelRadius * std::sin(angle), 0.0f};
}

}  // namespace

void PlayFixture::BuildBoard(const Board& board) {
  engine::Screen::SetSize(540, 960);
  // The board is captured by value, so the builder does not depend on the caller's copy staying
  // alive.
  LoadTestScene([this, board] {
    TestCamera::Make(5.0f);
    auto& sound = GameObject::Create("SoundController").AddComponent<SoundController>();
    sound.soundElements = {
        SoundElement(engine::AudioClip::Load(WORDWHEEL_ASSETS_DIR "/Sounds/found_word.wav"),
                     SoundType::Found_Word)};
    engine::Canvas& canvas = engine::UiKit::MakeCanvas("Canvas");
    engine::RectTransform& root = canvas.rectTransform();
    LevelDataManager& levels =
        BoardBuilder::MakeLevelData(BoardBuilder::LevelFile({{board.letters, board.words}}));
    engine::RectTransform& content =
        engine::UiKit::MakeRect(root, "Table", {.position = {0, 500}, .size = {900, 600}});
    table = &GameObject::Create("WordsTable").AddComponent<WordsTable>();
    table->levelDataManager = levels;
    table->wordElementPrefab = BoardBuilder::CellPrefab();
    table->contentParent = content;
    table->topY = 0.0f;
    table->bottomY = -600.0f;

    engine::RectTransform& boxRect =
        engine::UiKit::MakeRect(root, "HintBox", {.position = {0, 100}, .size = {900, 160}});
    box = &boxRect.gameObject().AddComponent<HintBox>();
    box->hintText = engine::UiKit::MakeLabel(boxRect, "HintText", {.size = {860, 140}}, {});
    boxRect.gameObject().SetActive(false);
    hints = &GameObject::Create("HintController").AddComponent<HintController>();
    hints->wordsTable = *table;
    hints->levelDataManager = table->levelDataManager;
    hints->hintBox = *box;
    table->hintController = *hints;

    engine::RectTransform& pill =
        engine::UiKit::MakeRect(root, "Strip", {.position = {0, -200}, .size = {600, 120}});
    stripHolder = &pill.gameObject();
    GameObject& stripObject =
        board.stripIsUi
            ? engine::UiKit::MakeRect(pill, "TextConnected", {.size = {600, 120}}).gameObject()
            : GameObject::Create("TextConnected", &pill);
    strip = &stripObject.AddComponent<TextConnected>();
    engine::RectTransform& letters =
        engine::UiKit::MakeRect(stripObject.transform(), "Letters", {.size = {600, 120}});
    letters.gameObject().AddComponent<engine::HorizontalLayoutGroup>().childAlignment =
        engine::Alignment::MiddleCenter;
    strip->containerTexts = letters;
    strip->textPrefab = engine::Template<engine::Label>([]() -> engine::Label& {
      return engine::UiKit::MakeLabel("Letter", {.size = {80, 100}},
                                      {.alignment = engine::Alignment::MiddleCenter});
    });
    stripHolder->SetActive(false);

    input = &GameObject::Create("LineController").AddComponent<LineController>();
    input->textConnected = *strip;
    input->textConnectedObj = *stripHolder;
    input->words = *table;

    // Building again would otherwise leave pointers to the former scene's nodes in the list.
    nodes.clear();
    const int count = static_cast<int>(board.letters.size());
    for (int i = 0; i < count; ++i) {
      Node& node = engine::Engine::Current().ActiveScene().Instantiate(
          BoardBuilder::NodePrefab(), NodeWorldPoint(i, count), nullptr);
      // Only the first UTF-16 unit is kept, and front() needs one to be there, so a board's
      // letters must not be empty strings.
      node.NodeChar = engine::Text::ToUtf16(board.letters[static_cast<size_t>(i)]).front();
      nodes.push_back(&node);
    }
  });
  // Relies on LoadTestScene having run the builder already, since table is set in there.
  table->BuildLevelWords(0);
  Frames(1);
}

Vector2 PlayFixture::NodePoint(int index) const {
  const engine::Vector3 world = nodes.at(static_cast<size_t>(index))->transform().position();
  const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint(world);
  return {screen.x, screen.y};
}

Vector2 PlayFixture::Beside() {
  // 2.6 units from the centre is 1 unit outside the circle of nodes. With 10 units over 960 pixels
  // a unit is 96 pixels, so the point lies about 250 pixels right of the middle, still within the
  // 270 to the screen's edge.
  const engine::Vector3 screen =
      engine::Camera::main()->WorldToScreenPoint({kWheelCentre.x + 2.6f, kWheelCentre.y, 0.0f});
  return {screen.x, screen.y};
}

void PlayFixture::Press(Vector2 screen) {
  // Remembered because Release sends its event at the last pointer position, which the caller does
  // not repeat.
  pointer_ = screen;
  engine::Input::InjectPress(screen);
  Frames(1);
}

void PlayFixture::Move(Vector2 screen) {
  pointer_ = screen;
  engine::Input::InjectMove(screen);
  Frames(1);
}

void PlayFixture::Release() {
  engine::Input::InjectRelease(pointer_);
  Frames(1);
}

void PlayFixture::Touch(Vector2 screen) {
  // Goes to the input system's queue directly, as the event has to name a touch as its source.
  // pointer_ is left alone, so a later Release still uses the last mouse point.
  engine().System<engine::Input>().Queue(
      {engine::PointerEvent::Kind::Press, engine::PointerEvent::Source::Touch, 0, screen});
  Frames(1);
}

void PlayFixture::Lift() {
  engine().System<engine::Input>().Queue(
      {engine::PointerEvent::Kind::Release, engine::PointerEvent::Source::Touch, 0, {}});
  Frames(1);
}

void PlayFixture::Spell(const std::vector<int>& path) {
  // The path needs at least one node; a single one gives a press and a release with no move
  // between.
  Press(NodePoint(path.front()));
  for (size_t i = 1; i < path.size(); ++i) {
    Move(NodePoint(path[i]));
  }
  Release();
}

int PlayFixture::LineCount() const {
  int count = 0;
  for (const auto& root : engine::Engine::Current().ActiveScene().roots()) {
    // A segment marked for destruction can still be among the roots, so the name alone is not
    // enough.
    if (root->name() == "Line" && !root->IsPendingDestroy()) {
      ++count;
    }
  }
  return count;
}

std::vector<std::string> PlayFixture::Submitted() const {
  std::vector<std::string> words;
  for (const std::string& text : log.Texts()) {
    // Depends on the game logging each answer behind this exact prefix: "last word: CAT" yields
    // "CAT".
    if (text.starts_with("last word: ")) {
      words.push_back(text.substr(std::string("last word: ").size()));
    }
  }
  return words;
}

bool PlayFixture::FoundSoundPlayed() {
  return SoundController::Instance()->activeSounds.contains(SoundType::Found_Word);
}

bool PlayFixture::Shows(int row, int cell) const {
  // at() throws for a row or cell outside the board, so a wrong index fails the test instead of
  // reading stray memory.
  const WordsLine& line = *table->lines.at(static_cast<size_t>(row));
  return line.elements.at(static_cast<size_t>(cell))->wordText->gameObject().activeSelf();
}
