/*
 * Builds one row object for each word of a level, fits the stack of rows between topY and bottomY,
 * and then keeps track of the words found. The build has a fixed order: rows are created and
 * measured, one scale is chosen and applied, heights are assigned, and only then are rows aligned
 * sideways, since that reads positions back from the transforms. A formed word or a fully hinted
 * row adds to correctWords, and a delayed CheckWin compares that list with the rows.
 */
#include "WordsTable.h"

#include <algorithm>
#include <cmath>

#include "Common/EventDispatcher.h"
#include "Common/SoundController.h"
#include "Common/VibrateController.h"
#include "GamePlay/HintController.h"
#include "UI/UIController.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Text.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Alignment.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutRebuilder.h"

using engine::GameObject;
using engine::RectTransform;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kCheckWinAfterWord = 0.5f;
constexpr float kCheckWinAfterHints = 0.2f;
constexpr float kCloseHintAfterHints = 0.5f;
constexpr float kAnswerVibrationSeconds = 0.2f;
constexpr int kAnswerVibrationAmplitude = 200;

bool Contains(const std::vector<std::string>& words, const std::string& word) {
  return std::find(words.begin(), words.end(), word) != words.end();
}

}  // namespace

WordsTable::WordsTable() {
  // CheckAllLines and DelayToAddWord pass this same name to Invoke, so all three must match.
  Publish("CheckWin", &WordsTable::CheckWin);
}

void WordsTable::BuildLevelWords(int levelToLoad) {
  // Both lists are emptied together, because CheckWin compares their sizes and words of the former
  // level would count towards this one.
  lines.clear();
  correctWords.clear();
  ClearExistingChildren();
  // Levels count from 0 here and from 1 in the lookup: 0 asks for level 1.
  const LevelData* level = levelDataManager->GetLevelData(levelToLoad + 1);
  if (level == nullptr) {
    return;
  }
  // The kind of contentParent decides the mode for the whole table: a RectTransform gives laid-out
  // rows with anchored positions, anything else gives rows placed by local position.
  const auto* contentRect = dynamic_cast<const RectTransform*>(&contentParent.Require());
  const bool isUI = contentRect != nullptr;
  Containers rows = CreateContainers(*level, isUI);
  // Must come before the measuring, as StackHeight takes size() - 1, which wraps to a huge number
  // for no rows.
  if (rows.empty()) {
    engine::Log::Info("No words to create");
    return;
  }
  const float available = topY - bottomY;
  const float scale = ComputeRequiredScale(rows, available);
  ApplyScaleAndComputeSizes(rows, scale);
  const float neededScaled = StackHeight(rows, true);
  const float startY = ChooseStartY(available, neededScaled);
  AssignVerticalPositions(rows, startY, isUI);
  AlignReferenceWord(rows, contentRect, isUI);
}

void WordsTable::CheckWin() {
  // Only the counts are compared, not the words: with 5 rows the fifth entry wins.
  if (correctWords.size() == lines.size()) {
    engine::Ref<UIController> ui = UIController::Instance();
    ui->ActiveWinScreen(true);
  }
}

// At once and from the last child to the first; the letters flown into the cells go with them.
void WordsTable::ClearExistingChildren() {
  Transform& parent = contentParent.Require();
  // A destroyed child leaves the parent at once and shifts those after it, so a forward walk would
  // skip children.
  for (int i = parent.childCount() - 1; i >= 0; --i) {
    engine::Object::DestroyImmediate(parent.GetChild(i).gameObject());
  }
}

