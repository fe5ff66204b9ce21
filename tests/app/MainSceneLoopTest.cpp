/*
 * Plays the main scene through the headless driver with clicks and drags, and checks coins, saved
 * progress, panels and labels along the way. Spell turns a word into a drag over the wheel's
 * nodes, FindEveryWord repeats that for a level, and WinAndGoOn adds the reward and the step to
 * the next level. The waits in these helpers are part of their contract, because rows, popups and
 * the win screen appear with delays in simulated time. SessionPref serves both to hand the player
 * coins and to read back what was saved.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Data/SessionPref.h"
#include "GamePlay/LevelDataWrapper.h"
#include "Scenes.h"
#include "WordsTable.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/driver/HeadlessDriver.h"
#include "platform/render/Sprite.h"
#include "platform/storage/Json.h"
#include "platform/storage/TextAsset.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "support/EventBusFixture.h"

using ::testing::Contains;
using ::testing::ElementsAre;

namespace {

// The whole game loop of the main scene, from the home panel on, the way a player goes
// through it: play a level, win it, take the reward, go on; spend coins on a skin.
class MainSceneLoopTest : public EventBusFixture {
 protected:
  // Each test begins on the home panel with the loading screen already over, so its first step can
  // be a click.
  void SetUp() override {
    ASSERT_TRUE(driver.Open(270, 480)) << driver.error();
    RegisterScenes(engine());
    ASSERT_TRUE(driver.LoadScene("Main")) << driver.error();
    Run("seconds 2.1");  // past the loading screen
  }

  void Run(const std::string& step) { ASSERT_TRUE(driver.RunStep(step)) << driver.error(); }

  [[nodiscard]] engine::GameObject& Named(const std::string& name) {
    engine::GameObject* object = scene().FindObject(name);
    if (object == nullptr) {
      throw std::runtime_error("no active object named " + name);
    }
    return *object;
  }

  // False for an inactive object as well as for one that does not exist.
  [[nodiscard]] bool Shown(const std::string& name) { return scene().FindObject(name) != nullptr; }

  // Whether the tile's control `control` is the one it shows.
  bool TileShows(const std::string& tile, const std::string& control) {
    // Walks the tile's children directly, since the control may be inactive and the scene's search
    // by name would not find it. A tile without such a control gives false.
    for (const auto& child : Named(tile).children()) {
      if (child->name() == control) {
        return child->activeSelf();
      }
    }
    return false;
  }

  std::string TextOf(const std::string& name) {
    return Named(name).GetComponent<engine::Label>()->text;
  }

  static std::vector<LevelData> ShippedLevels() {
    LevelDataWrapper file;
    const auto asset = engine::TextAsset::Load(WORDWHEEL_ASSETS_DIR "/levels.json");
    EXPECT_TRUE(engine::Json::Read(asset->text(), file));
    return file.levels;
  }

  // Drags across the wheel of `level` from letter to letter of `word`, as a player does.
  void Spell(const LevelData& level, const std::string& word) {
    // Marks nodes already taken, so a repeated letter moves on to the next node that carries it.
    // On a wheel of D, O, G, O the word GOO becomes Node_2_G, Node_1_O, Node_3_O.
    std::vector<bool> used(level.letters.size(), false);
    std::vector<std::string> nodes;
    // Goes byte by byte, which suits words of single-byte letters; any other letter would find no
    // node and fail the size check below.
    for (char letter : word) {
      for (size_t k = 0; k < level.letters.size(); ++k) {
        if (!used[k] && level.letters[k] == std::string(1, letter)) {
          used[k] = true;
          nodes.push_back("Node_" + std::to_string(k) + "_" + level.letters[k]);
          break;
        }
      }
    }
    // A letter without a free node leaves the list shorter than the word. Stopping here keeps a
    // partial drag from being played. The word must not be empty, because the first node is
    // pressed.
    ASSERT_EQ(nodes.size(), word.size()) << word << " is not on the wheel";
    // One unbroken drag: press on the first node, move over the others in order, and release to
    // submit the word.
    Run("press-on " + nodes.front());
    for (size_t i = 1; i < nodes.size(); ++i) {
      Run("move-to " + nodes[i]);
    }
    Run("release");
  }

  // Spells every word of the level on the board and waits for the win screen.
  void FindEveryWord(const LevelData& level) {
    for (const WordData& word : level.words) {
      Spell(level, word.word);
      // Gives the word time to fly in and its row time to show before the next drag starts.
      Run("seconds 1.5");
    }
    // After the last word the win check and the screen's own delay still have to run out.
    Run("seconds 2");
  }

  // Wins the level on the board and takes its reward.
  void WinAndGoOn(const LevelData& level) {
    FindEveryWord(level);
    ASSERT_TRUE(Shown("WinScreen"));
    Run("seconds 0.6");  // Next can be clicked 2 s after the screen came up
    Run("click NextButton");
    // Covers the flight of the coins and the building of the next level, so a caller finds the new
    // board ready.
    Run("seconds 4");
  }

  std::vector<std::string> RowNames() {
    std::vector<std::string> names;
    // Taken from the table's own lines, in the order of the level's words.
    for (const auto& row : scene().FindFirst<WordsTable>()->lines) {
      names.push_back(row->gameObject().name());
    }
    return names;
  }

  engine::HeadlessDriver driver{engine()};
};

TEST_F(MainSceneLoopTest, AWonLevelPaysItsRewardSavesItAndPutsTheNextLevelOnTheBoard) {
  const std::vector<LevelData> levels = ShippedLevels();
  // Two levels are won here and the label must then read LEVEL 3, so the file has to hold at least
  // three.
  ASSERT_GE(levels.size(), 3u);
  Run("click PlayButton");
  Run("frames 2");
  EXPECT_EQ(TextOf("LevelText"), "LEVEL 1");

  FindEveryWord(levels[0]);
  ASSERT_TRUE(Shown("WinScreen"));
  EXPECT_TRUE(Shown("Confetti"));
  Run("seconds 0.6");
  Run("click NextButton");
  // One second after the click the reward is still under way: coins are flying and the praise is
  // on screen. The three seconds after the next checks let it finish.
  Run("seconds 1");
  EXPECT_TRUE(Shown("Coin"));  // flying to the coin box
  EXPECT_TRUE(Shown("WellDone"));
  Run("seconds 3");

  EXPECT_FALSE(Shown("WinScreen"));
  // A won level pays 10 coins, so the second win below brings the total to 20.
  EXPECT_EQ(SessionPref::CoinRemaining(), 10);
  EXPECT_EQ(TextOf("CoinText"), "10");
  // The saved index counts from 0 while the label counts from 1, so index 1 goes with LEVEL 2.
  EXPECT_EQ(SessionPref::GetCurrentLevel(), 1);
  EXPECT_EQ(TextOf("LevelText"), "LEVEL 2");
  std::vector<std::string> expected;
  for (const WordData& word : levels[1].words) {
    expected.push_back("Word_" + word.word);
  }
  EXPECT_EQ(RowNames(), expected);
  // Saved: what the store holds reads back the same.
  SessionPref::ReadData();
  EXPECT_EQ(SessionPref::CoinRemaining(), 10);
  EXPECT_EQ(SessionPref::GetCurrentLevel(), 1);

  WinAndGoOn(levels[1]);
  EXPECT_EQ(SessionPref::CoinRemaining(), 20);
  EXPECT_EQ(TextOf("LevelText"), "LEVEL 3");
  EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
}

TEST_F(MainSceneLoopTest, AHintIsBoughtWithCoinsAndShowsTheDefinition) {
  const std::vector<LevelData> levels = ShippedLevels();
  SessionPref::SetCoinRemaining(30);
  Run("click PlayButton");
  Run("frames 2");
  Run("click HintButton");
  Run("frames 2");
  // A hint costs 25 coins: 30 - 25 = 5. The label must follow the stored amount.
  EXPECT_EQ(SessionPref::CoinRemaining(), 5);
  EXPECT_EQ(TextOf("CoinText"), "5");
  EXPECT_TRUE(Shown("HintBox"));

  Run("seconds 2");
  Run("click HintButton");  // 5 coins left: too few
  Run("frames 2");
  EXPECT_TRUE(Shown("NotEnoughNoti"));
  // A refused hint shows the notice and takes nothing.
  EXPECT_EQ(SessionPref::CoinRemaining(), 5);
}

TEST_F(MainSceneLoopTest, WithEveryWordFoundBeforeTheWinScreenAHintCostsNothing) {
  const std::vector<LevelData> levels = ShippedLevels();
  // More than enough for a hint, so an unchanged balance at the end cannot come from a lack of
  // coins.
  SessionPref::SetCoinRemaining(100);
  Run("click PlayButton");
  Run("frames 2");
  // Spelled out here instead of through FindEveryWord, whose final wait would bring up the win
  // screen.
  for (const WordData& word : levels[0].words) {
    Spell(levels[0], word.word);
    Run("seconds 1.5");
  }
  ASSERT_FALSE(Shown("WinScreen"));  // it comes 1.5 s after the last word
  Run("click HintButton");
  EXPECT_EQ(SessionPref::CoinRemaining(), 100);
}

TEST_F(MainSceneLoopTest, BoughtSkinGoesBehindTheBoardAndItsTileShowsTheTick) {
  SessionPref::SetCoinRemaining(120);
  Run("click ShopButton");
  Run("seconds 0.6");
  // Addressed through the tile, because the tiles have buttons of the same name. This skin costs
  // 100, which leaves 20 of the 120 coins.
  Run("click Skin_2/BuyButton");
  Run("frames 2");

  EXPECT_EQ(SessionPref::CoinRemaining(), 20);
  EXPECT_EQ(TextOf("CoinText"), "20");
  EXPECT_EQ(SessionPref::SkinID(), 2);
  EXPECT_TRUE(TileShows("Skin_2", "Tick"));
  // The skin used until now stays owned, so its tile changes to offering it for use.
  EXPECT_TRUE(TileShows("Skin_0", "UseButton"));
  EXPECT_EQ(Named("Background").GetComponent<engine::Image>()->sprite.path(),
            WORDWHEEL_ASSETS_DIR "/Sprites/skin_2.png");

  Run("click Skin_3/BuyButton");  // 150 coins, 20 held
  Run("frames 2");
  EXPECT_TRUE(Shown("NotEnoughNoti"));
  EXPECT_EQ(SessionPref::CoinRemaining(), 20);

  Run("click ShopCloseButton");
  Run("frames 2");
  EXPECT_FALSE(Shown("ShopPanel"));
  // Reads the store again, so the checks below see what was saved and not merely what was held in
  // memory.
  SessionPref::ReadData();
  EXPECT_EQ(SessionPref::SkinID(), 2);
  // The starting skin and the bought one; skin 3, which the player could not pay for, must not
  // appear.
  EXPECT_THAT(SessionPref::LstSkinsBought(), ElementsAre(0, 2));
}

TEST_F(MainSceneLoopTest, PauseReplaysTheLevelAndGoesHome) {
  const std::vector<LevelData> levels = ShippedLevels();
  Run("click PlayButton");
  Run("frames 2");
  Spell(levels[0], levels[0].words[0].word);
  Run("seconds 1.5");
  // Makes sure there is progress to lose; otherwise the empty record after the replay would prove
  // nothing.
  ASSERT_EQ(scene().FindFirst<WordsTable>()->correctWords.size(), 1u);

  Run("click PauseButton");
  // The popup needs this moment to open before its buttons are clicked, and each later pause waits
  // the same way.
  Run("seconds 0.6");
  ASSERT_TRUE(Shown("PausePopup"));
  Run("click ReplayButton");
  Run("frames 2");
  EXPECT_FALSE(Shown("PausePopup"));
  EXPECT_TRUE(scene().FindFirst<WordsTable>()->correctWords.empty());

  Run("click PauseButton");
  Run("seconds 0.6");
  Run("click ResumeButton");
  Run("seconds 0.6");
  // Resume is given 0.6 s to close the popup, whereas after Replay it is expected to be gone
  // within two frames.
  EXPECT_FALSE(Shown("PausePopup"));

  Run("click PauseButton");
  Run("seconds 0.6");
  Run("click HomeButton");
  Run("frames 2");
  EXPECT_TRUE(Shown("HomePanel"));
  EXPECT_TRUE(Shown("PlayButton"));
}

}  // namespace
