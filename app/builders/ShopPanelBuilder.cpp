/*
 * Builds the skin shop as one hidden root under the canvas, with a dimming image, a dialog and a
 * tile for each entry of skins::kSkins. The tiles go into the shop component in the order of that
 * table, and a tile's index alone decides its place in the grid. The dialog's close button hides
 * the root again; showing it is left to whoever receives the returned panel.
 */
#include "builders/ShopPanelBuilder.h"

#include <cstddef>

#include "SceneStyle.h"
#include "Skins.h"
#include "PopupBase.h"
#include "UI/ShopUI.h"
#include "UI/SkinShop.h"
#include "builders/DialogBuilder.h"
#include "builders/SkinTileBuilder.h"
#include "platform/core/BoundMethod.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiKit.h"

using engine::UiKit;
using engine::UiPlace;
using engine::Vector2;

namespace {

constexpr Vector2 kDialogSize{1000.0f, 1560.0f};
constexpr int kColumns = 3;
// Against tiles of 300 by 600 these steps leave gaps of 20 units across and 40 down.
constexpr float kColumnStep = 320.0f;
constexpr float kRowStep = 640.0f;
// The first row's middle, below the dialog's title band.
constexpr float kFirstRowY = 250.0f;

// Rows of three, the last row centred.
Vector2 TilePosition(std::size_t index) {
  const int count = static_cast<int>(skins::kSkins.size());
  const int row = static_cast<int>(index) / kColumns;
  const int column = static_cast<int>(index) % kColumns;
  // With 5 skins, row 1 holds min(3, 5 - 3) = 2 tiles, at x = -160 and 160; a full row stands at
  // -320, 0 and 320.
  const int inRow = std::min(kColumns, count - row * kColumns);
  const float x = (static_cast<float>(column) - static_cast<float>(inRow - 1) * 0.5f) * kColumnStep;
  return {x, kFirstRowY - kRowStep * static_cast<float>(row)};
}

}  // namespace

ShopPanelBuilder::Parts ShopPanelBuilder::Build(engine::Transform& canvas) {
  engine::RectTransform& root = UiKit::MakeRect(canvas, "ShopPanel", UiPlace::Fill());
  // Hidden before anything is added, so that nothing of it runs before the shop button.
  root.gameObject().SetActive(false);
  UiKit::MakeImage(root, "Dim", UiPlace::Fill(600.0f), {.color = style::kDim});
  const DialogBuilder::Parts dialog =
      DialogBuilder::Build(root, "Skins", kDialogSize, "ShopCloseButton");

  auto& shop = root.gameObject().AddComponent<SkinShop>();
  for (std::size_t i = 0; i < skins::kSkins.size(); ++i) {
    shop.lstSkinElements.push_back(
        SkinTileBuilder::Build(dialog.dialog, skins::kSkins[i], TilePosition(i)));
  }
  root.gameObject().AddComponent<ShopUI>();
  root.gameObject().AddComponent<PopupBase>();
  dialog.closeButton.onClick.AddPersistent(
      engine::Bind(root.gameObject(), &engine::GameObject::SetActive, false));

  return {.shop = shop, .panel = root.gameObject(), .closeButton = dialog.closeButton};
}