WordsTable::Containers WordsTable::CreateContainers(const LevelData& level, bool isUI) {
  Containers containers;
  for (const WordData& entry : level.words) {
    const std::string& word = entry.word;
    // A UI row is made with its rectangle: the engine gives an object its kind of transform
    // when the object is made.
    GameObject& wordGo = isUI ? GameObject::Create<RectTransform>("Word_" + word)
                              : GameObject::Create("Word_" + word);
    WordContainer container;
    container.Go = wordGo;
    container.Trans = wordGo.transform();
    auto& wordsLine = wordGo.AddComponent<WordsLine>();
    wordsLine.word = word;
    lines.emplace_back(wordsLine);
    if (isUI) {
      CreateUIWord(word, wordGo, container, wordsLine);
    } else {
      CreateNonUIWord(word, wordGo, container, wordsLine);
    }
    containers.push_back(std::move(container));
  }
  return containers;
}

void WordsTable::CreateUIWord(const std::string& word, GameObject& wordGo, WordContainer& container,
                              WordsLine& wordsLine) {
  auto& rect = static_cast<RectTransform&>(wordGo.transform());
  rect.SetParent(&contentParent.Require(), false);
  // The row hangs from the content's top-left corner by its own top-left corner.
  rect.SetPivot({0.0f, 1.0f});
  rect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
  rect.SetAnchoredPosition({0.0f, 0.0f});

  // The layout group sets the cells side by side and the fitter sizes the row to them, so no x is
  // worked out here as it is in CreateNonUIWord.
  auto& layout = wordGo.AddComponent<engine::HorizontalLayoutGroup>();
  layout.childForceExpandWidth = false;
  layout.childForceExpandHeight = false;
  layout.spacing = letterSpacing;
  layout.childAlignment = engine::Alignment::MiddleLeft;
  auto& fitter = wordGo.AddComponent<engine::ContentSizeFitter>();
  fitter.horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
  fitter.verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;

  int made = 0;
  // One cell for each UTF-16 unit, not for each byte of the word: "é" takes two bytes in UTF-8 but
  // gets one cell.
  for (char16_t letter : engine::Text::ToUtf16(word)) {
    WordElement* cell = CloneCell(rect, made, letter);
    // Without a cell template the row still stands in `lines`, with no cells.
    if (cell == nullptr) {
      continue;
    }
    wordsLine.AddElement(cell);
    cell->gameObject().SetActive(true);
    container.LetterTransforms.emplace_back(cell->transform());
    ++made;
  }

  // The row's size must be final before the table measures it.
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
  container.Width = std::fabs(rect.rect().width);
  container.Height = std::fabs(rect.rect().height);
  container.Trans = rect;
  container.Rect = rect;
}

void WordsTable::CreateNonUIWord(const std::string& word, GameObject& wordGo,
                                 WordContainer& container, WordsLine& wordsLine) {
  Transform& row = wordGo.transform();
  row.SetParent(&contentParent.Require(), false);
  row.SetLocalPosition({0.0f, 0.0f, 0.0f});
  row.SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
  row.SetLocalScale(Vector3::One());

  // The left edge of the next cell. Three cells of width 1 with a spacing of 0.2 and a pivot of
  // 0.5 land at 0.5, 1.7 and 2.9; x ends at 3.6 and the row's width is 3.4.
  float x = 0.0f;
  float tallest = 0.0f;
  const std::u16string letters = engine::Text::ToUtf16(word);
  for (size_t i = 0; i < letters.size(); ++i) {
    WordElement* cell = CloneCell(row, static_cast<int>(i), letters[i]);
    if (cell == nullptr) {
      continue;
    }
    cell->gameObject().SetActive(true);
    wordsLine.AddElement(cell);
    Transform& cellTransform = cell->transform();
    // The width is measured at the template's scale, the height at the reset one.
    const float width = GetWidthFromTransform(&cellTransform);
    // A cell is placed by its pivot, so the part of its width left of the pivot is added to the
    // left edge.
    cellTransform.SetLocalPosition({x + width * GetPivotX(&cellTransform), 0.0f, 0.0f});
    cellTransform.SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    cellTransform.SetLocalScale(Vector3::One());
    tallest = std::fmax(tallest, GetHeightFromTransform(&cellTransform));
    container.LetterTransforms.emplace_back(cellTransform);
    x += width + letterSpacing;
  }
  // Takes off the gap added after the last cell. A row without cells would come out at minus
  // letterSpacing, hence the floor of 0.
  container.Width = std::fmax(x - letterSpacing, 0.0f);
  container.Height = tallest;
  container.Trans = row;
  container.Rect = nullptr;
}

