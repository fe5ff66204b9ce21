/*
 * Builds what gameplay tests need without asset files for levels or prefabs: level JSON, a wired
 * board, and templates for wheel nodes and word cells. MakeBoard puts the level text into a
 * LevelDataManager and hands that one manager to the table, the wheel and the loader, so they work
 * from the same levels. The templates hold functions that assemble their objects in code, and they
 * share the sprite helpers at the end, which do load a picture from the test data.
 */
#include "support/BoardBuilder.h"

#include <memory>

#include "Data/StartUp.h"
#include "GamePlay/LevelDataManager.h"
#include "GamePlay/LevelLoader.h"
#include "GamePlay/PalletWordController.h"
#include "GamePlay/WordElement.h"
#include "Node.h"
#include "UI/UIController.h"
#include "WordsTable.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/storage/TextAsset.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

using engine::GameObject;
using engine::Sprite;

namespace {

// Escapes nothing, so the text must hold no quotes, backslashes or control characters if the
// result is to be valid JSON.
std::string Quoted(const std::string& text) {
  return "\"" + text + "\"";
}

// A hidden letter and a landing place under a cell.
WordElement& CompleteCell(GameObject& cell, bool ui) {
  // The ui flag selects the transform type of the two children and must match how the caller made
  // the cell: RectTransform for true, a plain Transform for false.
  auto& renderer = cell.AddComponent<engine::SpriteRenderer>();
  renderer.SetSprite(BoardBuilder::HiddenCell());
  auto& element = cell.AddComponent<WordElement>();
  GameObject& text = ui ? GameObject::Create<engine::RectTransform>("Text", &cell.transform())
                        : GameObject::Create("Text", &cell.transform());
  element.wordText = text.AddComponent<engine::Label>();
  // The letter starts inactive while its label is already linked to the element, so it can be
  // reached before it is shown.
  text.SetActive(false);
  GameObject& container =
      ui ? GameObject::Create<engine::RectTransform>("Container", &cell.transform())
         : GameObject::Create("Container", &cell.transform());
  element.containerText = container.transform();
  element.showedSprite = BoardBuilder::RevealedCell();
  return element;
}

}  // namespace

// Levels are numbered from 1 in list order. Letters A and B with the word AB give
// {"levels":[{"level":1,"letters":["A","B"],"words":[{"word":"AB","definition":"Clue of AB"}]}]};
// an empty list gives {"levels":[]}.
std::string BoardBuilder::LevelFile(const std::vector<Level>& levels) {
  std::string file = R"({"levels":[)";
  for (size_t n = 0; n < levels.size(); ++n) {
    // The comma goes before all entries but the first. One operand has to be a std::string, as two
    // character pointers cannot be added.
    file += (n > 0 ? "," : "") + std::string(R"({"level":)") + std::to_string(n + 1) +
            R"(,"letters":[)";
    for (size_t i = 0; i < levels[n].letters.size(); ++i) {
      file += (i > 0 ? "," : "") + Quoted(levels[n].letters[i]);
    }
    file += R"(],"words":[)";
    for (size_t i = 0; i < levels[n].words.size(); ++i) {
      const std::string& word = levels[n].words[i];
      file += (i > 0 ? "," : "") + std::string(R"({"word":)") + Quoted(word) + R"(,"definition":)" +
              Quoted("Clue of " + word) + "}";
    }
    file += "]}";
  }
  return file + "]}";
}

LevelDataManager& BoardBuilder::MakeLevelData(const std::string& levelFile) {
  // Lives until the function returns, so the component gets its jsonFile while the batch is still
  // open. Ending the batch earlier would lose that order.
  engine::Scene::Batch batch(engine::Engine::Current().ActiveScene());
  auto& levels = GameObject::Create("LevelDataManager").AddComponent<LevelDataManager>();
  levels.jsonFile = std::make_shared<const engine::TextAsset>("levels.json", levelFile);
  return levels;
}

