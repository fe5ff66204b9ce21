/*
 * Drives ShowHint on a board built by PlayFixture and checks the clue in the box, the letters
 * shown in the rows and the words the table records as found. The tests ask for hints or spell
 * words through CheckAllLines, and let time pass where the table or the box acts after a delay.
 * Rows are read as strings, so "+-" is a two-letter word with its first letter showing.
 */
#include "GamePlay/HintController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GamePlay/HintBox.h"
#include "WordsLine.h"
#include "WordsTable.h"
#include "support/PlayFixture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class HintControllerTest : public PlayFixture {
 protected:
  void Build(const std::vector<std::string>& words) { BuildBoard({{"D", "O", "G"}, words}); }

  [[nodiscard]] bool BoxShown() const { return box->gameObject().activeSelf(); }
  [[nodiscard]] std::string BoxText() const { return box->hintText->text; }

  // Which cells of a row show their letter, as "+" and "-".
  [[nodiscard]] std::string Row(int row) const {
    std::string cells;
    for (size_t i = 0; i < table->lines[static_cast<size_t>(row)]->elements.size(); ++i) {
      cells += Shows(row, static_cast<int>(i)) ? '+' : '-';
    }
    return cells;
  }
};

TEST_F(HintControllerTest, TheFirstHintShowsTheFirstWordsClueAndItsFirstLetter) {
  Build({"DO", "GO", "DOG"});
  hints->ShowHint();
  EXPECT_TRUE(BoxShown());
  EXPECT_EQ(BoxText(), "Clue of DO");
  EXPECT_EQ(Row(0), "+-");
  EXPECT_EQ(Row(1), "--");
  EXPECT_EQ(Row(2), "---");
  EXPECT_THAT(table->correctWords, IsEmpty());
}

TEST_F(HintControllerTest, TheLastHintLetterRecordsTheRowChecksTheWinAndClosesTheBox) {
  Build({"DOG", "GO"});
  hints->ShowHint();
  hints->ShowHint();
  EXPECT_THAT(table->correctWords, IsEmpty());
  // DOG has three letters, so the third hint completes the row, which then counts as found without
  // being spelled.
  hints->ShowHint();
  EXPECT_EQ(Row(0), "+++");
  EXPECT_THAT(table->correctWords, ElementsAre("DOG"));
  EXPECT_TRUE(table->IsInvoking("CheckWin"));
  // The win check has run by 0.25 seconds while the box is still up; the box is gone by 0.55
  // seconds in total.
  Seconds(0.25f);
  EXPECT_FALSE(table->IsInvoking("CheckWin"));
  EXPECT_TRUE(BoxShown());
  Seconds(0.3f);
  EXPECT_FALSE(BoxShown());

  hints->ShowHint();
  EXPECT_EQ(BoxText(), "Clue of GO");
  EXPECT_EQ(Row(1), "+-");
}

TEST_F(HintControllerTest, AHintGoesToTheRowWhoseClueItShowsWhenWordsWereFoundOutOfOrder) {
  Build({"DO", "GO", "DOG"});
  // With one word found and row 0 still open, a hint that picked its row by the number of found
  // words would land on row 1.
  table->CheckAllLines("DOG");
  Seconds(1.5f);
  hints->ShowHint();
  EXPECT_EQ(BoxText(), "Clue of DO");
  EXPECT_EQ(Row(0), "+-") << "the letter belongs to the word the box speaks of";
  EXPECT_EQ(Row(1), "--");

  hints->ShowHint();
  EXPECT_THAT(table->correctWords, ElementsAre("DOG", "DO"));
  Seconds(0.55f);
  EXPECT_FALSE(BoxShown());

  hints->ShowHint();
  EXPECT_EQ(BoxText(), "Clue of GO");
  EXPECT_EQ(Row(1), "+-");
}

TEST_F(HintControllerTest, ARowWithoutAWordIsHintedLastAndCountsAsFound) {
  Build({"", "GO"});
  hints->ShowHint();
  EXPECT_EQ(BoxText(), "Clue of GO");
  EXPECT_EQ(Row(1), "+-");
  hints->ShowHint();
  EXPECT_THAT(table->correctWords, ElementsAre("GO"));

  // Only the row with the empty word is left. It has no clue and no letter to reveal, so a single
  // hint finishes it, records "" and starts the win check.
  hints->ShowHint();
  EXPECT_TRUE(BoxShown());
  EXPECT_EQ(BoxText(), "");
  EXPECT_TRUE(log.Contains("done with hints for word: "));
  EXPECT_THAT(table->correctWords, ElementsAre("GO", ""));
  EXPECT_TRUE(table->IsInvoking("CheckWin"));
  Seconds(0.55f);
  EXPECT_FALSE(BoxShown());
}

TEST_F(HintControllerTest, SpellingTheHintedWordClosesTheBoxAndTheNextHintMovesOn) {
  Build({"DO", "GO", "DOG"});
  hints->ShowHint();
  table->CheckAllLines("DO");
  EXPECT_FALSE(BoxShown());
  hints->ShowHint();
  EXPECT_EQ(BoxText(), "Clue of GO");
  EXPECT_EQ(Row(1), "+-");
}

TEST_F(HintControllerTest, TheHintedWordSpelledInAnotherCaseStaysHinted) {
  Build({"DO", "GO", "DOG"});
  hints->ShowHint();
  // Case matters: "do" does not count as DO, so the row stays open and the box stays up.
  table->CheckAllLines("do");
  EXPECT_TRUE(BoxShown());
  hints->ShowHint();
  EXPECT_EQ(BoxText(), "Clue of DO");
}

TEST_F(HintControllerTest, WithEveryRowFoundAHintShowsAnEmptyBoxAndRevealsNothing) {
  Build({"DO", "GO"});
  table->CheckAllLines("DO");
  table->CheckAllLines("GO");
  Seconds(1.5f);
  hints->ShowHint();
  EXPECT_TRUE(BoxShown());
  EXPECT_EQ(BoxText(), "");
  EXPECT_THAT(table->correctWords, ElementsAre("DO", "GO"));
  EXPECT_FALSE(log.Contains("done with hints for word: "));
}

TEST_F(HintControllerTest, WithoutLevelDataTheBoxIsEmptyAndTheTableStillGetsItsLetter) {
  Build({"DO", "GO"});
  // The clue needs the level data but the revealed letter does not, so the row still changes
  // without it.
  hints->levelDataManager = nullptr;
  hints->ShowHint();
  EXPECT_EQ(BoxText(), "");
  EXPECT_EQ(Row(0), "+-");
}

}  // namespace