WordElement* WordsTable::CloneCell(Transform& row, int index, char16_t letter) {
  // Null tells both row builders to skip the letter.
  if (!wordElementPrefab) {
    return nullptr;
  }
  WordElement& cell = Instantiate(wordElementPrefab, &row);
  cell.gameObject().SetName("Letter_" + std::to_string(index) + "_" +
                            engine::Text::ToUtf8(std::u16string(1, letter)));
  cell.SetLetter(letter);
  return &cell;
}

// Adds up the row heights and one gap between neighbours: three rows of 240 with a spacing of 40
// take 800. It needs at least one row.
float WordsTable::StackHeight(const Containers& containers, bool scaled) const {
  float height = 0.0f;
  for (const WordContainer& container : containers) {
    height += scaled ? container.ScaledHeight : container.Height;
  }
  return height + verticalSpacing * static_cast<float>(containers.size() - 1);
}

float WordsTable::ComputeRequiredScale(const Containers& containers, float available) const {
  const float needed = StackHeight(containers, false);
  // Rows are only ever shrunk; a short stack keeps its full size.
  if (needed <= available) {
    return 1.0f;
  }
  // The ratio is taken over heights and gaps together: 600 available and 800 needed give 0.75,
  // unless minScale is larger.
  const float ratio = available / needed;
  const float scale = ratio < minScale ? minScale : (ratio > 1.0f ? 1.0f : ratio);
  engine::Log::Info("Vertical fit requires scaling: needed=" + engine::Text::Of(needed) +
                    ", available=" + engine::Text::Of(available) +
                    ", chosen scale=" + engine::Text::Of(scale));
  return scale;
}

void WordsTable::ApplyScaleAndComputeSizes(Containers& containers, float scale) {
  for (WordContainer& container : containers) {
    // The cells are children of the row and shrink with it. Width and Height keep the full-size
    // measures, and the placing steps use the scaled ones.
    container.Trans->SetLocalScale({scale, scale, scale});
    container.ScaledWidth = container.Width * scale;
    container.ScaledHeight = container.Height * scale;
  }
}

// A stack that fits is centred in the band; one that does not starts at its top.
float WordsTable::ChooseStartY(float available, float neededScaled) const {
  // A scaled stack can still be too tall, because minScale limits the shrinking and the gaps do
  // not shrink: three rows of 240 at 0.75 with gaps of 40 take 620 of 600, so they start at topY.
  // If 400 of 600 is needed and topY is 300, the first row starts at 200.
  return topY - (neededScaled > available ? 0.0f : (available - neededScaled) * 0.5f);
}

// The gaps stay at full size whatever the scale.
void WordsTable::AssignVerticalPositions(Containers& containers, float startY, bool isUI) const {
  // Runs downwards, towards smaller values: from 200, a row 100 high and a gap of 20 put the next
  // row at 80.
  float y = startY;
  for (WordContainer& container : containers) {
    if (isUI && container.Rect) {
      container.Rect->SetAnchoredPosition({container.Rect->anchoredPosition().x, y});
    } else {
      const Vector3 position = container.Trans->localPosition();
      container.Trans->SetLocalPosition({position.x, y, position.z});
    }
    // Kept for AlignReferenceWord, which sets x and y of the longest row together.
    container.InitialLocalY = y;
    y -= container.ScaledHeight + verticalSpacing;
  }
}

