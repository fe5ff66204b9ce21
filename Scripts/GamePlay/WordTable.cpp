/*
 * Builds the words of a level from left to right. Each block gets a layout group and a fitter, is
 * filled with cells and is then laid out at once, because its finished width decides where the
 * next block starts. Every build replaces the earlier content.
 */
#include "GamePlay/WordTable.h"

#include <string>

#include "GamePlay/WordElement.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutRebuilder.h"

namespace {

constexpr engine::Vector2 kMiddleLeft{0.0f, 0.5f};

void DestroyChildren(engine::Transform& parent) {
  // Runs from the last child down, since each immediate removal would shift the indices after it.
  for (int i = parent.childCount() - 1; i >= 0; --i) {
    engine::Object::DestroyImmediate(parent.GetChild(i).gameObject());
  }
}

}  // namespace

void WordTable::BuildLevelWords(int levelToLoad) {
  if (!levelDataManager || !contentParent || !wordElementPrefab) {
    engine::Log::Error("WordTable: missing references");
    return;
  }
  engine::RectTransform& content = *contentParent;
  // Cleared before the lookup, so an unknown level leaves the row empty rather than showing the
  // previous level.
  DestroyChildren(content);
  const LevelData* level = levelDataManager->GetLevelData(levelToLoad);
  if (level == nullptr) {
    engine::Log::Warning("WordTable: level " + engine::Text::Of(levelToLoad) + " not found");
    return;
  }
  content.SetPivot(kMiddleLeft);
  float x = 0.0f;
  for (const WordData& entry : level->words) {
    auto& block = static_cast<engine::RectTransform&>(
        engine::GameObject::Create<engine::RectTransform>("Word_" + entry.word).transform());
    block.SetParent(&content, false);
    block.SetPivot(kMiddleLeft);
    // Anchored to the left middle of the content, so x below counts from the content's left edge.
    block.SetAnchors(kMiddleLeft, kMiddleLeft);
    block.SetAnchoredPosition({x, 0.0f});

    auto& layout = block.gameObject().AddComponent<engine::HorizontalLayoutGroup>();
    layout.childForceExpandWidth = false;
    layout.childForceExpandHeight = false;
    layout.spacing = letterSpacing;
    layout.childAlignment = engine::Alignment::MiddleLeft;
    // Makes the block as large as its cells need; the width read after the rebuild depends on it.
    auto& fitter = block.gameObject().AddComponent<engine::ContentSizeFitter>();
    fitter.horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    fitter.verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;

    for (const char16_t letter : engine::Text::ToUtf16(entry.word)) {
      WordElement& cell = Instantiate(wordElementPrefab, &block);
      cell.gameObject().SetName("Letter_" + engine::Text::ToUtf8(std::u16string(1, letter)));
      cell.SetLetter(letter);
    }
    // Without this the width read next would not yet reflect the cells just added.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(block);
    // With widths 120 and 80 and a spacing of 10, the blocks start at 0 and 130, and a third would
    // start at 220.
    x += block.rect().width + wordSpacing;
  }
}
