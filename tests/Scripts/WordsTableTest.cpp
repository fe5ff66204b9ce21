/*
 * Builds tables from level data made in memory and checks the rows and cells that BuildLevelWords
 * creates, where it places them and what CheckWin leads to. Build only prepares the scene; a test
 * then sets the band between topY and bottomY if it matters and calls BuildLevelWords itself.
 * Layout is covered on two paths, one with rectangle transforms and one with plain transforms,
 * whose cells are measured by their pictures. The win tests fill correctWords by hand and let
 * simulated time run, since the screen appears with a delay.
 */
#include "WordsTable.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UI/UIController.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "support/BoardBuilder.h"
#include "support/EngineFixture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Strings = std::vector<std::string>;

namespace {

using engine::GameObject;
using engine::RectTransform;

// A table over a 1000 x 400 content rectangle (or a plain parent) with cells of 100 x 120,
// and the scene's UI controller with its hidden win screen.
class WordsTableTest : public EngineFixture {
 protected:
  // With ui false both the content parent and the cell prefab are the plain kind, which leads to
  // the other layout path. No rows exist yet when this returns, so fields set on the returned
  // table still count for the first BuildLevelWords.
  WordsTable& Build(const std::vector<BoardBuilder::Level>& levels, bool ui = true) {
    LoadTestScene([&] {
      LevelDataManager& data = BoardBuilder::MakeLevelData(BoardBuilder::LevelFile(levels));
      GameObject& content =
          ui ? GameObject::Create<RectTransform>("WordsTable") : GameObject::Create("WordsTable");
      if (ui) {
        static_cast<RectTransform&>(content.transform()).SetSizeDelta({1000.0f, 400.0f});
      }
      table = &GameObject::Create("Table").AddComponent<WordsTable>();
      table->levelDataManager = data;
      table->contentParent = content.transform();
      table->wordElementPrefab = ui ? BoardBuilder::CellPrefab() : BoardBuilder::PlainCellPrefab();

      ui_ = &GameObject::Create("UIController").AddComponent<UIController>();
      GameObject& win = GameObject::Create("WinScreen");
      // Hidden from the start, so a win screen that shows later was raised during the test.
      win.SetActive(false);
      ui_->winScreen = win;
    });
    return *table;
  }

  [[nodiscard]] engine::Transform& Content() const { return table->contentParent.Require(); }

  // Read from the scene hierarchy and not from the table's lines, so rows left over from an
  // earlier build would be noticed.
  [[nodiscard]] Strings RowNames() const {
    Strings names;
    for (int i = 0; i < Content().childCount(); ++i) {
      names.push_back(Content().GetChild(i).gameObject().name());
    }
    return names;
  }

  [[nodiscard]] Strings CellNames(int row) const {
    Strings names;
    const engine::Transform& line = Content().GetChild(row);
    for (int i = 0; i < line.childCount(); ++i) {
      names.push_back(line.GetChild(i).gameObject().name());
    }
    return names;
  }

  // The cast holds only for a table built with ui true; rows on the plain path have to be read
  // through Content() instead.
  [[nodiscard]] RectTransform& Row(int row) const {
    return static_cast<RectTransform&>(Content().GetChild(row));
  }

  // The x of a row's first cell in the content's local space.
  [[nodiscard]] float FirstCellX(int row) const {
    // Taken through the world position, so rows can be compared even though each has its own
    // offset and scale.
    return Content().InverseTransformPoint(Content().GetChild(row).GetChild(0).position()).x;
  }

  [[nodiscard]] bool WinScreenShows() const { return ui_->winScreen->activeSelf(); }

