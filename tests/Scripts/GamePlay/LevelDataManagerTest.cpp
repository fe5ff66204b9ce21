/*
 * Feeds level files to a LevelDataManager and checks the levels it holds, the answers of
 * GetLevelData and the exact log lines. Most files are JSON text put together by Level and FileOf
 * and handed over through Load, which assigns the asset before the manager's creation step parses
 * it; the last groups read real files from disk. That step also looks up level 1 and logs it, so a
 * file that yields no levels gives "Level not found!" on top of its own error. The parameterized
 * suites share the fixture and cover lookup, malformed text, numbering and unreadable files.
 */
#include "GamePlay/LevelDataManager.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/storage/TextAsset.h"
#include "support/EngineFixture.h"

using engine::LogLevel;
using Texts = std::vector<std::string>;

namespace {

// A level object with the given number, letters and words (word, definition pairs).
std::string Level(int number, const std::string& letters = R"(["A","B","C"])",
                  const std::string& words = R"([{"word":"CAB","definition":"A taxi"}])") {
  // `letters` and `words` are pasted in as raw JSON, so a caller can pass a wrong type on purpose,
  // such as "CAB" in place of the word list.
  return R"({"level":)" + std::to_string(number) + R"(,"letters":)" + letters + R"(,"words":)" +
         words + "}";
}

std::string FileOf(const std::vector<std::string>& levels) {
  std::string joined;
  for (const std::string& level : levels) {
    // The comma goes before each entry but the first, so an empty list gives {"levels":[]}, which
    // is still valid JSON.
    joined += (joined.empty() ? "" : ",") + level;
  }
  return R"({"levels":[)" + joined + "]}";
}

::testing::AssertionResult Mentions(const std::string& text, const std::string& part) {
  if (text.find(part) != std::string::npos) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "\"" << text << "\" does not mention \"" << part << "\"";
}

std::shared_ptr<const engine::TextAsset> Asset(std::string text) {
  // The name given here is the one the manager's messages must quote, as there is no file behind
  // the asset.
  return std::make_shared<const engine::TextAsset>("levels.json", std::move(text));
}

class LevelDataManagerTest : public EngineFixture {
 protected:
  // Builds a scene holding one manager with `file` assigned before its creation step runs.
  LevelDataManager& Load(const std::shared_ptr<const engine::TextAsset>& file) {
    // The builder also runs when the scene is loaded again, so it keeps its own reference to the
    // file and points manager_ at the newest manager.
    LoadTestScene([this, file] {
      auto& object = engine::GameObject::Create("LevelDataManager");
      manager_ = &object.AddComponent<LevelDataManager>();
      manager_->jsonFile = file;
    });
    return *manager_;
  }
  LevelDataManager& Load(std::string text) { return Load(Asset(std::move(text))); }

  // Every lookup, in range or not, finds nothing.
  static void ExpectNoLevelsFound(const LevelDataManager& manager) {
    // Covers numbers below the valid range as well as the first few valid ones, which must find
    // nothing when no level was loaded.
    for (int number : {-1, 0, 1, 2, 3}) {
      EXPECT_EQ(manager.GetLevelData(number), nullptr) << "level " << number;
    }
  }