// Centres the row with the most cells (the first of equals) and gives every other row's first
// cell the same x as its first cell: a left-aligned block centred on the longest word.
void WordsTable::AlignReferenceWord(Containers& containers, const RectTransform* contentRect,
                                    bool isUI) const {
  WordContainer* reference = nullptr;
  for (WordContainer& container : containers) {
    if (reference == nullptr ||
        container.LetterTransforms.size() > reference->LetterTransforms.size()) {
      reference = &container;
    }
  }
  if (reference == nullptr || reference->LetterTransforms.empty()) {
    engine::Log::Warning("Reference word not found or has no elements");
    return;
  }
  if (isUI) {
    if (reference->Rect) {
      // The row hangs by its left edge from the content's left edge, so half the spare width
      // centres it: a row of 600 in a content of 1000 goes to x 200.
      reference->Rect->SetAnchoredPosition(
          {(std::fabs(contentRect->rect().width) - reference->ScaledWidth) * 0.5f,
           reference->InitialLocalY});
    }
  } else {
    const Vector3 position = reference->Trans->localPosition();
    // Here x counts from the parent's origin and the cells run right from the row's own origin, so
    // moving back by half the width centres the row: a width of 3.4 goes to -1.7.
    reference->Trans->SetLocalPosition(
        {-0.5f * reference->ScaledWidth, reference->InitialLocalY, position.z});
  }

  const engine::Ref<Transform>& referenceFirst = reference->LetterTransforms.front();
  if (!referenceFirst) {
    engine::Log::Warning("Reference first element not found");
    return;
  }
  const Transform& parent = contentParent.Require();
  // Read after the reference row has moved, otherwise the others would line up with its old place.
  // Both sides of the comparison are in the parent's space, the space in which the rows are
  // shifted.
  const float refX = parent.InverseTransformPoint(referenceFirst->position()).x;
  for (WordContainer& container : containers) {
    if (&container == reference || container.LetterTransforms.empty() ||
        !container.LetterTransforms.front()) {
      continue;
    }
    const Vector3 first = container.LetterTransforms.front()->position();
    // With the reference cell at 220 and this row's first cell at 20 the whole row moves 200 to
    // the right; its y stays.
    const float dx = refX - parent.InverseTransformPoint(first).x;
    if (isUI && container.Rect) {
      container.Rect->SetAnchoredPosition(container.Rect->anchoredPosition() + Vector2{dx, 0.0f});
    } else {
      container.Trans->SetLocalPosition(container.Trans->localPosition() + Vector3{dx, 0.0f, 0.0f});
    }
  }
}

// Measures the width for axis 0 and the height for any other. A rectangle of size 0 falls back on
// its sizeDelta, and a plain transform uses a renderer found on it or below it. Where nothing can
// be measured, or the measure is 0, the answer is 1, so a cell always takes up some room.
float WordsTable::SizeFromTransform(const Transform* t, int axis) {
  if (t == nullptr) {
    return 1.0f;
  }
  if (const auto* rect = dynamic_cast<const RectTransform*>(t)) {
    const float size = axis == 0 ? rect->rect().width : rect->rect().height;
    const float measured = size == 0.0f
                               ? std::fabs(axis == 0 ? rect->sizeDelta().x : rect->sizeDelta().y)
                               : std::fabs(size);
    return measured == 0.0f ? 1.0f : measured;
  }
  const auto* renderer = t->gameObject().GetComponentInChildren<engine::Renderer>();
  if (renderer == nullptr) {
    return 1.0f;
  }
  const engine::Rect bounds = renderer->bounds();
  const float size = axis == 0 ? bounds.width : bounds.height;
  return size == 0.0f ? 1.0f : size;
}

float WordsTable::GetWidthFromTransform(const Transform* t) {
  return SizeFromTransform(t, 0);
}

float WordsTable::GetHeightFromTransform(const Transform* t) {
  return SizeFromTransform(t, 1);
}

float WordsTable::GetPivotX(const Transform* t) {
  const auto* rect = dynamic_cast<const RectTransform*>(t);
  // A plain transform is taken to have its origin in the middle of its width.
  return rect != nullptr ? rect->pivot().x : 0.5f;
}