  WordsTable* table = nullptr;
  UIController* ui_ = nullptr;
};

TEST_F(WordsTableTest, BuildsOneNamedRowPerWordWithOneHiddenCellPerLetter) {
  WordsTable& words = Build({{{"C", "A", "T", "D", "O", "G", "S"}, {"CAT", "DOGS"}}});
  // A leftover from an earlier level, put there to prove that building clears the record.
  words.correctWords = {"OLD"};

  words.BuildLevelWords(0);

  EXPECT_THAT(RowNames(), ElementsAre("Word_CAT", "Word_DOGS"));
  EXPECT_THAT(CellNames(0), ElementsAre("Letter_0_C", "Letter_1_A", "Letter_2_T"));
  EXPECT_THAT(CellNames(1), ElementsAre("Letter_0_D", "Letter_1_O", "Letter_2_G", "Letter_3_S"));
  ASSERT_EQ(words.lines.size(), 2u);
  EXPECT_EQ(words.lines[0]->word, "CAT");
  EXPECT_EQ(words.lines[1]->gameObject().name(), "Word_DOGS");
  ASSERT_EQ(words.lines[1]->elements.size(), 4u);
  const WordElement& s = *words.lines[1]->elements[3];
  EXPECT_EQ(s.gameObject().name(), "Letter_3_S");
  EXPECT_EQ(s.wordText->text, "S");
  // The letter is set in the label already, but the label's object stays inactive until the word
  // is found or hinted.
  EXPECT_FALSE(s.wordText->gameObject().activeSelf());
  EXPECT_THAT(words.correctWords, IsEmpty());
}

TEST_F(WordsTableTest, CentresTheLongestRowAndLinesTheOthersUpWithIt) {
  WordsTable& words = Build({{{"C", "A", "T", "D", "O", "G", "S"}, {"CAT", "DOGS", "GO"}}});
  words.topY = 0.0f;
  words.bottomY = -1000.0f;

  words.BuildLevelWords(0);

  // DOGS is the longest with four cells of 100, so 600 of the 1000 units are free and half of
  // that, 300, lies to its left.
  EXPECT_FLOAT_EQ(Row(1).anchoredPosition().x, (1000.0f - 400.0f) * 0.5f);
  EXPECT_FLOAT_EQ(FirstCellX(0), FirstCellX(1));
  EXPECT_FLOAT_EQ(FirstCellX(2), FirstCellX(1));
  // A shorter row keeps its own width, 3 x 100, and starts at the same x as the longest one
  // instead of being centred itself.
  EXPECT_FLOAT_EQ(Row(0).sizeDelta().x, 300.0f);
  // The first word is the top row; the stack of 3 x 120 + 2 x 10 is centred in the band.
  EXPECT_FLOAT_EQ(Row(0).anchoredPosition().y, -(1000.0f - 380.0f) * 0.5f);
  // One row height of 120 plus the gap of 10; y falls from row to row.
  EXPECT_FLOAT_EQ(Row(1).anchoredPosition().y, Row(0).anchoredPosition().y - 130.0f);
}

TEST_F(WordsTableTest, CentresTheFirstOfTwoRowsOfEqualLength) {
  WordsTable& words = Build({{{"C", "A", "T", "S"}, {"AT", "CATS", "SCAT"}}});
  words.topY = 0.0f;
  words.bottomY = -1000.0f;
  words.BuildLevelWords(0);

  // CATS and SCAT both have four letters, so either would be centred at (1000 - 400) / 2 = 300.
  // AT, in front of them, is shorter and does not serve as the reference.
  EXPECT_FLOAT_EQ(Row(1).anchoredPosition().x, 300.0f);
  EXPECT_FLOAT_EQ(FirstCellX(2), FirstCellX(1));
}

// ---- the vertical fit ----

struct FitCase {
  const char* name;
  int rows;
  // The band that the rows must fit into runs from topY down to bottomY; its height is topY -
  // bottomY.
  float topY;
  float bottomY;
  // The scale expected on both axes of each row: 1 when the stack fits, otherwise available /
  // needed, but not below 0.3.
  float scale;
  // The expected y of the first row. A stack that fits is centred, so two rows needing 250 in a
  // band of 400 start 75 below topY: 200 - 75 = 125. A scaled stack starts at topY itself.
  float firstY;
  const char* logged;  // nullptr: nothing
};

class WordsTableFitTest : public WordsTableTest, public ::testing::WithParamInterface<FitCase> {};

TEST_P(WordsTableFitTest, ScalesAndStacksTheRows) {
  const FitCase& c = GetParam();
  const Strings all = {"ONE", "TWO", "SIX", "TEN"};
  // Takes the first c.rows words. All four have three letters, so the cases differ in height
  // alone.
  WordsTable& words = Build({{{"O", "N", "E"}, Strings(all.begin(), all.begin() + c.rows)}});
  words.topY = c.topY;
  words.bottomY = c.bottomY;
  // Lines logged while the scene was set up must not count against a case that expects silence.
  log.Clear();

  words.BuildLevelWords(0);

  float y = c.firstY;
  for (int i = 0; i < c.rows; ++i) {
    SCOPED_TRACE(i);
    EXPECT_FLOAT_EQ(Row(i).localScale().x, c.scale);
    EXPECT_FLOAT_EQ(Row(i).localScale().y, c.scale);
    EXPECT_FLOAT_EQ(Row(i).anchoredPosition().y, y);
    // The row height shrinks with the scale but the gap does not: at 0.8 the step is 96 + 10 =
    // 106.
    y -= 120.0f * c.scale + 10.0f;
  }
  if (c.logged == nullptr) {
    EXPECT_THAT(log.Texts(), IsEmpty());
  } else {
    EXPECT_THAT(log.Texts(), ElementsAre(c.logged));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WordsTableFitTest,
    ::testing::Values(
        FitCase{"FitsAndIsCentred", 2, 200.0f, -200.0f, 1.0f, 125.0f, nullptr},
        FitCase{"FitsExactlyFromTheTop", 2, 200.0f, -50.0f, 1.0f, 200.0f, nullptr},
        FitCase{"OneRowHasNoGap", 1, 60.0f, -60.0f, 1.0f, 60.0f, nullptr},
        FitCase{"ScaledFromTheTop", 2, 100.0f, -100.0f, 0.8f, 100.0f,
                "Vertical fit requires scaling: needed=250, available=200, chosen scale=0.8"},
        FitCase{"OneRowScaled", 1, 0.0f, -96.0f, 0.8f, 0.0f,
                "Vertical fit requires scaling: needed=120, available=96, chosen scale=0.8"},
        FitCase{"ClampedToMinScale", 4, 100.0f, 0.0f, 0.3f, 100.0f,
                "Vertical fit requires scaling: needed=510, available=100, chosen scale=0.3"},
        FitCase{"NoBandAtAll", 2, 0.0f, 0.0f, 0.3f, 0.0f,
                "Vertical fit requires scaling: needed=250, available=0, chosen scale=0.3"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- empty tables ----

TEST_F(WordsTableTest, ALevelMissingFromTheFileEmptiesTheTableWithoutALog) {
  WordsTable& words = Build({{{"C", "A", "T"}, {"CAT"}}});
  words.BuildLevelWords(0);
  words.correctWords = {"CAT"};
  log.Clear();

  // The file holds one level, so index 1 does not exist. The old rows and found words still have
  // to go.
  words.BuildLevelWords(1);

  EXPECT_THAT(RowNames(), IsEmpty());
  EXPECT_THAT(words.lines, IsEmpty());
  EXPECT_THAT(words.correctWords, IsEmpty());
  EXPECT_THAT(log.Texts(), IsEmpty());
}

TEST_F(WordsTableTest, ALevelWithoutWordsSaysSo) {
  WordsTable& words = Build({{{"C", "A", "T"}, {"CAT"}}, {{"C", "A", "T"}, {}}});
  words.BuildLevelWords(0);
  log.Clear();

  // Unlike an index that is missing, this level exists with an empty word list, and that case is
  // logged.
  words.BuildLevelWords(1);

  EXPECT_THAT(RowNames(), IsEmpty());
  EXPECT_THAT(log.Texts(engine::LogLevel::Info), ElementsAre("No words to create"));
}

TEST_F(WordsTableTest, AnEmptyWordIsARowWithoutCellsThatKeepsItsPlace) {
  WordsTable& words = Build({{{"C", "A", "T"}, {"", "CAT"}}});
  words.topY = 0.0f;
  words.bottomY = -1000.0f;

  words.BuildLevelWords(0);

  EXPECT_THAT(RowNames(), ElementsAre("Word_", "Word_CAT"));
  EXPECT_EQ(words.lines.size(), 2u);
  EXPECT_FLOAT_EQ(Row(0).anchoredPosition().x, 0.0f);
  // The empty row has no height of its own, so the next one follows after the gap of 10 alone. The
  // row still takes up an entry in lines, which keeps the indices in step with the level's words.
  EXPECT_FLOAT_EQ(Row(1).anchoredPosition().y, Row(0).anchoredPosition().y - 10.0f);
}

TEST_F(WordsTableTest, RowsWithoutCellsStayAtTheLeftWithAWarning) {
  WordsTable& words = Build({{{"C"}, {"", ""}}});
  words.BuildLevelWords(0);

  // The longest word has no cells here, so there is nothing to centre on or line up with and the
  // rows keep x = 0.
  EXPECT_THAT(log.Texts(engine::LogLevel::Warning),
              ElementsAre("Reference word not found or has no elements"));
  EXPECT_FLOAT_EQ(Row(1).anchoredPosition().x, 0.0f);
}

TEST_F(WordsTableTest, BuildingTheSameLevelAgainGivesTheSameRowsAndForgetsFoundWords) {
  WordsTable& words = Build({{{"C", "A", "T", "D", "O", "G", "S"}, {"CAT", "DOGS"}}});
  words.BuildLevelWords(0);
  // Remembered from the first build, so a second one that shifted the rows would be caught.
  const float firstX = FirstCellX(0);
  words.correctWords = {"CAT"};

  words.BuildLevelWords(0);

  EXPECT_THAT(RowNames(), ElementsAre("Word_CAT", "Word_DOGS"));
  EXPECT_THAT(CellNames(0), ElementsAre("Letter_0_C", "Letter_1_A", "Letter_2_T"));
  EXPECT_FLOAT_EQ(FirstCellX(0), firstX);
  EXPECT_THAT(words.correctWords, IsEmpty());
}

// ---- the plain path ----

TEST_F(WordsTableTest, PlainRowsLayCellsOutByTheirPicturesWidth) {
  WordsTable& words = Build({{{"C", "A", "T", "D", "O", "G", "S"}, {"CAT", "DOGS"}}}, false);
  words.topY = 10.0f;
  words.bottomY = -10.0f;
  words.letterSpacing = 0.5f;

  words.BuildLevelWords(0);

  // Pictures 2 wide: cells at 1, 3.5, 6 and a row of 7 (8 + 3 x 0.5 + ... for DOGS: 9.5).
  const engine::Transform& cat = Content().GetChild(0);
  EXPECT_FLOAT_EQ(cat.GetChild(1).localPosition().x, 3.5f);
  EXPECT_FLOAT_EQ(cat.GetChild(2).localPosition().x, 6.0f);
  const engine::Transform& dogs = Content().GetChild(1);
  // Four pictures of 2 and three gaps of 0.5 make 9.5, and half of that puts the row's middle at
  // the parent's origin.
  EXPECT_FLOAT_EQ(dogs.localPosition().x, -0.5f * 9.5f);
  EXPECT_FLOAT_EQ(FirstCellX(0), FirstCellX(1));
  // Rows of height 1, stacked from the centred top: (20 - 2 - 10) / 2 below topY.
  EXPECT_FLOAT_EQ(cat.localPosition().y, 10.0f - 4.0f);
  // The step between plain rows is their height of 1 plus the gap of 10.
  EXPECT_FLOAT_EQ(dogs.localPosition().y, 10.0f - 4.0f - 11.0f);
}

TEST_F(WordsTableTest, PlainCellsAreMeasuredWideAtTheTemplatesScaleAndHighAtTheirOwn) {
  WordsTable& words = Build({{{"C", "A", "T"}, {"CAT", "AT"}}}, false);
  // At half scale the two-wide picture counts as 1 wide, which puts the second cell's centre at
  // 1.5. The cells themselves stand at scale one, so each row still counts as 1 high.
  words.wordElementPrefab = BoardBuilder::PlainCellPrefab(0.5f);
  words.topY = 1.0f;
  words.bottomY = -1.0f;
  log.Clear();

  words.BuildLevelWords(0);

  const engine::Transform& cat = Content().GetChild(0);
  EXPECT_FLOAT_EQ(cat.GetChild(1).localPosition().x, 1.5f);
  EXPECT_EQ(cat.GetChild(1).localScale(), engine::Vector3::One());
  // Heights of 1 each with a gap of 10 do not fit into 2.
  EXPECT_THAT(
      log.Texts(engine::LogLevel::Info),
      ElementsAre("Vertical fit requires scaling: needed=12, available=2, chosen scale=0.3"));
}

// ---- the win check ----

TEST_F(WordsTableTest, TheWinCheckWaitsForEveryRow) {
  WordsTable& words = Build({{{"C", "A", "T"}, {"CAT", "ACT"}}});
  words.BuildLevelWords(0);
  words.correctWords = {"CAT"};

  words.Invoke("CheckWin", 0.5f);
  // Long enough for the check at 0.5 s and the further 1.5 s that a won table would take to show
  // the screen.
  Seconds(3.0f);

  EXPECT_FALSE(WinScreenShows());
}

TEST_F(WordsTableTest, EveryWinCheckThatFindsAllRowsAsksForTheWinScreen) {
  WordsTable& words = Build({{{"C", "A", "T"}, {"CAT", "ACT"}}});
  words.BuildLevelWords(0);
  words.correctWords = {"CAT", "ACT"};

  words.Invoke("CheckWin", 0.5f);
  words.Invoke("CheckWin", 0.7f);
  // The first check runs at 0.5 s and its screen comes 1.5 s later, at 2.0 s: still hidden at 1.98
  // s, up at 2.02 s.
  Seconds(1.98f);
  EXPECT_FALSE(WinScreenShows());
  Seconds(0.04f);
  EXPECT_TRUE(WinScreenShows());
  // The second request comes 0.2 s later and finds the screen up.
  ui_->winScreen->SetActive(false);
  Seconds(0.2f);
  EXPECT_TRUE(WinScreenShows());
}

TEST_F(WordsTableTest, AnEmptyTableCountsAsWon) {
  WordsTable& words = Build({{{"C", "A", "T"}, {"CAT"}}});
  // Index 5 does not exist, which leaves no rows, so no row is left to be found.
  words.BuildLevelWords(5);

  words.CheckWin();
  Seconds(1.52f);

  EXPECT_TRUE(WinScreenShows());
}

}  // namespace
