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

// The canvases lie in the drawing order by their sorting orders; inside one, children are
// drawn after their parents and later siblings over earlier ones, so each builder adds what
// lies underneath first.
void BuildMainScene() {
  engine::Camera& camera = CameraBuilder::Build().camera;
  const SavedState saved = StartUpBuilder::Build().saved;
  ServicesBuilder::Build(saved);

  BackgroundBuilder::Build(
      CanvasBuilder::Build("BackgroundCanvas", camera, sorting::kBackground).root);

  engine::Transform& safeArea =
      SafeAreaBuilder::Build(CanvasBuilder::Build("Canvas", camera, sorting::kGameUi).root)
          .safeArea;
  HomeTitleBuilder::Build(safeArea);
  SettingPanelBuilder::Build(safeArea, saved);

  CanvasBuilder::Build("PopupCanvas", camera, sorting::kPopups);
  LoadingScreenBuilder::Build(
      CanvasBuilder::Build("LoadingCanvas", camera, sorting::kLoading).root);
}
