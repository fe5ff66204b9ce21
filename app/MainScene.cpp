#include "MainScene.h"

#include "SortingOrder.h"
#include "builders/BackgroundBuilder.h"
#include "builders/CameraBuilder.h"
#include "builders/CanvasBuilder.h"
#include "builders/HomeTitleBuilder.h"
#include "builders/LoadingScreenBuilder.h"
#include "builders/SafeAreaBuilder.h"
#include "builders/ServicesBuilder.h"
#include "builders/SettingPanelBuilder.h"
#include "builders/StartUpBuilder.h"
#include "platform/ui/RectTransform.h"

// Each panel goes on the canvas of its layer (SortingOrder.h says how the layers lie). Within
// a canvas later siblings are drawn over earlier ones, so what lies underneath is built first.
void BuildMainScene() {
  engine::Camera& camera = CameraBuilder::Build().camera;
  const SavedState saved = StartUpBuilder::Build().saved;
  ServicesBuilder::Build(saved);

  engine::Transform& background =
      CanvasBuilder::Build("BackgroundCanvas", camera, sorting::kBackground).root;
  BackgroundBuilder::Build(background);

  engine::Transform& gameUi = CanvasBuilder::Build("Canvas", camera, sorting::kGameUi).root;
  engine::Transform& safeArea = SafeAreaBuilder::Build(gameUi).safeArea;
  HomeTitleBuilder::Build(safeArea);
  SettingPanelBuilder::Build(safeArea, saved);

  // The popups go here, over the game's UI and under the loading screen.
  CanvasBuilder::Build("PopupCanvas", camera, sorting::kPopups);

  engine::Transform& loading =
      CanvasBuilder::Build("LoadingCanvas", camera, sorting::kLoading).root;
  LoadingScreenBuilder::Build(loading);
}
