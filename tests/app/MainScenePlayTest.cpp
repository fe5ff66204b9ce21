#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "GamePlay/LevelDataWrapper.h"
#include "GamePlay/WordElement.h"
#include "Scenes.h"
#include "WordsLine.h"
#include "WordsTable.h"
#include "platform/core/GameObject.h"
#include "platform/core/Text.h"
#include "platform/driver/HeadlessDriver.h"
#include "platform/storage/Json.h"
#include "platform/storage/TextAsset.h"
#include "platform/ui/Label.h"
#include "support/EventBusFixture.h"

namespace {

// A way across the wheel: the node indices, in order, and the word they spell.
struct Path {
  std::vector<int> nodes;
  std::string word;
};

// The first level of the level file that ships with the game.
LevelData ShippedFirstLevel() {
  LevelDataWrapper file;
  const auto asset = engine::TextAsset::Load(WORDWHEEL_ASSETS_DIR "/levels.json");
  EXPECT_TRUE(engine::Json::Read(asset->text(), file));
  EXPECT_FALSE(file.levels.empty());
  return file.levels.empty() ? LevelData{} : file.levels.front();
}

// A node's letter, the first unit of its string, as the wheel gives it.
std::u16string NodeLetters(const LevelData& level) {
  std::u16string letters;
  for (const std::string& letter : level.letters) {
    letters += engine::Text::ToUtf16(letter).substr(0, 1);
  }
  return letters;
}

// Every way across the wheel that visits no node twice, shortest first; `visit` returns false
// to stop.
void Walk(const std::u16string& letters, const std::function<bool(const Path&)>& visit) {
  std::function<bool(Path&, std::vector<bool>&, size_t)> extend =
      [&](Path& path, std::vector<bool>& used, size_t length) {
        if (path.nodes.size() == length) {
          return visit(path);
        }
        for (size_t i = 0; i < letters.size(); ++i) {
          if (used[i]) {
            continue;
          }
          used[i] = true;
          path.nodes.push_back(static_cast<int>(i));
          const std::string before = path.word;
          path.word += engine::Text::ToUtf8(letters.substr(i, 1));
          const bool more = extend(path, used, length);
          path.word = before;
          path.nodes.pop_back();
          used[i] = false;
          if (!more) {
            return false;
          }
        }
        return true;
      };
  for (size_t length = 1; length <= letters.size(); ++length) {
    Path path;
    std::vector<bool> used(letters.size(), false);
    if (!extend(path, used, length)) {
      return;
    }
  }
}

// The first way across the wheel that spells what `wanted` accepts.
Path FindPath(const std::u16string& letters,
              const std::function<bool(const std::string&)>& wanted) {
  Path found;
  Walk(letters, [&](const Path& path) {
    if (!wanted(path.word)) {
      return true;
    }
    found = path;
    return false;
  });
  return found;
}

bool IsWordOf(const LevelData& level, const std::string& spelled) {
  return std::ranges::any_of(level.words, [&](const WordData& word) {
    return engine::Text::EqualsIgnoreCase(engine::Text::ToUtf16(word.word),
                                          engine::Text::ToUtf16(spelled));
  });
}

// The game's scene, played from the home panel with the pointer the way a player would, by
// the headless driver's pointer steps.
class MainScenePlayTest : public EventBusFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(driver.Open(540, 960)) << driver.error();
    RegisterScenes(engine());
    ASSERT_TRUE(driver.LoadScene("Main")) << driver.error();
    level = ShippedFirstLevel();
    letters = NodeLetters(level);
  }

  void Run(const std::string& step) { ASSERT_TRUE(driver.RunStep(step)) << driver.error(); }

  [[nodiscard]] std::string NodeName(int index) const {
    return "Node_" + std::to_string(index) + "_" + level.letters[static_cast<size_t>(index)];
  }

  void Spell(const Path& path) {
    ASSERT_FALSE(path.nodes.empty()) << "no way across the wheel";
    Run("press-on " + NodeName(path.nodes.front()));
    for (size_t i = 1; i < path.nodes.size(); ++i) {
      Run("move-to " + NodeName(path.nodes[i]));
    }
    Run("release");
  }

  [[nodiscard]] WordsTable& Table() { return *scene().FindFirst<WordsTable>(); }

  // Whether every cell of the row shows its letter and holds the letter flown into it.
  [[nodiscard]] static bool Filled(const WordsLine& row) {
    return std::ranges::all_of(row.elements, [&](const engine::Ref<WordElement>& cell) {
      const engine::Transform& landing = *cell->containerText;
      return cell->wordText->gameObject().activeSelf() && landing.childCount() == 1 &&
             landing.GetChild(0).gameObject().GetComponent<engine::Label>()->text ==
                 cell->wordText->text;
    });
  }

  engine::HeadlessDriver driver{engine()};
  LevelData level;
  std::u16string letters;
};

TEST_F(MainScenePlayTest, TheFirstLevelIsPlayedWithThePointerFromPlayToTheWinScreen) {
  ASSERT_FALSE(level.words.empty());
  Run("seconds 2.1");
  Run("click PlayButton");
  Run("frames 2");

  const Path wrong = FindPath(
      letters, [&](const std::string& word) { return word.size() > 1 && !IsWordOf(level, word); });
  Spell(wrong);
  Run("seconds 1.1");
  EXPECT_TRUE(Table().correctWords.empty()) << wrong.word << " is no word of the level";
  EXPECT_EQ(scene().FindObject("WinScreen"), nullptr);

  for (size_t i = 0; i < level.words.size(); ++i) {
    const std::string& word = level.words[i].word;
    Spell(FindPath(letters, [&](const std::string& spelled) {
      return engine::Text::EqualsIgnoreCase(engine::Text::ToUtf16(spelled),
                                            engine::Text::ToUtf16(word));
    }));
    Run("seconds 1.5");
    ASSERT_EQ(Table().correctWords.size(), i + 1) << word;
    EXPECT_TRUE(Filled(*Table().lines[i])) << word;
    if (i + 1 < level.words.size()) {
      EXPECT_EQ(scene().FindObject("WinScreen"), nullptr);
    }
  }
  Run("seconds 1.0");
  EXPECT_NE(scene().FindObject("WinScreen"), nullptr);
  EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
}

}  // namespace
