#pragma once

#include <string>
#include <vector>

#include "GamePlay/LevelData.h"
#include "GamePlay/LevelDataManager.h"
#include "GamePlay/WordElement.h"
#include "WordsLine.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"

class HintController;

// The word table of the board. For each level it builds one row of blank cells per hidden
// word under `contentParent`, scales the rows down when they do not fit between `topY` and
// `bottomY`, stacks them from the top (centred in the band when they fit), centres the longest
// row and lines every other row up with its first cell. It keeps the level's rows and the
// words found so far, and its win check asks for the win screen once every row is found.
//
// A content parent with a UI rectangle gets UI rows (a horizontal layout group sizes each);
// any other gets plain rows measured from their cells' renderers.
class WordsTable : public engine::Component {
 public:
  engine::Ref<LevelDataManager> levelDataManager;
  // The cell template, cloned once per letter.
  engine::Template<WordElement> wordElementPrefab;
  // The parent of the rows.
  engine::Ref<engine::Transform> contentParent;
  // The band the rows are fitted into, in the content parent's local units (on the UI path
  // measured from its top edge, up positive).
  float topY = 100.0f;
  float bottomY = -100.0f;
  // The gap between two rows, never scaled.
  float verticalSpacing = 10.0f;
  // The gap between two cells of a row.
  float letterSpacing = 0.0f;
  // The lowest scale the vertical fit may choose (0.05 to 1).
  float minScale = 0.3f;
  // The rows of the current level, in the level's word order.
  std::vector<engine::Ref<WordsLine>> lines;
  // The words found in the current level, in the order found.
  std::vector<std::string> correctWords;
  engine::Ref<HintController> hintController;

  WordsTable();

  // Builds the table for the 0-based level index; an index without a level leaves it empty.
  void BuildLevelWords(int levelToLoad);
  // Asks for the win screen when as many words are found as there are rows. Reached by a
  // delayed call of "CheckWin".
  void CheckWin();

  // The word check of a submitted word: every row that spells it, ignoring case, reveals its
  // cells a second later, and the first of them not found before counts: it is recorded,
  // its letters fly in and the win check follows. Posts the outcome as CheckWordCompleted;
  // true when the word was newly found.
  bool CheckAllLines(const std::string& formedWord);
  // Reveals the next hidden letter of the hinted row, the row of the first word not found;
  // the row's last letter records its word as found.
  void ShowNextChar();

 private:
  // One row during one build.
  struct WordContainer {
    engine::Ref<engine::GameObject> Go;
    engine::Ref<engine::Transform> Trans;
    engine::Ref<engine::RectTransform> Rect;
    std::vector<engine::Ref<engine::Transform>> LetterTransforms;
    float Width = 0.0f;
    float Height = 0.0f;
    float InitialLocalY = 0.0f;
    float ScaledWidth = 0.0f;
    float ScaledHeight = 0.0f;
  };
  using Containers = std::vector<WordContainer>;

  // The row a hint works on: the first, in table order, whose word is not found, passing
  // over rows without a word while any other is left, as the hint's definition does.
  [[nodiscard]] WordsLine* HintLine() const;
  // Records a row that hints completed, runs the win check soon after and closes the box.
  engine::Routine DelayToAddWord(engine::Ref<WordsLine> hintLine);
  // Starts DelayToAddWord on this table: what a row's last hint calls back.
  void StartDelayToAddWord(engine::Ref<WordsLine> hintLine);

  void ClearExistingChildren();
  Containers CreateContainers(const LevelData& level, bool isUI);
  void CreateUIWord(const std::string& word, engine::GameObject& wordGo, WordContainer& container,
                    WordsLine& wordsLine);
  void CreateNonUIWord(const std::string& word, engine::GameObject& wordGo,
                       WordContainer& container, WordsLine& wordsLine);
  // A clone of the cell template under the row, or nullptr when the clone has no cell.
  WordElement* CloneCell(engine::Transform& row, int index, char16_t letter);
  [[nodiscard]] float ComputeRequiredScale(const Containers& containers, float available) const;
  static void ApplyScaleAndComputeSizes(Containers& containers, float scale);
  [[nodiscard]] float ChooseStartY(float available, float neededScaled) const;
  void AssignVerticalPositions(Containers& containers, float startY, bool isUI) const;
  void AlignReferenceWord(Containers& containers, const engine::RectTransform* contentRect,
                          bool isUI) const;
  // Sum of the heights (scaled or not) plus the gaps between the rows.
  [[nodiscard]] float StackHeight(const Containers& containers, bool scaled) const;

  // Size probes of a cell: its rectangle's size, else its renderer's world box, never 0.
  static float GetWidthFromTransform(const engine::Transform* t);
  static float GetHeightFromTransform(const engine::Transform* t);
  static float GetPivotX(const engine::Transform* t);
  static float GetPivotY(const engine::Transform* t);
  static float SizeFromTransform(const engine::Transform* t, int axis);
};
