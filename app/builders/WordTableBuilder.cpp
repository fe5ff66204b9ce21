/*
 * Creates the rectangle that holds the word table and tells the table which levels to read, which
 * cell to copy and which vertical band to fill. The same rectangle carries the component and
 * serves as the parent of its content.
 */
#include "builders/WordTableBuilder.h"

#include "WordsTable.h"
#include "builders/CellBuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiKit.h"

using engine::UiPlace;

namespace {

// Below the coin and level labels, down to the strip of connected letters.
constexpr float kTop = -250.0f;
constexpr float kHeight = 780.0f;
constexpr float kWidth = 1000.0f;

}  // namespace

WordTableBuilder::Parts WordTableBuilder::Build(engine::Transform& safeArea,
                                                LevelDataManager& levels) {
  engine::RectTransform& content = engine::UiKit::MakeRect(safeArea, "WordsTable",
                                                           {.anchors = UiPlace::Anchors::Top(),
                                                            .pivot = {0.5f, 1.0f},
                                                            .position = {0.0f, kTop},
                                                            .size = {kWidth, kHeight}});
  auto& table = content.gameObject().AddComponent<WordsTable>();
  table.levelDataManager = levels;
  table.wordElementPrefab = CellBuilder::Template();
  table.contentParent = content;
  // The pivot is at the top edge, so y runs from 0 there down to -780 at the bottom. Both limits
  // must follow the rectangle's size and pivot.
  table.topY = 0.0f;
  table.bottomY = -kHeight;
  table.verticalSpacing = 14.0f;
  table.letterSpacing = 12.0f;
  return {.table = table, .content = content};
}
