/*
 * Clicks the hint button with different totals and prices and checks the coins, the hint text, the
 * notice and the log. A click goes through three decisions: with every word found nothing happens,
 * with too few coins the notice appears, and otherwise the coins are taken and then the hint is
 * shown. LoadButton builds the scene, starts it, loads the level and clears the log, in that
 * order, so the log holds only what the click caused.
 */
#include "UI/HintButton.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "Data/SessionPref.h"
#include "GamePlay/HintBox.h"
#include "GamePlay/HintController.h"
#include "GamePlay/LevelLoader.h"
#include "WordsTable.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiKit.h"
#include "support/PopupLogLines.h"
#include "support/EventBusFixture.h"
#include "support/ScreensBuilder.h"

using engine::GameObject;
using engine::UiKit;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

namespace {

using popup_log::kCoinsPosted;

// The hint button over a board of one level of two words, the level being played, with
// `coins` saved and a hint priced at `price`.
class HintButtonTest : public EventBusFixture {
 protected:
  void LoadButton(int coins, int price) {
    SessionPref::ReadData();
    SessionPref::SetCoinRemaining(coins);
    LoadTestScene([this, price] {
      notice = &ScreensBuilder::MakeUIController(false).notice;
      LevelLoader& loader = ScreensBuilder::MakeLevelLoader({{{"C", "A", "T"}, {"CAT", "ACT"}}});
      engine::Canvas& canvas = UiKit::MakeCanvas("Canvas");
      engine::Label& text = UiKit::MakeLabel(canvas.transform(), "HintText", {}, {});
      auto& box =
          UiKit::MakeRect(canvas.transform(), "HintBox", {}).gameObject().AddComponent<HintBox>();
      box.hintText = text;
      auto& hints = GameObject::Create("HintController").AddComponent<HintController>();
      hints.wordsTable = loader.wordsTable;
      hints.levelDataManager = loader.levelDataManager;
      hints.hintBox = box;
      // Table and hint controller refer to each other, so this second half of the link can be set
      // only once both exist.
      loader.wordsTable->hintController = hints;
      auto& button = UiKit::MakeButton(canvas.transform(), "HintButton", {})
                         .gameObject()
                         .AddComponent<HintButton>();
      button.hintBtn = button.gameObject().GetComponent<engine::Button>();
      button.hintController = hints;
      button.priceHint = price;
      hintButton = &button;
    });
    Frames(1);
    // Loads the level after the first frame, when the components have started; the words to hint
    // at come from this call.
    scene().FindFirst<LevelLoader>()->LoadLevelAgain();
    log.Clear();
  }

  std::string HintShown() { return scene().FindFirst<HintBox>()->hintText->text; }
  // Dereferences the search result, so call it only after LoadButton.
  WordsTable& Table() { return *scene().FindFirst<WordsTable>(); }

  HintButton* hintButton = nullptr;
  GameObject* notice = nullptr;
};

TEST_F(HintButtonTest, ATotalEqualToThePriceBuysAHint) {
  // The limit case: 25 coins against a price of 25 must be enough, leaving 25 - 25 = 0. A strict
  // comparison would refuse it.
  LoadButton(25, 25);
  hintButton->hintBtn->Click();
  EXPECT_EQ(SessionPref::CoinRemaining(), 0);
  // CAT is the first word of the level and not found yet, so its clue is the one sold.
  EXPECT_EQ(HintShown(), "Clue of CAT");
  EXPECT_FALSE(notice->activeSelf());
  // The coins are taken before the hint shows.
  EXPECT_EQ(log.Texts().front(), kCoinsPosted);
}

TEST_F(HintButtonTest, OneCoinShortShowsTheNoticeAndTakesNothing) {
  // 24 against 25 is the nearest total that must be refused; together with the equal case it fixes
  // the limit from both sides.
  LoadButton(24, 25);
  hintButton->hintBtn->Click();
  EXPECT_TRUE(notice->activeSelf());
  EXPECT_EQ(SessionPref::CoinRemaining(), 24);
  EXPECT_THAT(log.Texts(), Not(Contains(kCoinsPosted)));
  EXPECT_NE(HintShown(), "Clue of CAT");
}

TEST_F(HintButtonTest, AFreeHintStillWritesTheTotal) {
  // Price 0 with 0 coins passes the same comparison, and the total is written even though it does
  // not change.
  LoadButton(0, 0);
  hintButton->hintBtn->Click();
  EXPECT_EQ(log.Count(kCoinsPosted), 1);
  EXPECT_EQ(HintShown(), "Clue of CAT");
}

// Every row found, the win screen not up yet: there is nothing to sell.
TEST_F(HintButtonTest, WithEveryWordFoundAClickTakesNoCoinsAndShowsNothing) {
  LoadButton(100, 25);
  // Filled in by hand, so both words count as found without the steps that lead to the win screen.
  Table().correctWords = {"CAT", "ACT"};
  hintButton->hintBtn->Click();
  EXPECT_EQ(SessionPref::CoinRemaining(), 100);
  EXPECT_FALSE(notice->activeSelf());
  EXPECT_THAT(log.Texts(), IsEmpty());
}

TEST_F(HintButtonTest, WithEveryWordFoundEvenAShortTotalShowsNoNotice) {
  // 0 coins against a price of 25 would bring up the notice if the price were looked at first; the
  // check for words left has to come before it.
  LoadButton(0, 25);
  Table().correctWords = {"CAT", "ACT"};
  hintButton->hintBtn->Click();
  EXPECT_FALSE(notice->activeSelf());
}

}  // namespace
