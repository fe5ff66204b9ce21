/*
 * Wraps a recipe for one cell in a template: a sized root with a sprite renderer, and a
 * WordElement wired to the label and the landing place beneath it. The recipe captures nothing, so
 * it stays valid after Template returns.
 */
#include "builders/CellBuilder.h"

#include "GamePlay/WordElement.h"
#include "SceneKit.h"
#include "SceneStyle.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiKit.h"

using engine::GameObject;
using engine::UiKit;
using engine::UiPlace;

namespace {

constexpr float kCellSize = 128.0f;
// The cell pictures are drawn at half a pixel per canvas unit, like every UI picture.
constexpr float kCellPixelsPerUnit = 0.5f;

}  // namespace

engine::Template<WordElement> CellBuilder::Template() {
  return engine::Template<WordElement>([]() -> WordElement& {
    // The table's size probes read a cell's rectangle before its renderer, so this size sets the
    // spacing of the cells.
    GameObject& cell = GameObject::Create<engine::RectTransform>("Cell");
    static_cast<engine::RectTransform&>(cell.transform()).SetSizeDelta({kCellSize, kCellSize});
    cell.AddComponent<engine::SpriteRenderer>().SetSprite(
        SceneKit::LoadSprite("cell", kCellPixelsPerUnit));

    auto& element = cell.AddComponent<WordElement>();
    // Same pixels per unit as the blank picture, so that a swap keeps the scale: 64 pixels cover
    // 128 units.
    element.showedSprite = SceneKit::LoadSprite("cell_revealed", kCellPixelsPerUnit);
    element.wordText = UiKit::MakeLabel(cell.transform(), "Text", UiPlace::Fill(),
                                        {.text = "A",
                                         .fontSize = style::kCellLetterFont,
                                         .color = style::kLetterInk,
                                         .alignment = engine::Alignment::MiddleCenter,
                                         .bold = true,
                                         .font = style::kDisplayFont,
                                         .raycastTarget = false});
    element.wordText->gameObject().SetActive(false);
    // Fills the cell just as the label does, so both share one centre.
    element.containerText = UiKit::MakeRect(cell.transform(), "Container", UiPlace::Fill());
    return element;
  });
}
