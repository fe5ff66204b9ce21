/*
 * Puts a small board with the wheel letters D, O and G up through the play fixture and calls the
 * table's CheckAllLines directly, with no drag involved. What a check did is then read from
 * several places: its return value, the correctWords record, the vibration counter and the lines
 * written to the log. Events are observed through their log lines, so the order of those lines
 * stands for the order of posting. Effects that come later, such as a row showing its letters,
 * need simulated time to pass through Seconds first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GamePlay/HintBox.h"
#include "GamePlay/HintController.h"
#include "WordsLine.h"
#include "WordsTable.h"
#include "platform/device/Vibration.h"
#include "support/PlayFixture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The word check of the table and its rows, on a board nobody drags on.
class WordCheckTest : public PlayFixture {
 protected:
  void Build(const std::vector<std::string>& words) { BuildBoard({{"D", "O", "G"}, words}); }

  // The event lines of the log, in order.
  [[nodiscard]] std::vector<std::string> Posts() const {
    std::vector<std::string> posts;
    for (const std::string& text : log.Texts()) {
      if (text.starts_with("post event CheckWordCompleted") ||
          text.starts_with("post event MoveWordToTable")) {
        // Cutting at " with param" leaves the bare event name, so tests can compare the order of
        // events and check the True or False parameter on its own. A line without a parameter is
        // kept whole, because find then gives npos.
        posts.push_back(text.substr(0, text.find(" with param")));
      }
    }
    return posts;
  }

  // One entry per comparison of the word with a row, which reveals both the order of the rows and
  // whether any comparison took place.
  [[nodiscard]] std::vector<std::string> Checks() const {
    std::vector<std::string> checks;
    for (const std::string& text : log.Texts()) {
      if (text.starts_with("checking word: ")) {
        checks.push_back(text);
      }
    }
    return checks;
  }

  [[nodiscard]] bool RowShows(int row) const {
    // Starts as true and falls to false at the first hidden cell, so a row without cells counts as
    // shown.
    bool all = true;
    for (size_t cell = 0; cell < table->lines[static_cast<size_t>(row)]->elements.size(); ++cell) {
      all = all && Shows(row, static_cast<int>(cell));
    }
    return all;
  }
};

TEST_F(WordCheckTest, AWordOfNoRowIsAMissWithAVibration) {
  Build({"DO", "GO", "DOG"});
  const int vibrations = engine::Vibration::count();
  EXPECT_FALSE(table->CheckAllLines("GOD"));
  EXPECT_THAT(Checks(), ElementsAre("checking word: GOD vs DO", "checking word: GOD vs GO",
                                    "checking word: GOD vs DOG"));
  EXPECT_EQ(engine::Vibration::count(), vibrations + 2) << "the check's, then the drag input's";
  EXPECT_THAT(Posts(), ElementsAre("post event CheckWordCompleted"));
  EXPECT_TRUE(log.Contains("post event CheckWordCompleted with param: False"));
  EXPECT_FALSE(FoundSoundPlayed());
  EXPECT_THAT(table->correctWords, IsEmpty());
}

TEST_F(WordCheckTest, ANewWordIsRecordedFliesInAndItsRowShowsASecondLater) {
  Build({"DO", "GO", "DOG"});
  EXPECT_TRUE(table->CheckAllLines("GO"));
  EXPECT_THAT(table->correctWords, ElementsAre("GO"));
  EXPECT_TRUE(log.Contains("matched word: 2"));
  EXPECT_THAT(Posts(), ElementsAre("post event MoveWordToTable", "post event CheckWordCompleted"));
  EXPECT_TRUE(log.Contains("post event CheckWordCompleted with param: True"));
  EXPECT_TRUE(FoundSoundPlayed());
  EXPECT_TRUE(table->IsInvoking("CheckWin"));

  // The two steps close in on one second: at 0.98 s the row is still hidden, at 1.03 s it shows.
  Seconds(0.98f);
  EXPECT_FALSE(RowShows(1));
  Seconds(0.05f);
  EXPECT_TRUE(RowShows(1));
  EXPECT_FALSE(RowShows(0));
}

TEST_F(WordCheckTest, AWordFoundBeforeMatchesAgainButCountsAsAMiss) {
  Build({"DO", "GO", "DOG"});
  table->CheckAllLines("DO");
  // Drops the lines of the first, successful check, so that the expectations below see the second
  // one alone.
  log.Clear();
  EXPECT_FALSE(table->CheckAllLines("DO"));
  EXPECT_TRUE(log.Contains("matched word: 2"));
  EXPECT_THAT(Posts(), ElementsAre("post event CheckWordCompleted"));
  EXPECT_THAT(table->correctWords, ElementsAre("DO"));
}

TEST_F(WordCheckTest, CaseIsIgnoredInTheMatchAndKeptInTheRecord) {
  Build({"DO", "GO", "DOG"});
  EXPECT_TRUE(table->CheckAllLines("dOg"));
  EXPECT_THAT(table->correctWords, ElementsAre("dOg"));
  EXPECT_THAT(Posts(), ElementsAre("post event MoveWordToTable", "post event CheckWordCompleted"));
}

TEST_F(WordCheckTest, TwoEqualRowsBothShowButOnlyTheFirstCounts) {
  Build({"DO", "GO", "DO"});
  EXPECT_TRUE(table->CheckAllLines("DO"));
  EXPECT_THAT(table->correctWords, ElementsAre("DO"));
  EXPECT_THAT(Posts(), ElementsAre("post event MoveWordToTable", "post event CheckWordCompleted"));
  // Both rows equal to the word are revealed, although it was recorded and announced once.
  Seconds(1.05f);
  EXPECT_TRUE(RowShows(0));
  EXPECT_TRUE(RowShows(2));
}

TEST_F(WordCheckTest, ARowCompletedByHintsIsFoundAlready) {
  Build({"DO", "GO", "DOG"});
  // Two hints are enough to complete DO, the two-letter first row, and it enters the record
  // without a word check.
  hints->ShowHint();
  hints->ShowHint();
  EXPECT_THAT(table->correctWords, ElementsAre("DO"));
  EXPECT_FALSE(table->CheckAllLines("DO"));
  EXPECT_THAT(table->correctWords, ElementsAre("DO"));
}

TEST_F(WordCheckTest, AnEmptyWordIsTurnedAwayWithoutAnyFeedback) {
  Build({"DO", "GO", "DOG"});
  const int vibrations = engine::Vibration::count();
  EXPECT_FALSE(table->CheckAllLines(""));
  EXPECT_EQ(engine::Vibration::count(), vibrations);
  EXPECT_THAT(Posts(), IsEmpty());
  EXPECT_THAT(Checks(), IsEmpty());
}

TEST_F(WordCheckTest, FindingTheHintedWordClosesTheHintBox) {
  Build({"DO", "GO", "DOG"});
  hints->ShowHint();
  ASSERT_TRUE(box->gameObject().activeSelf());
  // The hint belongs to DO, so finding GO has to leave the box open.
  table->CheckAllLines("GO");
  EXPECT_TRUE(box->gameObject().activeSelf());
  table->CheckAllLines("DO");
  EXPECT_FALSE(box->gameObject().activeSelf());
}

}  // namespace
