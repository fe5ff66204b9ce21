#include "MainScene.h"

#include "SortingOrder.h"
#include "builders/BackgroundBuilder.h"
#include "builders/CameraBuilder.h"
#include "builders/CanvasBuilder.h"
#include "builders/CoinBarBuilder.h"
#include "builders/GameBarBuilder.h"
#include "builders/HintBoxBuilder.h"
#include "builders/HintButtonBuilder.h"
#include "builders/HomePanelBuilder.h"
#include "builders/LevelLoaderBuilder.h"
#include "builders/LineBuilder.h"
#include "builders/LoadingScreenBuilder.h"
#include "builders/NotEnoughNotiBuilder.h"
#include "builders/PausePopupBuilder.h"
#include "builders/SafeAreaBuilder.h"
#include "builders/ServicesBuilder.h"
#include "builders/SettingPanelBuilder.h"
#include "builders/ShopPanelBuilder.h"
#include "builders/StripBuilder.h"
#include "builders/StartUpBuilder.h"
#include "builders/UIControllerBuilder.h"
#include "builders/WheelBuilder.h"
#include "builders/WinScreenBuilder.h"
#include "builders/WordTableBuilder.h"
#include "platform/core/BoundMethod.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

// Each panel goes on the canvas of its layer (SortingOrder.h says how the layers lie), the
// board's world objects between the board's canvas and the game's UI. Within a canvas later
// siblings are drawn over earlier ones, so what lies underneath is built first.
void BuildMainScene() {
  LoadingScreenBuilder::ReadAhead();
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
  // The pause button, the level label, the strip and the hints lie under the home panel, which
  // covers them until Play; the coins, the shop and the settings stay over it.
  const GameBarBuilder::Parts gameBar = GameBarBuilder::Build(safeArea);
  const StripBuilder::Parts strip = StripBuilder::Build(safeArea);
  HintController& hints = HintBoxBuilder::Build(safeArea, table, services.levels).controller;
  HintButtonBuilder::Build(safeArea, hints);
  LineBuilder::Build(table, strip.strip, strip.holder);
  engine::GameObject& homePanel = HomePanelBuilder::Build(safeArea, loader).panel;
  const CoinBarBuilder::Parts coinBar = CoinBarBuilder::Build(safeArea);
  SettingPanelBuilder::Build(safeArea, saved);

  // Over the game's UI and under the loading screen; the notice over every popup.
  engine::Transform& popups = CanvasBuilder::Build("PopupCanvas", camera, sorting::kPopups).root;
  engine::GameObject& winScreen = WinScreenBuilder::Build(popups, loader, coinBar.coinIcon).screen;
  engine::GameObject& pause = PausePopupBuilder::Build(popups).object;
  engine::GameObject& shop = ShopPanelBuilder::Build(popups).panel;
  NotEnoughNotiController& notice = NotEnoughNotiBuilder::Build(popups).controller;
  UIControllerBuilder::Build(winScreen, notice, homePanel);

  gameBar.pauseButton.onClick.AddPersistent(
      engine::Bind(pause, &engine::GameObject::SetActive, true));
  coinBar.shopButton.onClick.AddPersistent(
      engine::Bind(shop, &engine::GameObject::SetActive, true));

  engine::Transform& loading =
      CanvasBuilder::Build("LoadingCanvas", camera, sorting::kLoading).root;
  LoadingScreenBuilder::Build(loading);
}
