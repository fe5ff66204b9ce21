/*
 * Creates the objects around the board and wires them by assigning the components' public fields.
 * The UI controller and the level loader come from separate calls, and neither call links one to
 * the other.
 */
#include "support/ScreensBuilder.h"

#include "GamePlay/LevelDataManager.h"
#include "GamePlay/LevelLoader.h"
#include "GamePlay/PalletWordController.h"
#include "UI/NotEnoughNotiController.h"
#include "UI/UIController.h"
#include "WordsTable.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

using engine::GameObject;

ScreensBuilder::Parts ScreensBuilder::MakeUIController(bool homeShown) {
  auto& ui = GameObject::Create("UIController").AddComponent<UIController>();
  GameObject& home = GameObject::Create("HomePanel");
  home.SetActive(homeShown);
  GameObject& win = GameObject::Create("WinScreen");
  win.SetActive(false);
  GameObject& noticeHolder = GameObject::Create("NotEnoughNotiController");
  GameObject& notice = GameObject::Create("NotEnoughNoti", &noticeHolder.transform());
  // The notice is a child of its controller's object, so it can be hidden while the controller's
  // own object stays active.
  notice.SetActive(false);
  auto& noticeController = noticeHolder.AddComponent<NotEnoughNotiController>();
  noticeController.NotEnoughNoti = notice;
  ui.homePanel = home;
  ui.winScreen = win;
  // This field takes the notice's controller, while the controller's field of the same name takes
  // the object to show.
  ui.NotEnoughNoti = noticeController;
  return {.ui = ui, .homePanel = home, .notice = notice};
}

LevelLoader& ScreensBuilder::MakeLevelLoader(const std::vector<BoardBuilder::Level>& levels) {
  LevelDataManager& data = BoardBuilder::MakeLevelData(BoardBuilder::LevelFile(levels));
  GameObject& content = GameObject::Create<engine::RectTransform>("WordsTable");
  // The cast is valid because the object was created with a RectTransform as its transform.
  static_cast<engine::RectTransform&>(content.transform()).SetSizeDelta({1000.0f, 400.0f});
  auto& table = GameObject::Create("Table").AddComponent<WordsTable>();
  table.levelDataManager = data;
  table.contentParent = content.transform();
  table.wordElementPrefab = BoardBuilder::CellPrefab();
  auto& wheel = GameObject::Create("Wheel").AddComponent<PalletWordController>();
  wheel.objectPrefab = BoardBuilder::NodePrefab();
  wheel.levelDataManager = data;
  auto& loader = GameObject::Create("LevelLoader").AddComponent<LevelLoader>();
  // Table, wheel and loader are given the same level data, so all three work from one list of
  // levels.
  loader.levelDataManager = data;
  loader.wordsTable = table;
  loader.palletWordController = wheel;
  return loader;
}
