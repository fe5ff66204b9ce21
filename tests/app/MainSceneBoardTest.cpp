/*
 * Opens the real main scene in a headless driver and checks the board it builds against the level
 * file that ships with the game. Steps go to the driver as text commands, which wait, click and
 * resize and also carry some of the expectations. Expected object names are computed from the
 * level data, so these tests follow the shipped file when its words change. The shape tests load
 * crowded levels in several window sizes and compare the drawn bounds of the table and the wheel.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "Data/SessionPref.h"
#include "GamePlay/LevelLoader.h"
#include "GamePlay/LevelDataWrapper.h"
#include "Scenes.h"
#include "UI/UIController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Text.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/driver/HeadlessDriver.h"
#include "platform/storage/Json.h"
#include "platform/storage/TextAsset.h"
#include "support/EventBusFixture.h"

using ::testing::ElementsAreArray;
using Strings = std::vector<std::string>;

namespace {

// The board of the game's scene, played from the home panel the way a player would.
class MainSceneBoardTest : public EventBusFixture {
 protected:
  void SetUp() override { Open(270, 480); }

  // The window comes first, then the scenes are registered, and only then can "Main" be loaded by
  // name.
  void Open(int width, int height) {
    ASSERT_TRUE(driver.Open(width, height)) << driver.error();
    RegisterScenes(engine());
    ASSERT_TRUE(driver.LoadScene("Main")) << driver.error();
  }

  // A failing step reports the driver's own error. ASSERT_TRUE leaves only this helper, so the
  // calling test goes on with its next line.
  void Run(const std::string& step) { ASSERT_TRUE(driver.RunStep(step)) << driver.error(); }

  // Past the loading screen, then Play.
  void Play() {
    // Just past the loading screen; the Play button is clicked after that, and two frames follow
    // before a test looks at the board.
    Run("seconds 2.1");
    Run("click PlayButton");
    Run("frames 2");
  }

  // The first level of the level file that ships with the game.
  static LevelData ShippedFirstLevel() {
    const std::vector<LevelData> levels = ShippedLevels();
    // An empty file gives an empty level here instead of a call to front() on an empty vector;
    // ShippedLevels has already recorded the failure.
    return levels.empty() ? LevelData{} : levels.front();
  }

  static std::vector<LevelData> ShippedLevels() {
    LevelDataWrapper file;
    const auto asset = engine::TextAsset::Load(WORDWHEEL_ASSETS_DIR "/levels.json");
    // EXPECT and not ASSERT, because the ASSERT macros return without a value and cannot be used
    // in a function that returns one.
    EXPECT_TRUE(engine::Json::Read(asset->text(), file));
    EXPECT_FALSE(file.levels.empty());
    return file.levels;
  }

  [[nodiscard]] engine::GameObject& Named(const std::string& name) {
    engine::GameObject* object = scene().FindObject(name);
    if (object == nullptr) {
      // Thrown because a reference cannot stand for a missing object; GoogleTest reports the
      // exception as a failure of the running test. An object that exists but is inactive ends up
      // here as well.
      throw std::runtime_error("no active object named " + name);
    }
    return *object;
  }

  static Strings ChildNames(const engine::GameObject& parent) {
    Strings names;
    for (const auto& child : parent.children()) {
      names.push_back(child->name());
    }
    return names;
  }

  // The names the table and the wheel give a level's rows, cells and nodes.
  static Strings RowNames(const LevelData& level) {
    Strings names;
    for (const WordData& word : level.words) {
      names.push_back("Word_" + word.word);
    }
    return names;
  }
  static Strings CellNames(const std::string& word) {
    Strings names;
    // Split by UTF-16 unit and not by byte, so an accented letter makes one cell name. CAT gives
    // Letter_0_C, Letter_1_A and Letter_2_T.
    const std::u16string letters = engine::Text::ToUtf16(word);
    for (size_t i = 0; i < letters.size(); ++i) {
      names.push_back("Letter_" + std::to_string(i) + "_" +
                      engine::Text::ToUtf8(letters.substr(i, 1)));
    }
    return names;
  }
  static Strings NodeNames(const LevelData& level) {
    Strings names;
    for (size_t k = 0; k < level.letters.size(); ++k) {
      names.push_back("Node_" + std::to_string(k) + "_" + level.letters[k]);
    }
    return names;
  }

  void ExpectFirstLevelOnTheBoard() {
    const LevelData level = ShippedFirstLevel();
    engine::GameObject& table = Named("WordsTable");
    // Compares the order as well as the names, so a row in the wrong place fails too.
    EXPECT_THAT(ChildNames(table), ElementsAreArray(RowNames(level)));
    for (const WordData& word : level.words) {
      EXPECT_THAT(ChildNames(Named("Word_" + word.word)), ElementsAreArray(CellNames(word.word)));
    }
    EXPECT_THAT(ChildNames(Named("Wheel")), ElementsAreArray(NodeNames(level)));
    EXPECT_EQ(SessionPref::GetCurrentLevel(), 0);
  }

  // The shipped levels with the most words and with the most letters, by index.
  static std::vector<int> CrowdedLevels() {
    const std::vector<LevelData> levels = ShippedLevels();
    int mostWords = 0;
    int mostLetters = 0;
    for (size_t i = 0; i < levels.size(); ++i) {
      const LevelData& level = levels[i];
      // Strictly greater, so the earliest of several equally crowded levels is chosen. The result
      // begins with index 0 and may hold the same index twice.
      if (level.words.size() > levels[mostWords].words.size()) {
        mostWords = static_cast<int>(i);
      }
      if (level.letters.size() > levels[mostLetters].letters.size()) {
        mostLetters = static_cast<int>(i);
      }
    }
    return {0, mostWords, mostLetters};
  }

  // The whole board shows, and the table ends above the wheel's backdrop.
  void ExpectTheBoardOnScreen() {
    Run("expect-on-screen WordsTable");
    Run("expect-on-screen Wheel");
    Run("expect-on-screen WheelBackdrop");
    // Bounds give the lower edge as y, with y growing upwards, so y + height is the backdrop's
    // top.
    const engine::Rect wheel =
        Named("WheelBackdrop").GetComponent<engine::SpriteRenderer>()->bounds();
    // Starts far above any cell, so the first cell measured replaces it and the minimum ends at
    // the lowest edge of the table.
    float tableBottom = 1e9f;
    for (const auto& row : Named("WordsTable").children()) {
      for (const auto& cell : row->children()) {
        tableBottom =
            std::min(tableBottom, cell->GetComponent<engine::SpriteRenderer>()->bounds().y);
      }
    }
    EXPECT_GT(tableBottom, wheel.y + wheel.height);
  }

  engine::HeadlessDriver driver{engine()};
};

TEST_F(MainSceneBoardTest, StartsOnTheHomePanelWithAnEmptyBoard) {
  Run("seconds 2.1");

  EXPECT_NE(scene().FindObject("HomePanel"), nullptr);
  EXPECT_TRUE(ChildNames(Named("WordsTable")).empty());
  EXPECT_TRUE(ChildNames(Named("Wheel")).empty());
  // Only active objects are found by name, so a null here means that the screen is hidden.
  EXPECT_EQ(scene().FindObject("WinScreen"), nullptr);
  EXPECT_EQ(scene().FindObject("NotEnoughNoti"), nullptr);
}

TEST_F(MainSceneBoardTest, PlayOnAFreshSaveBuildsTheFirstLevelOfTheShippedFile) {
  Play();

  ExpectFirstLevelOnTheBoard();
  EXPECT_EQ(scene().FindObject("HomePanel"), nullptr);
  EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
}

TEST_F(MainSceneBoardTest, ASavedIndexPastTheLastLevelPlaysTheFirstLevel) {
  Run("seconds 2.1");
  SessionPref::SetCurrentLevel(100000);
  // Loaded again after the index was stored, so that the scene starts from the changed save.
  ASSERT_TRUE(driver.LoadScene("Main")) << driver.error();
  log.Clear();

  Play();

  ExpectFirstLevelOnTheBoard();
  // The index falls back to 0, and the message must come exactly once for one press of Play.
  EXPECT_EQ(log.Count("No level at index 100000, the levels wrap around to index 0"), 1);
}

TEST_F(MainSceneBoardTest, TheNoticeThatCoinsRanShortShowsForOneAndAHalfSeconds) {
  Play();
  UIController::Instance()->ShowNotEnough();
  Run("expect-active NotEnoughNoti");
  Run("expect-text NotEnoughNoti Not enough coins");
  Run("expect-on-screen NotEnoughNoti");
  // 1.4 s and then 1.6 s after the notice appeared lie on either side of its one and a half
  // seconds.
  Run("seconds 1.4");
  Run("expect-active NotEnoughNoti");
  Run("seconds 0.2");
  Run("expect-inactive NotEnoughNoti");
}

// ---- window shapes ----

struct Shape {
  const char* name;
  int width;
  int height;
};

// A phone, a tablet and a landscape window.
const Shape kShapes[] = {{"Phone", 540, 960}, {"Tablet", 768, 1024}, {"Landscape", 1280, 720}};

class MainSceneBoardShapeTest : public MainSceneBoardTest,
                                public ::testing::WithParamInterface<Shape> {
 protected:
  // Replaces the base class's 270 x 480, so the scene is laid out at the parameter's size from its
  // first frame.
  void SetUp() override { Open(GetParam().width, GetParam().height); }
};

TEST_P(MainSceneBoardShapeTest, TheBoardOfEveryKindOfLevelLiesInsideTheWindow) {
  Play();
  for (int index : CrowdedLevels()) {
    SCOPED_TRACE("level index " + std::to_string(index));
    // Goes straight to the level without winning the ones before it. The frame that follows lets
    // the new board settle before it is measured.
    scene().FindFirst<LevelLoader>()->LoadLevel(index);
    Run("frames 1");
    ExpectTheBoardOnScreen();
  }
}

TEST_F(MainSceneBoardTest, TheBoardFollowsTheWindowThroughResizes) {
  Play();
  for (const Shape& shape : kShapes) {
    SCOPED_TRACE(shape.name);
    // The same running scene is resized from shape to shape without a reload, so the layout has to
    // adapt while the board is in use.
    Run("size " + std::to_string(shape.width) + "x" + std::to_string(shape.height));
    ExpectTheBoardOnScreen();
  }
}

// The shape's name becomes the end of the test's name, which shows in a failure which window was
// open.
INSTANTIATE_TEST_SUITE_P(Shapes, MainSceneBoardShapeTest, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
