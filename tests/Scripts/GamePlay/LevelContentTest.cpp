/*
 * Loads the level file through a real LevelDataManager and walks its levels, and separately runs
 * the Python generator in check mode on the same file. The Check methods do not fail the test
 * themselves: they add texts to a shared list through Violation, and ReportViolations turns that
 * list into one failure at the end. SetUp must succeed first, because the checks read the levels
 * through the manager it creates.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "GamePlay/LevelDataManager.h"
#include "platform/core/GameObject.h"
#include "platform/storage/TextAsset.h"
#include "support/EngineFixture.h"

// Checks the shipped level file against the rules the game and its players rely on, so that
// a bad edit of the data fails the build instead of reaching a player as an unsolvable or
// spoiled level. The rules on the words themselves (everyday words, blocked words, clues,
// variety, difficulty) live in the generator's own check, which this test runs.
namespace {

constexpr size_t kMinimumLevels = 500;
constexpr size_t kFewestLetters = 3;
constexpr size_t kMostLetters = 7;
constexpr size_t kFewestWords = 2;
constexpr size_t kMostWords = 10;
constexpr size_t kShortestWord = 3;
constexpr size_t kLongestDefinition = 90;
// Limits the listing so that one mistake repeated over many levels does not flood the output; the
// full count is still reported.
constexpr size_t kViolationsShown = 20;

bool IsUpperCaseWord(const std::string& text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

std::string Lower(const std::string& text) {
  std::string lower = text;
  for (char& c : lower) {
    // std::tolower is undefined for negative values other than EOF, and a char from an accented
    // letter may be negative, hence the cast to unsigned char.
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return lower;
}

bool IsAsciiLetter(char c) {
  return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

// Counts characters, not bytes, so a definition with an accent is not held against its length.
size_t CharacterCount(const std::string& text) {
  return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    // In UTF-8 the second and later bytes of a character have the form 10xxxxxx, so masking with
    // 0xC0 gives 0x80 for them. An "é" is the bytes C3 A9: C3 counts, A9 does not, which makes one
    // character.
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

// Whether `text` holds `word` as a whole word, ignoring case.
bool ContainsWholeWord(const std::string& text, const std::string& word) {
  const std::string haystack = Lower(text);
  const std::string needle = Lower(word);
  // Goes on after a hit inside a longer word. For "cat" in "concatenate, a cat" the hit at 3 has a
  // letter before it and is passed over; the hit at 15 follows a space and ends the text, so it
  // counts.
  for (size_t at = haystack.find(needle); at != std::string::npos;
       at = haystack.find(needle, at + 1)) {
    const bool startsWord = at == 0 || !IsAsciiLetter(haystack[at - 1]);
    const size_t end = at + needle.size();
    const bool endsWord = end == haystack.size() || !IsAsciiLetter(haystack[end]);
    if (startsWord && endsWord) {
      return true;
    }
  }
  return false;
}

// Whether `word` can be spelled from `letters`, each letter used at most once.
bool SpelledFrom(const std::string& word, const std::vector<std::string>& letters) {
  std::map<char, int> available;
  for (const std::string& letter : letters) {
    // An entry that is not exactly one byte long adds nothing to the supply; CheckLetters reports
    // such entries.
    if (letter.size() == 1) {
      ++available[letter[0]];
    }
  }
  for (char c : word) {
    // A letter that is not in the map starts at 0, so its first use gives -1 and fails. GOOD from
    // D, O, G takes O from 1 to 0 and then to -1, so it is refused at the second O.
    if (--available[c] < 0) {
      return false;
    }
  }
  return true;
}

class LevelContentTest : public EngineFixture {
 protected:
  void SetUp() override {
    auto file = engine::TextAsset::Load(WORDWHEEL_ASSETS_DIR "/levels.json");
    // A fatal failure in SetUp keeps the test body from running, so the checks do not go on
    // without a file.
    ASSERT_NE(file, nullptr) << "the level file is missing";
    LoadTestScene([this, file] {
      manager_ = &engine::GameObject::Create("LevelDataManager").AddComponent<LevelDataManager>();
      // The file is assigned while the scene is being built, before the manager's creation step
      // reads it.
      manager_->jsonFile = file;
    });
    // A file the manager could not read or parse ends the test here with the manager's own
    // messages, instead of as an empty level list later.
    ASSERT_TRUE(log.Texts(engine::LogLevel::Error).empty())
        << ::testing::PrintToString(log.Texts(engine::LogLevel::Error));
  }

  const std::vector<LevelData>& levels() const { return manager_->levels; }

  void Violation(int level, const std::string& what) {
    violations_.push_back("level " + std::to_string(level) + ": " + what);
  }

  void CheckNumber(const LevelData& level, int expected) {
    // Numbers must run from 1 without gaps, in file order. The message is filed under the number
    // the entry carries, and names the position where it was found.
    if (level.level != expected) {
      Violation(level.level, "found at position " + std::to_string(expected) + ", where level " +
                                 std::to_string(expected) + " belongs");
    }
  }

  void CheckLetters(const LevelData& level) {
    const size_t count = level.letters.size();
    if (count < kFewestLetters || count > kMostLetters) {
      Violation(level.level, std::to_string(count) + " letters, expected 3 to 7");
    }
    for (const std::string& letter : level.letters) {
      if (letter.size() != 1 || !IsUpperCaseWord(letter)) {
        Violation(level.level, "letter \"" + letter + "\" is not one upper-case letter A-Z");
      }
    }
  }

  void CheckWords(const LevelData& level) {
    const size_t count = level.words.size();
    if (count < kFewestWords || count > kMostWords) {
      Violation(level.level, std::to_string(count) + " words, expected 2 to 10");
    }
    std::set<std::string> seen;
    size_t previousLength = 0;
    for (const WordData& entry : level.words) {
      CheckWord(level, entry);
      // insert reports false in `second` when the word is already in the set, so a word listed
      // three times gives two violations.
      if (!seen.insert(entry.word).second) {
        Violation(level.level, "word " + entry.word + " appears twice");
      }
      // Words must be sorted by length, with ties allowed: lengths 3, 4, 4 pass, while 4, 3 is
      // reported at the second word.
      if (entry.word.size() < previousLength) {
        Violation(level.level, "word " + entry.word + " comes after a longer word");
      }
      previousLength = entry.word.size();
    }
  }

  void CheckWord(const LevelData& level, const WordData& entry) {
    const std::string& word = entry.word;
    if (!IsUpperCaseWord(word)) {
      Violation(level.level, "word \"" + word + "\" is not upper case A-Z");
      // The later checks assume a non-empty word of A-Z, so a malformed word gets this one message
      // and no follow-ups.
      return;
    }
    if (word.size() < kShortestWord) {
      Violation(level.level, "word " + word + " is too short");
    }
    if (!SpelledFrom(word, level.letters)) {
      Violation(level.level, "word " + word + " cannot be spelled from its letters");
    }
    CheckDefinition(level, entry);
  }

  void CheckDefinition(const LevelData& level, const WordData& entry) {
    const std::string& definition = entry.definition;
    if (definition.empty()) {
      Violation(level.level, "word " + entry.word + " has no definition");
      return;
    }
    if (CharacterCount(definition) > kLongestDefinition) {
      Violation(level.level, "definition of " + entry.word + " is longer than 90 characters (" +
                                 std::to_string(CharacterCount(definition)) + ")");
    }
    if (ContainsWholeWord(definition, entry.word)) {
      Violation(level.level,
                "definition of " + entry.word + " gives the word away: \"" + definition + "\"");
    }
  }

  // Needs at least one level, since front() and back() are undefined on an empty vector; the
  // calling test asserts that first.
  void CheckLetterCountsRise() {
    if (levels().front().letters.size() != kFewestLetters) {
      Violation(levels().front().level, "the first level must have 3 letters");
    }
    if (levels().back().letters.size() != kMostLetters) {
      Violation(levels().back().level, "the last level must have 7 letters");
    }
    // Neighbours may have the same count: 3, 3, 4 passes, while 4, 3 is reported at the second
    // level.
    for (size_t i = 1; i < levels().size(); ++i) {
      if (levels()[i].letters.size() < levels()[i - 1].letters.size()) {
        Violation(levels()[i].level, "has fewer letters than the level before it");
      }
    }
  }

  void ReportViolations() const {
    if (violations_.empty()) {
      return;
    }
    std::string report;
    for (size_t i = 0; i < std::min(violations_.size(), kViolationsShown); ++i) {
      report += "  " + violations_[i] + "\n";
    }
    // With 25 violations the first 20 are listed and this line says "... and 5 more".
    if (violations_.size() > kViolationsShown) {
      report += "  ... and " + std::to_string(violations_.size() - kViolationsShown) + " more\n";
    }
    ADD_FAILURE() << violations_.size() << " problems in the level file:\n" << report;
  }

 private:
  LevelDataManager* manager_ = nullptr;
  std::vector<std::string> violations_;
};

// Runs a command and returns its exit status and everything it printed.
std::pair<int, std::string> RunCommand(const std::string& command) {
  std::string output;
  // popen captures standard output alone; the redirection adds the error stream, so a Python
  // traceback reaches the failure message.
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) {
    return {-1, "could not start: " + command};
  }
  std::array<char, 4096> buffer{};
  // fgets takes at most 4095 characters a time, so a longer line arrives in pieces that are joined
  // again here.
  while (fgets(buffer.data(), static_cast<int>(buffer.size()), pipe) != nullptr) {
    output += buffer.data();
  }
  // pclose returns the wait status, which is 0 when the command exited normally with code 0.
  return {pclose(pipe), output};
}

TEST(LevelContentRules, PassTheGeneratorCheck) {
  const auto [status, output] =
      RunCommand("python3 " WORDWHEEL_ASSETS_DIR
                 "/../tools/make_levels.py --check --output " WORDWHEEL_ASSETS_DIR "/levels.json");
  EXPECT_EQ(status, 0) << output;
  // Asks for the summary line as well as the status, so a script that ends with 0 without having
  // checked the levels does not pass.
  EXPECT_NE(output.find(" levels, 0 problems"), std::string::npos) << output;
}

TEST_F(LevelContentTest, HasEnoughLevels) {
  EXPECT_GE(levels().size(), kMinimumLevels);
}

TEST_F(LevelContentTest, OpensWithASmallEasyLevel) {
  ASSERT_FALSE(levels().empty());
  EXPECT_EQ(levels().front().letters.size(), kFewestLetters);
  EXPECT_LE(levels().front().words.size(), 3U);
}

TEST_F(LevelContentTest, EveryLevelFollowsTheRules) {
  ASSERT_FALSE(levels().empty());
  for (size_t i = 0; i < levels().size(); ++i) {
    CheckNumber(levels()[i], static_cast<int>(i) + 1);
    CheckLetters(levels()[i]);
    CheckWords(levels()[i]);
  }
  // Comes after the loop because it compares levels with each other, but before the report so that
  // its findings are included.
  CheckLetterCountsRise();
  ReportViolations();
}

}  // namespace