BoardBuilder::Board BoardBuilder::MakeBoard(const std::string& levelFile) {
  GameObject::Create("StartUp").AddComponent<StartUp>();
  LevelDataManager& levels = MakeLevelData(levelFile);

  GameObject& content = GameObject::Create<engine::RectTransform>("WordsTable");
  // The unchecked cast is valid because the object was created with a RectTransform on the line
  // before.
  static_cast<engine::RectTransform&>(content.transform()).SetSizeDelta({1000.0f, 800.0f});
  auto& table = content.AddComponent<WordsTable>();
  table.levelDataManager = levels;
  // The table's own object also serves as the parent for its cells.
  table.contentParent = content.transform();
  table.wordElementPrefab = CellPrefab();
  table.topY = 0.0f;
  // Together with topY this covers the 800 units of height given to the content above; change them
  // together.
  table.bottomY = -800.0f;

  auto& wheel = GameObject::Create("Wheel").AddComponent<PalletWordController>();
  wheel.objectPrefab = NodePrefab();
  wheel.levelDataManager = levels;
  wheel.radius = 2.0f;

  auto& ui = GameObject::Create("UIController").AddComponent<UIController>();
  GameObject& win = GameObject::Create("WinScreen");
  // Starts hidden, so a test can tell from its active state whether it has been shown.
  win.SetActive(false);
  ui.winScreen = win;

  auto& loader = GameObject::Create("LevelLoader").AddComponent<LevelLoader>();
  loader.levelDataManager = levels;
  loader.wordsTable = table;
  loader.palletWordController = wheel;
  return {.levels = levels, .table = table, .wheel = wheel, .ui = ui, .loader = loader};
}

engine::Template<Node> BoardBuilder::NodePrefab() {
  // Captures nothing, so the template does not depend on anything that lives in this function.
  return engine::Template<Node>([]() -> Node& {
    GameObject& root = GameObject::Create("Node");
    auto& renderer = root.AddComponent<engine::SpriteRenderer>();
    renderer.SetSprite(NormalNode());
    root.AddComponent<engine::CircleCollider2D>();
    auto& node = root.AddComponent<Node>();
    node.NodeChar = u'?';
    node.normalSprite = NormalNode();
    node.selectedSprite = SelectedNode();
    // Differs from the highlight colour in its three colour channels, as the two sprites differ in
    // size, so a test can tell a selected node from a normal one.
    node.defaultColor = {20, 30, 40, 255};
    node.highlightColor = {255, 255, 255, 255};
    node.nodeText = GameObject::Create("Letter", &root.transform()).AddComponent<engine::Label>();
    return node;
  });
}

engine::Template<WordElement> BoardBuilder::CellPrefab(engine::Vector2 size) {
  // The size is captured by value because the function runs after CellPrefab has returned; a
  // reference to the parameter would dangle.
  return engine::Template<WordElement>([size]() -> WordElement& {
    GameObject& cell = GameObject::Create<engine::RectTransform>("Cell");
    static_cast<engine::RectTransform&>(cell.transform()).SetSizeDelta(size);
    return CompleteCell(cell, true);
  });
}

engine::Template<WordElement> BoardBuilder::PlainCellPrefab(float templateScale) {
  return engine::Template<WordElement>([templateScale]() -> WordElement& {
    GameObject& cell = GameObject::Create("Cell");
    // Scales all three axes alike, which lets a test start from a template whose scale is not 1.
    cell.transform().SetLocalScale({templateScale, templateScale, templateScale});
    return CompleteCell(cell, false);
  });
}

// One picture at four densities: the sprites only have to differ (the hidden cell's is 2 x 1
// world units).
Sprite BoardBuilder::HiddenCell() {
  return Sprite::Load(WORDWHEEL_TEST_DATA_DIR "/sprites/block_200x100.png", 100.0f);
}

Sprite BoardBuilder::RevealedCell() {
  // The second argument is pixels per world unit, so halving it doubles the sprite: 200 x 100
  // pixels at 50 give 4 x 2 units.
  return Sprite::Load(WORDWHEEL_TEST_DATA_DIR "/sprites/block_200x100.png", 50.0f);
}

Sprite BoardBuilder::NormalNode() {
  // 1 x 0.5 world units.
  return Sprite::Load(WORDWHEEL_TEST_DATA_DIR "/sprites/block_200x100.png", 200.0f);
}

Sprite BoardBuilder::SelectedNode() {
  // 0.5 x 0.25 world units, half the normal node's size in both directions.
  return Sprite::Load(WORDWHEEL_TEST_DATA_DIR "/sprites/block_200x100.png", 400.0f);
}
