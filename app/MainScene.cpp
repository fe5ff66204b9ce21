#include "MainScene.h"

#include "SortingOrder.h"
#include "builders/BackgroundBuilder.h"
#include "builders/CameraBuilder.h"
#include "builders/CanvasBuilder.h"
#include "builders/HomePanelBuilder.h"
#include "builders/LevelLoaderBuilder.h"
#include "builders/LoadingScreenBuilder.h"
#include "builders/NotEnoughNotiBuilder.h"
#include "builders/SafeAreaBuilder.h"
#include "builders/ServicesBuilder.h"
#include "builders/SettingPanelBuilder.h"
#include "builders/StartUpBuilder.h"
#include "builders/UIControllerBuilder.h"
#include "builders/WheelBuilder.h"
#include "builders/WinScreenBuilder.h"
#include "builders/WordTableBuilder.h"
#include "platform/ui/RectTransform.h"

// Each panel goes on the canvas of its layer (SortingOrder.h says how the layers lie), the
// board's world objects between the board's canvas and the game's UI. Within a canvas later
// siblings are drawn over earlier ones, so what lies underneath is built first.
void BuildMainScene() {
  engine::Camera& camera = CameraBuilder::Build().camera;
  const SavedState saved = StartUpBuilder::Build().saved;
  const ServicesBuilder::Parts services = ServicesBuilder::Build(saved);

  engine::Transform& background =
      CanvasBuilder::Build("BackgroundCanvas", camera, sorting::kBackground).root;
  BackgroundBuilder::Build(background);

  engine::Transform& boardCanvas =
      CanvasBuilder::Build("BoardCanvas", camera, sorting::kBoard).root;
  engine::Transform& board = SafeAreaBuilder::Build(boardCanvas).safeArea;
  WordsTable& table = WordTableBuilder::Build(board, services.levels).table;
  PalletWordController& wheel = WheelBuilder::Build(services.levels).wheel;
  LevelLoader& loader = LevelLoaderBuilder::Build(saved, services.levels, table, wheel).loader;

  engine::Transform& gameUi = CanvasBuilder::Build("Canvas", camera, sorting::kGameUi).root;
  engine::Transform& safeArea = SafeAreaBuilder::Build(gameUi).safeArea;
  engine::GameObject& homePanel = HomePanelBuilder::Build(safeArea, loader).panel;
  SettingPanelBuilder::Build(safeArea, saved);

  // Over the game's UI and under the loading screen.
  engine::Transform& popups = CanvasBuilder::Build("PopupCanvas", camera, sorting::kPopups).root;
  engine::GameObject& winScreen = WinScreenBuilder::Build(popups).screen;
  NotEnoughNotiController& notice = NotEnoughNotiBuilder::Build(popups).controller;
  UIControllerBuilder::Build(winScreen, notice, homePanel);

  engine::Transform& loading =
      CanvasBuilder::Build("LoadingCanvas", camera, sorting::kLoading).root;
  LoadingScreenBuilder::Build(loading);
}
