#pragma once

#include "GamePlay/LevelDataManager.h"
#include "GamePlay/WordElement.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"
#include "platform/ui/RectTransform.h"

// A plain builder that lays out every word of one level side by side in a single row of
// word blocks, each a run of letter cells. It keeps no rows or found words and takes no part
// in play; a scene may bind BuildLevelWords to something, the game itself never calls it.
class WordTable : public engine::Component {
 public:
  // Where the level is looked up.
  engine::Ref<LevelDataManager> levelDataManager;
  // The letter cell, a WordElement on its root, cloned once per letter.
  engine::Template<WordElement> wordElementPrefab;
  // The parent of the word blocks.
  engine::Ref<engine::RectTransform> contentParent;
  // The gap between two word blocks.
  float wordSpacing = 10.0f;
  // The gap between two cells of a block.
  float letterSpacing = 0.0f;
  // Never read.
  int levelToLoadOnStart = 1;

  // Builds the row for the level numbered `levelToLoad` (from 1, as the file numbers them).
  void BuildLevelWords(int levelToLoad);
};
