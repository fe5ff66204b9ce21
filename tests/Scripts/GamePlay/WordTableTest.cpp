/*
 * Builds word rows from a file of two levels and checks what comes out: names, order, positions
 * and the letter in a cell. The fixture wires a WordTable to level data, a cell prefab and a
 * content rectangle that already holds a child called Old. Tests call BuildLevelWords and read the
 * content's children at once, with no frame stepped between, so the clearing and the building must
 * both be complete when the call returns.
 */
#include "GamePlay/WordTable.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GamePlay/LevelDataManager.h"
#include "GamePlay/WordElement.h"
#include "platform/core/GameObject.h"
#include "platform/core/Text.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiKit.h"
#include "support/BoardBuilder.h"
#include "support/EngineFixture.h"
#include "support/TestCamera.h"

using engine::RectTransform;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class WordTableTest : public EngineFixture {
 protected:
  WordTableTest() {
    LoadTestScene([this] {
      TestCamera::Make();
      engine::Canvas& canvas = engine::UiKit::MakeCanvas("Canvas");
      content = &engine::UiKit::MakeRect(canvas.transform(), "Row", {.size = {1000, 200}});
      // Gives the content something to lose: a build must remove it, while a refused build must
      // leave it in place.
      engine::UiKit::MakeRect(*content, "Old", {.size = {10, 10}});
      levels = &BoardBuilder::MakeLevelData(BoardBuilder::LevelFile(
          {{{"D", "O"}, {"DO"}}, {{"C", "A", "T", "D", "O", "G", "S"}, {"CAT", "DOGS", "BOOK"}}}));
      row = &engine::GameObject::Create("WordTable").AddComponent<WordTable>();
      row->levelDataManager = *levels;
      row->contentParent = *content;
      row->wordElementPrefab = BoardBuilder::CellPrefab({100, 120});
    });
  }

  // The cast is unchecked, so index must be that of a child whose transform is a RectTransform.
  [[nodiscard]] RectTransform& Block(int index) const {
    return static_cast<RectTransform&>(content->GetChild(index));
  }

  [[nodiscard]] static std::vector<std::string> Names(const engine::Transform& parent) {
    std::vector<std::string> names;
    for (int i = 0; i < parent.childCount(); ++i) {
      names.push_back(parent.GetChild(i).gameObject().name());
    }
    return names;
  }

  // Borrowed from the loaded scene, which owns the objects; the fixture must not delete them.
  RectTransform* content = nullptr;
  LevelDataManager* levels = nullptr;
  WordTable* row = nullptr;
};

TEST_F(WordTableTest, LaysTheLevelsWordsOutSideBySideFromTheLeftEdge) {
  row->BuildLevelWords(2);
  EXPECT_THAT(Names(*content), ElementsAre("Word_CAT", "Word_DOGS", "Word_BOOK"));
  EXPECT_THAT(Names(Block(0)), ElementsAre("Letter_C", "Letter_A", "Letter_T"));
  EXPECT_THAT(Names(Block(2)), ElementsAre("Letter_B", "Letter_O", "Letter_O", "Letter_K"));
  EXPECT_EQ(content->pivot(), (engine::Vector2{0.0f, 0.5f}));
  EXPECT_EQ(Block(0).anchoredPosition(), (engine::Vector2{0.0f, 0.0f}));
  // Cells are 100 wide and blocks stand 10 apart: CAT takes 3 * 100 = 300, DOGS starts at 300 + 10
  // = 310 and, being 400 wide, puts BOOK at 310 + 400 + 10 = 720.
  EXPECT_EQ(Block(0).rect().width, 300.0f);
  EXPECT_EQ(Block(1).anchoredPosition(), (engine::Vector2{310.0f, 0.0f}));
  EXPECT_EQ(Block(2).anchoredPosition(), (engine::Vector2{720.0f, 0.0f}));
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Block(i).pivot(), (engine::Vector2{0.0f, 0.5f}));
    EXPECT_EQ(Block(i).anchorMin(), (engine::Vector2{0.0f, 0.5f}));
    EXPECT_EQ(Block(i).anchorMax(), (engine::Vector2{0.0f, 0.5f}));
  }
  // Block 1 is DOGS, so its child 3 is the last letter, S.
  auto* cell = Block(1).GetChild(3).gameObject().GetComponent<WordElement>();
  EXPECT_EQ(cell->wordText->text, "S");
  EXPECT_FALSE(cell->wordText->gameObject().activeSelf()) << "set, still hidden";
}

TEST_F(WordTableTest, TakesTheNumberAsTheLevelsOwnAndReplacesAnEarlierBuild) {
  row->BuildLevelWords(2);
  // Level numbers count from 1: number 2 gave the three words of the second entry, number 1 gives
  // the single DO of the first.
  row->BuildLevelWords(1);
  EXPECT_THAT(Names(*content), ElementsAre("Word_DO"));
}

TEST_F(WordTableTest, AMissingReferenceIsReportedAndLeavesTheContentAlone) {
  row->levelDataManager = nullptr;
  row->BuildLevelWords(1);
  EXPECT_TRUE(log.Contains("WordTable: missing references"));
  EXPECT_EQ(log.Texts(engine::LogLevel::Error).size(), 1u);
  EXPECT_THAT(Names(*content), ElementsAre("Old"));
}

TEST_F(WordTableTest, AnUnknownLevelIsReportedAfterTheContentWasEmptied) {
  // The file holds two levels. Old is gone as well, because the content is cleared before the
  // level is looked up.
  row->BuildLevelWords(7);
  EXPECT_THAT(log.Texts(engine::LogLevel::Warning), ElementsAre("WordTable: level 7 not found"));
  EXPECT_THAT(Names(*content), IsEmpty());
}

}  // namespace