 private:
  // Not owned: the component belongs to the scene, and the pointer is set when Load builds one.
  LevelDataManager* manager_ = nullptr;
};

// ---- lookup by number ----

struct LookupCase {
  const char* name;
  std::vector<int> numbers;  // the file's level numbers, in file order
  int lookup;
  int expectedPosition;  // -1: none found
};

class LevelDataManagerLookupTest : public LevelDataManagerTest,
                                   public ::testing::WithParamInterface<LookupCase> {};

TEST_P(LevelDataManagerLookupTest, FindsTheFirstEntryWithTheNumber) {
  const LookupCase& c = GetParam();
  std::vector<std::string> levels;
  for (size_t i = 0; i < c.numbers.size(); ++i) {
    // Each entry's first letter names its position, so the test can tell duplicates apart.
    const std::string letter(1, static_cast<char>('A' + i));
    // For position 1 this gives the letters ["B","X","Y"].
    levels.push_back(Level(c.numbers[i], R"([")" + letter + R"(","X","Y"])"));
  }
  LevelDataManager& manager = Load(FileOf(levels));

  const LevelData* found = manager.GetLevelData(c.lookup);

  // A negative position stands for a lookup that must return null, so it must not be used as an
  // index below.
  if (c.expectedPosition < 0) {
    EXPECT_EQ(found, nullptr);
    return;
  }
  ASSERT_NE(found, nullptr);
  // Compares addresses, not contents: the result must point into the manager's own list, and with
  // {1, 2, 2, 3} a lookup of 2 must give the entry at index 1, not its twin at index 2.
  EXPECT_EQ(found, &manager.levels[static_cast<size_t>(c.expectedPosition)]);
  EXPECT_EQ(found->level, c.lookup);
}

// Number minus one is the index only in a complete, ordered file. In {3, 1, 2} level 1 is at index
// 1, and in {5, 1, 5} level 5 would have index 4 in a list of three, yet index 0 is expected.
// INT_MIN is included because subtracting 1 from it overflows an int.
INSTANTIATE_TEST_SUITE_P(Cases, LevelDataManagerLookupTest,
                         ::testing::Values(LookupCase{"First", {1, 2, 3, 4}, 1, 0},
                                           LookupCase{"Middle", {1, 2, 3, 4}, 3, 2},
                                           LookupCase{"Last", {1, 2, 3, 4}, 4, 3},
                                           LookupCase{"Zero", {1, 2, 3, 4}, 0, -1},
                                           LookupCase{"OnePastTheLast", {1, 2, 3, 4}, 5, -1},
                                           LookupCase{"Negative", {1, 2, 3, 4}, -1, -1},
                                           LookupCase{"LowestInt", {1, 2, 3, 4}, INT_MIN, -1},
                                           LookupCase{
                                               "DuplicateTakesTheEarlier", {1, 2, 2, 3}, 2, 1},
                                           LookupCase{"DuplicateAtTheEnds", {5, 1, 5}, 5, 0},
                                           LookupCase{"OutOfOrder", {3, 1, 2}, 1, 1},
                                           LookupCase{"OutOfOrderLast", {3, 1, 2}, 2, 2},
                                           LookupCase{"EmptyList", {}, 1, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelDataManagerTest, EveryNumberFromOneToNIsAtItsPosition) {
  std::vector<std::string> levels;
  for (int n = 1; n <= 25; ++n) {
    levels.push_back(Level(n));
  }
  LevelDataManager& manager = Load(FileOf(levels));

  ASSERT_EQ(manager.levels.size(), 25u);
  for (int n = 1; n <= 25; ++n) {
    EXPECT_EQ(manager.GetLevelData(n), &manager.levels[static_cast<size_t>(n - 1)]) << n;
  }
}

TEST_F(LevelDataManagerTest, ReadsEveryFieldOfALevel) {
  // "QU" shows that the manager keeps a letter entry of more than one character as a single
  // string.
  LevelDataManager& manager = Load(FileOf({Level(
      1, R"(["N","E","O","QU"])",
      R"([{"word":"NO","definition":"A negative"},{"word":"ONE","definition":"A single unit"}])")}));

  const LevelData* level = manager.GetLevelData(1);

  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->letters, (Texts{"N", "E", "O", "QU"}));
  ASSERT_EQ(level->words.size(), 2u);
  EXPECT_EQ(level->words[0].word, "NO");
  EXPECT_EQ(level->words[0].definition, "A negative");
  EXPECT_EQ(level->words[1].word, "ONE");
  EXPECT_EQ(level->words[1].definition, "A single unit");
}

// ---- the creation check ----

TEST_F(LevelDataManagerTest, CreationLogsLevelOneWithItsLettersAndWords) {
  // Level 1 stands second in the file, so the logged level must have been found by its number and
  // not by being first.
  Load(FileOf({Level(2, R"(["X","Y","Z"])"),
               Level(1, R"(["N","E","O"])",
                     R"([{"word":"NO","definition":"A negative"},)"
                     R"({"word":"ON","definition":"Planned or scheduled"},)"
                     R"({"word":"ONE","definition":"Used of a single unit"}])")}));

  EXPECT_EQ(log.Texts(), (Texts{"Level 1", "Letters: N, E, O", "Word: NO, Definition: A negative",
                                "Word: ON, Definition: Planned or scheduled",
                                "Word: ONE, Definition: Used of a single unit"}));
  for (const engine::LogLine& line : log.Lines()) {
    EXPECT_EQ(line.level, LogLevel::Info) << line.text;
  }
}

TEST_F(LevelDataManagerTest, CreationReportsAMissingLevelOneAndKeepsTheOthers) {
  // A missing level 1 is an error in the log only; the levels that were read stay available.
  LevelDataManager& manager = Load(FileOf({Level(2), Level(3)}));

  EXPECT_EQ(log.Texts(LogLevel::Error), (Texts{"Level not found!"}));
  EXPECT_NE(manager.GetLevelData(2), nullptr);
  EXPECT_NE(manager.GetLevelData(3), nullptr);
}

TEST_F(LevelDataManagerTest, UnassignedFileIsReportedAndNothingIsFound) {
  // The typed empty pointer selects the shared_ptr overload of Load; a bare nullptr would match
  // the std::string overload as well.
  LevelDataManager& manager = Load(std::shared_ptr<const engine::TextAsset>{});

  // The missing file does not end the creation step: the check for level 1 still runs and adds the
  // second error.
  EXPECT_EQ(log.Texts(LogLevel::Error), (Texts{"JSON file not assigned!", "Level not found!"}));
  EXPECT_TRUE(log.Texts(LogLevel::Info).empty());
  EXPECT_TRUE(manager.levels.empty());
  ExpectNoLevelsFound(manager);
}

TEST_F(LevelDataManagerTest, UnassignedFileKeepsTheLevelsTheSceneGave) {
  LoadTestScene([] {
    auto& manager = engine::GameObject::Create("LevelDataManager").AddComponent<LevelDataManager>();
    // Levels set directly while the scene is built must survive a creation step that has no file
    // to read.
    manager.levels = {LevelData{1, {"A", "B"}, {}}};
  });

  EXPECT_EQ(log.Texts(), (Texts{"JSON file not assigned!", "Level 1", "Letters: A, B"}));
}

TEST_F(LevelDataManagerTest, FileWithoutLevelsFindsNothing) {
  // A root object without "levels" is not treated as malformed, so the single error comes from the
  // check for level 1.
  LevelDataManager& manager = Load(R"({"version":3})");

  EXPECT_EQ(log.Texts(LogLevel::Error), (Texts{"Level not found!"}));
  ExpectNoLevelsFound(manager);
}

// ---- tolerated input ----

TEST_F(LevelDataManagerTest, UnknownKeysAreIgnored) {
  // Extra keys appear in the root, in a level, and in a word, holding nested objects, arrays and
  // null, so they must be skipped at each depth.
  LevelDataManager& manager = Load(
      R"({"author":"me","levels":[{"level":1,"theme":{"colour":"red"},"letters":["A","B","C"],)"
      R"("words":[{"word":"CAB","definition":"A taxi","score":[1,2]}],"bonus":["ABC"]}],)"
      R"("extra":null})");

  EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
  const LevelData* level = manager.GetLevelData(1);
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->letters, (Texts{"A", "B", "C"}));
  ASSERT_EQ(level->words.size(), 1u);
  EXPECT_EQ(level->words[0].word, "CAB");
  EXPECT_EQ(level->words[0].definition, "A taxi");
}

TEST_F(LevelDataManagerTest, MissingLettersAndWordsReadAsEmptyLists) {
  // Leaving a key out is accepted and gives an empty list or string, unlike a key with a value of
  // the wrong type, which is an error.
  LevelDataManager& manager =
      Load(R"({"levels":[{"level":1},{"level":2,"letters":["A"]},{"level":3,"words":[{}]}]})");

  EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
  // With no letters the line ends after "Letters: ", and with no words no word line follows.
  EXPECT_EQ(log.Texts(), (Texts{"Level 1", "Letters: "}));
  ASSERT_EQ(manager.levels.size(), 3u);
  EXPECT_TRUE(manager.levels[0].letters.empty());
  EXPECT_TRUE(manager.levels[0].words.empty());
  EXPECT_TRUE(manager.levels[1].words.empty());
  EXPECT_TRUE(manager.levels[2].letters.empty());
  ASSERT_EQ(manager.levels[2].words.size(), 1u);
  EXPECT_EQ(manager.levels[2].words[0].word, "");
  EXPECT_EQ(manager.levels[2].words[0].definition, "");
}

// ---- malformed files ----

struct MalformedCase {
  const char* name;
  std::string text;
  std::string place;  // what the error must say about where the fault is
};

class LevelDataManagerMalformedTest : public LevelDataManagerTest,
                                      public ::testing::WithParamInterface<MalformedCase> {};

TEST_P(LevelDataManagerMalformedTest, LogsOneErrorNamingTheFileAndLoadsNoLevels) {
  const MalformedCase& c = GetParam();

  LevelDataManager& manager = Load(c.text);

  const std::vector<std::string> errors = log.Texts(LogLevel::Error);
  // Two errors are expected: the parse error and the failed check for level 1. Asserting the count
  // first keeps the indexing below in range.
  ASSERT_EQ(errors.size(), 2u) << ::testing::PrintToString(errors);
  EXPECT_TRUE(Mentions(errors[0], "levels.json"));
  EXPECT_TRUE(Mentions(errors[0], c.place));
  EXPECT_EQ(errors[1], "Level not found!");
  EXPECT_TRUE(log.Texts(LogLevel::Info).empty());
  // A fault anywhere discards the whole file: several cases put a good level 1 before the bad
  // entry, and it must not be kept.
  EXPECT_TRUE(manager.levels.empty());
  ExpectNoLevelsFound(manager);
}

// Must stand before kTwoLevels, which copies it: variables at namespace scope in one source file
// are initialized from top to bottom.
const std::string kGoodLevelOne = Level(1);
const std::string kTwoLevels = FileOf({kGoodLevelOne, Level(2)});

// Byte positions count from 1 and name the first byte that is missing: a text cut after 60 bytes,
// inside the key "word", fails at byte 61. Paths count from 0, so "levels[1]" is the second entry.
// 4294967297 is 2^32 + 1 and would become 1 if cut to 32 bits, so the range must be checked before
// the value is narrowed.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelDataManagerMalformedTest,
    ::testing::Values(
        MalformedCase{"NotJson", "levels: 1, 2, 3", "not JSON at byte 1"},
        MalformedCase{"EmptyText", "", "not JSON at byte 1"},
        MalformedCase{"TruncatedInAString", kTwoLevels.substr(0, 60), "not JSON at byte 61"},
        MalformedCase{"TruncatedAtTheEnd", kTwoLevels.substr(0, kTwoLevels.size() - 2),
                      "not JSON at byte " + std::to_string(kTwoLevels.size() - 1)},
        MalformedCase{"RootIsAnArray", "[" + kGoodLevelOne + "]", "expected a JSON object"},
        MalformedCase{"LevelsNotAnArray", R"({"levels":{"level":1}})",
                      R"(at "levels": expected an array, found an object)"},
        MalformedCase{"LevelEntryNotAnObject", R"({"levels":[)" + kGoodLevelOne + ",7]}",
                      R"(at "levels[1]": expected an object, found an integer)"},
        MalformedCase{"LevelIsAString", FileOf({kGoodLevelOne, R"({"level":"2"})"}),
                      R"(at "levels[1].level": expected a 32-bit integer, found a string)"},
        MalformedCase{"LevelIsAFraction", R"({"levels":[{"level":1.5}]})",
                      R"(at "levels[0].level": expected a 32-bit integer, found a number)"},
        MalformedCase{"LevelBeyondInt", R"({"levels":[{"level":4294967297}]})",
                      R"(at "levels[0].level": expected a 32-bit integer)"},
        MalformedCase{"LetterIsANumber", FileOf({kGoodLevelOne, Level(2, R"(["A",2,"C"])")}),
                      R"(at "levels[1].letters[1]": expected a string, found an integer)"},
        MalformedCase{"WordIsNull", FileOf({Level(1, R"(["A","B","C"])", R"([{"word":null}])")}),
                      R"(at "levels[0].words[0].word": expected a string, found null)"},
        MalformedCase{"WordsNotAnArray", FileOf({Level(1, R"(["A","B","C"])", R"("CAB")")}),
                      R"(at "levels[0].words": expected an array, found a string)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelDataManagerTest, OnlyTheFirstOfSeveralFaultsIsReported) {
  // The first level has three wrong values and the second has one; the path must name the "level"
  // value that comes first.
  Load(FileOf({R"({"level":"1","letters":[1],"words":7})", R"({"level":false})"}));

  const std::vector<std::string> errors = log.Texts(LogLevel::Error);
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_TRUE(Mentions(errors[0], R"(at "levels[0].level")"));
}

// ---- numbering ----

struct NumberingCase {
  const char* name;
  std::vector<int> numbers;
  std::string warning;  // empty: none
};

class LevelDataManagerNumberingTest : public LevelDataManagerTest,
                                      public ::testing::WithParamInterface<NumberingCase> {};

// Numbering problems are warnings, not errors: the text must match exactly, in a single line, and
// each listed entry is kept, duplicates included.
TEST_P(LevelDataManagerNumberingTest, NumbersListedTwiceOrSkippedAreWarnedOnceByName) {
  std::vector<std::string> levels;
  for (int number : GetParam().numbers) {
    levels.push_back(Level(number));
  }

  LevelDataManager& manager = Load(FileOf(levels));

  const Texts expected =
      GetParam().warning.empty() ? Texts{} : Texts{"Level file levels.json: " + GetParam().warning};
  EXPECT_EQ(log.Texts(LogLevel::Warning), expected);
  EXPECT_EQ(manager.levels.size(), GetParam().numbers.size());
}

// Gaps are counted from 1 up to the highest number: {1, 3, 7} lacks 2 and 4-6, and {2, 3} lacks 1.
// A number listed three times is named once. With INT_MAX the gap 2-2147483646 must come out as
// one range, which rules out storing each missing number. Numbers below 1 draw no warning.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelDataManagerNumberingTest,
    ::testing::Values(
        NumberingCase{"InOrder", {1, 2, 3}, ""},
        NumberingCase{"OutOfOrderButComplete", {2, 1, 3}, ""},
        NumberingCase{"Twice", {1, 2, 2, 3, 3, 3}, "levels listed more than once: 2, 3"},
        NumberingCase{"Gaps", {1, 3, 7}, "levels missing: 2, 4-6"},
        NumberingCase{"NoLevelOne", {2, 3}, "levels missing: 1"},
        NumberingCase{"Both", {1, 1, 4}, "levels listed more than once: 1; levels missing: 2-3"},
        NumberingCase{"HugeNumber", {1, INT_MAX}, "levels missing: 2-2147483646"},
        NumberingCase{"BelowOne", {0, -3, 1}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- one read per run ----

TEST_F(LevelDataManagerTest, AReloadedSceneTakesTheLevelsOfTheFileItWasHandedBefore) {
  // An ofstream does not create directories, so this must come before the first write.
  std::filesystem::create_directories(dataDir());
  const auto path = dataDir() / "levels.json";
  // The temporary stream is closed at the end of the statement, so the text is on disk before it
  // is loaded. Leaving out level 2 makes the first load log a warning, which the reload must not
  // repeat.
  std::ofstream(path) << FileOf({Level(1), Level(3)});
  LevelDataManager& first = Load(engine::TextAsset::LoadOnce(path));
  // Overwriting the file with text that is not JSON makes a second read visible, as the levels
  // would then be lost.
  std::ofstream(path) << "no longer read";
  // Must follow the first load, so that the log checks below see just what the reload wrote.
  log.Clear();

  engine().LoadScene("Test");
  Frames(1);

  LevelDataManager* again = scene().FindFirst<LevelDataManager>();
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again, &first);
  ASSERT_EQ(again->levels.size(), 2u);
  EXPECT_EQ(again->levels[1].level, 3);
  // The file's faults were told when it was read; the check of level 1 runs for every scene.
  EXPECT_TRUE(log.Texts(LogLevel::Warning).empty());
  EXPECT_EQ(log.Texts().front(), "Level 1");
}

TEST_F(LevelDataManagerTest, MissingFileIsReportedWithItsPathBeforeTheUnassignedFile) {
  // No file is written here, so the load fails and the manager is given no asset; the read error
  // therefore comes before the manager's two.
  const auto path = dataDir() / "levels.json";

  Load(engine::TextAsset::Load(path));

  EXPECT_EQ(log.Texts(LogLevel::Error),
            (Texts{"Cannot read text asset " + path.string() +
                       ": it cannot be opened: No such file or directory",
                   "JSON file not assigned!", "Level not found!"}));
}

// ---- bad level files on disk ----

// A level file as the game finds it at start, and the first error it must give.
struct BadFileCase {
  const char* name;
  // A plain function pointer, so the lambdas in the cases cannot capture; kTwoLevels is within
  // their reach because it is at namespace scope.
  void (*make)(const std::filesystem::path& path);
  std::vector<std::string> errors;  // pieces of each error, in order
};

class LevelDataManagerBadFileTest : public LevelDataManagerTest,
                                    public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(LevelDataManagerBadFileTest, IsReportedWithoutCrashingAndLeavesNoLevels) {
  std::filesystem::create_directories(dataDir());
  const auto path = dataDir() / "levels.json";
  GetParam().make(path);

  LevelDataManager& manager = Load(engine::TextAsset::Load(path));

  const Texts errors = log.Texts(LogLevel::Error);
  // The equal count is asserted first because the loop indexes both lists with the same i and
  // front() needs at least one error.
  ASSERT_EQ(errors.size(), GetParam().errors.size()) << ::testing::PrintToString(errors);
  for (size_t i = 0; i < errors.size(); ++i) {
    EXPECT_TRUE(Mentions(errors[i], GetParam().errors[i]));
  }
  EXPECT_TRUE(Mentions(errors.front(), "levels.json"));
  ExpectNoLevelsFound(manager);
}

const std::string kUnreadable = "Cannot read text asset ";

// The number of errors tells the two kinds of failure apart. A file that cannot be read leaves the
// manager without an asset, which gives three errors; a file that is read but does not parse gives
// two. Opening a FIFO for reading normally waits for a writer, so that case also shows that
// loading reports the file type instead of hanging.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelDataManagerBadFileTest,
    ::testing::Values(
        BadFileCase{"Missing",
                    [](const auto&) {},
                    {kUnreadable, "JSON file not assigned!", "Level not found!"}},
        BadFileCase{"Truncated",
                    [](const auto& p) { std::ofstream(p) << kTwoLevels.substr(0, 40); },
                    {"not JSON at byte", "Level not found!"}},
        BadFileCase{"TooLarge",
                    [](const auto& p) {
                      // One byte over the limit, the smallest size that must be refused.
                      std::ofstream(p) << std::string(engine::TextAsset::kMaxBytes + 1, ' ');
                    },
                    {"larger than", "JSON file not assigned!", "Level not found!"}},
        BadFileCase{"WrongTypes",
                    [](const auto& p) { std::ofstream(p) << R"({"levels":[{"level":"one"}]})"; },
                    {"expected a 32-bit integer, found a string", "Level not found!"}},
        BadFileCase{"Fifo",
                    [](const auto& p) { ::mkfifo(p.c_str(), 0600); },
                    {"it is a FIFO", "JSON file not assigned!", "Level not found!"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