float WordsTable::GetPivotY(const Transform* t) {
  const auto* rect = dynamic_cast<const RectTransform*>(t);
  return rect != nullptr ? rect->pivot().y : 1.0f;
}

bool WordsTable::CheckAllLines(const std::string& formedWord) {
  // Returns before the vibration and the CheckWordCompleted event, so an empty word causes
  // neither. It also keeps an empty word from matching a row that has none.
  if (formedWord.empty()) {
    return false;
  }
  bool found = false;
  // A copy: the listeners of the posts below may rebuild the table.
  const std::vector<engine::Ref<WordsLine>> rows = lines;
  for (const engine::Ref<WordsLine>& line : rows) {
    // The row is asked before the list, so a word found earlier starts its cells' reveal again,
    // yet it adds no entry and leaves `found` false.
    if (!line || !line->CheckWordInLine(formedWord) || Contains(correctWords, formedWord)) {
      continue;
    }
    correctWords.push_back(formedWord);
    hintController->CheckHintCompleted(formedWord);
    engine::Ref<SoundController>(SoundController::Instance())
        ->PlaySound(SoundType::Found_Word, false);
    EventDispatcher::PostEvent(EventID::MoveWordToTable, line->GetContainers());
    // The check sees the lists as they stand when the delay ends, not as they are now.
    Invoke("CheckWin", kCheckWinAfterWord);
    found = true;
  }
  // Vibrates for right and wrong words alike; the flag in the event below tells them apart.
  engine::Ref<VibrateController>(VibrateController::Instance())
      ->VibrateForSeconds(kAnswerVibrationSeconds, kAnswerVibrationAmplitude);
  EventDispatcher::PostEvent(EventID::CheckWordCompleted, found);
  return found;
}

void WordsTable::ShowNextChar() {
  WordsLine* hintLine = HintLine();
  if (hintLine == nullptr) {
    return;
  }
  // The call is bound to this very row, so the word counted at the end is the one that was hinted,
  // whatever HintLine would pick by then. With no row left to hint, the method has already
  // returned.
  hintLine->ShowNextHint(
      engine::Bind(this, &WordsTable::StartDelayToAddWord, engine::Ref<WordsLine>(hintLine)));
}

void WordsTable::StartDelayToAddWord(engine::Ref<WordsLine> hintLine) {
  // The hint callback returns nothing, while DelayToAddWord returns a routine that must be
  // started, so this method stands between them.
  StartRoutine(DelayToAddWord(std::move(hintLine)));
}

// Picks the first row whose word is not yet in correctWords, and a row with an empty word only
// when no other is left. Such a row has no cells, so one hint finishes it at once and puts the
// empty word on the list, which CheckAllLines cannot do.
WordsLine* WordsTable::HintLine() const {
  WordsLine* wordless = nullptr;
  for (const engine::Ref<WordsLine>& line : lines) {
    if (!line || Contains(correctWords, line->word)) {
      continue;
    }
    if (!line->word.empty()) {
      return line.Get();
    }
    if (wordless == nullptr) {
      wordless = line.Get();
    }
  }
  return wordless;
}

// The row is passed by value, so the routine holds its own reference when it runs.
engine::Routine WordsTable::DelayToAddWord(engine::Ref<WordsLine> hintLine) {
  // The row may be gone, or its word already counted, since ShowNextHint calls back again for a
  // row whose cells are all revealed. Leaving here avoids a second entry and a second win check.
  if (!hintLine || Contains(correctWords, hintLine->word)) {
    co_return;
  }
  correctWords.push_back(hintLine->word);
  // Set before the wait, so both delays count from the same moment: the win check comes after 0.2
  // s and the hint is turned off after 0.5 s.
  Invoke("CheckWin", kCheckWinAfterHints);
  co_await engine::WaitForSeconds{kCloseHintAfterHints};
  hintController->TurnOffHint();
}
