/*
 * Exercises a string store kept in prefs.json, mostly by writing through one store and then
 * checking the bytes on disk or opening a second store on the same directory. The cases follow
 * three paths: a write that passes through prefs.json.tmp before it replaces the file, a write
 * that fails or is interrupted, and a start on a file that cannot be used and is moved aside. The
 * captured log is part of the expected result, so many tests fix the number of entries as well as
 * their text. The directory tests change process-wide environment variables and rely on a guard to
 * restore them. The facade test at the end needs the engine that the fixture runs.
 */
#include "platform/storage/PreferenceStore.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/storage/Preferences.h"
#include "support/EngineFixture.h"

using engine::LogLevel;
using engine::Preferences;
using engine::PreferenceStore;
using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// Binary mode keeps the bytes exactly as they are on disk. A file that cannot be opened gives an
// empty string instead of a failure, so equality with non-empty text also shows that the file
// exists.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteFile(const std::filesystem::path& path, const std::string& text) {
  // An ofstream creates a file but not the directories above it, so they have to exist first.
  std::filesystem::create_directories(path.parent_path());
  // The stream is a temporary, so the text is flushed and the file closed at the end of this
  // statement, before a store opens the path.
  std::ofstream(path, std::ios::binary) << text;
}

// The files in `dir` whose names start with `prefix`.
std::vector<std::filesystem::path> FilesStartingWith(const std::filesystem::path& dir,
                                                     const std::string& prefix) {
  std::vector<std::filesystem::path> found;
  // The order of entries is unspecified, so a caller that expects several files must not depend on
  // it. The iterator throws if `dir` does not exist.
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (entry.path().filename().string().starts_with(prefix)) {
      found.push_back(entry.path());
    }
  }
  return found;
}

class PreferenceStoreTest : public EngineFixture {
 protected:
  std::filesystem::path prefsFile() const { return dataDir() / "prefs.json"; }
};

// The file is read while the store is still alive, so its bytes must come from the SetString call
// and not from a destructor. The value is JSON text itself but is stored as a plain string, which
// is why its quotes appear escaped on disk.
TEST_F(PreferenceStoreTest, SetIsOnDiskBeforeItReturns) {
  PreferenceStore store(dataDir());

  ASSERT_TRUE(store.SetString("SettingData", "{\"IsOnMusic\":true}"));

  EXPECT_EQ(store.filePath(), prefsFile());
  EXPECT_EQ(ReadFile(prefsFile()), R"({"SettingData":"{\"IsOnMusic\":true}"})");
}

// The inner scope ends the first store before the second one opens the directory. "a" is set twice
// and must return the later value, and "gone" must be absent rather than empty, which the returned
// fallback shows.
TEST_F(PreferenceStoreTest, ValuesSurviveANewStoreOnTheSameDirectory) {
  {
    PreferenceStore store(dataDir());
    store.SetString("a", "1");
    store.SetString("b", "\xC3\xA9t\xC3\xA9");
    store.SetString("a", "2");
    store.SetString("gone", "x");
    store.DeleteKey("gone");
  }

  PreferenceStore again(dataDir());

  EXPECT_EQ(again.GetString("a"), "2");
  EXPECT_EQ(again.GetString("b"), "\xC3\xA9t\xC3\xA9");
  EXPECT_FALSE(again.HasKey("gone"));
  EXPECT_EQ(again.GetString("gone", "fallback"), "fallback");
  EXPECT_THAT(log.Texts(LogLevel::Error), ElementsAre());
}

TEST_F(PreferenceStoreTest, BrokenUtf8IsStoredReplacedNotThrown) {
  PreferenceStore store(dataDir());

  // The byte 0xFF never occurs in valid UTF-8. The write still succeeds, and the byte comes back
  // as EF BF BD, the encoding of U+FFFD, so two bytes go in and four come out.
  EXPECT_TRUE(store.SetString("name", "a\xFF"));

  EXPECT_EQ(PreferenceStore(dataDir()).GetString("name"), "a\xEF\xBF\xBD");
}

TEST_F(PreferenceStoreTest, MissingDirectoryIsCreatedOnTheFirstWrite) {
  // Two missing levels, so creating just the last directory would not be enough. The store can be
  // built and queried before either of them exists.
  const auto nested = dataDir() / "deeper" / "still";
  PreferenceStore store(nested);
  EXPECT_FALSE(store.HasKey("a"));

  ASSERT_TRUE(store.SetString("a", "1"));

  EXPECT_TRUE(std::filesystem::exists(nested / "prefs.json"));
}

TEST_F(PreferenceStoreTest, WriteInterruptedBeforeTheRenameLeavesTheOldFileWhole) {
  PreferenceStore store(dataDir());
  store.SetString("coins", "100");
  const std::string before = ReadFile(prefsFile());
  // The hook runs after the temporary file is made and before it replaces prefs.json. Its
  // exception leaves through SetString, which stops the write at the point where a crash would do
  // the most harm.
  store.SetBeforeReplaceHook([] { throw std::runtime_error("power cut"); });

  EXPECT_THROW(store.SetString("coins", "999999"), std::runtime_error);

  EXPECT_EQ(ReadFile(prefsFile()), before);
  // This store starts with the leftover temporary file beside the old prefs.json. It must read
  // "100" and must not report the leftover as an error.
  PreferenceStore reopened(dataDir());
  EXPECT_EQ(reopened.GetString("coins"), "100");
  EXPECT_THAT(log.Texts(LogLevel::Error), ElementsAre());
}

TEST_F(PreferenceStoreTest, WriteAfterAnInterruptedOneSucceeds) {
  PreferenceStore store(dataDir());
  store.SetString("coins", "100");
  store.SetBeforeReplaceHook([] { throw std::runtime_error("power cut"); });
  EXPECT_THROW(store.SetString("coins", "5"), std::runtime_error);
  // A null hook ends the simulated interruption. The temporary file of the failed attempt is still
  // on disk here, so the next write has to cope with it.
  store.SetBeforeReplaceHook(nullptr);

  ASSERT_TRUE(store.SetString("coins", "6"));

  EXPECT_EQ(PreferenceStore(dataDir()).GetString("coins"), "6");
}

TEST_F(PreferenceStoreTest, UnwritableDirectoryKeepsTheValueInMemoryAndLogs) {
  // A regular file stands where the store expects its directory, so nothing can be created below
  // it. Unlike a permission change, this also stops root.
  WriteFile(dataDir() / "file", "not a directory");
  PreferenceStore store(dataDir() / "file");

  EXPECT_FALSE(store.SetString("a", "1"));

  // The false result concerns the disk alone: the new value stays readable from this store, though
  // a later store could not find it.
  EXPECT_EQ(store.GetString("a"), "1");
  EXPECT_THAT(log.Texts(LogLevel::Error),
              ElementsAre(HasSubstr("Preferences: cannot write " +
                                    (dataDir() / "file" / "prefs.json.tmp").string() +
                                    ": Not a directory")));
}

// A run of failed writes gives one error entry, and a success ends the run. Here three failures
// give the first entry, the write of "5" succeeds, and the failure of "6" gives the second, so
// five calls after construction leave two errors and one info line.
TEST_F(PreferenceStoreTest, FailingWritesAreLoggedOnceUntilOneSucceeds) {
  WriteFile(dataDir() / "data", "in the way of the directory");
  PreferenceStore store(dataDir() / "data");
  EXPECT_FALSE(store.SetString("a", "1"));
  EXPECT_FALSE(store.SetString("a", "2"));
  EXPECT_FALSE(store.SetStrings({{"a", "3"}, {"b", "4"}}));
  EXPECT_THAT(log.Texts(LogLevel::Error), ElementsAre(HasSubstr("cannot write")));

  std::filesystem::remove(dataDir() / "data");
  EXPECT_TRUE(store.SetString("a", "5"));
  // remove returns false when there was nothing to delete, so this checks that the successful
  // write left no temporary file behind.
  EXPECT_FALSE(std::filesystem::remove(dataDir() / "data" / "prefs.json.tmp"));
  // By now the store has made "data" a directory with prefs.json in it, so it takes remove_all to
  // clear the path for a file of that name.
  std::filesystem::remove_all(dataDir() / "data");
  WriteFile(dataDir() / "data", "in the way again");
  EXPECT_FALSE(store.SetString("a", "6"));

  EXPECT_THAT(log.Texts(LogLevel::Error),
              ElementsAre(HasSubstr("cannot write"), HasSubstr("cannot write")));
  EXPECT_THAT(log.Texts(LogLevel::Info), ElementsAre(HasSubstr("is written again")));
}

// A broken prefs.json and the reason the log must give.
struct CorruptCase {
  // Becomes part of the test's name, so it must be unique in its list and use just letters, digits
  // and underscores.
  std::string name;
  std::string content;
  // Matched as a part of the log entry, not as the whole of it.
  std::string why;
};

// GoogleTest finds this overload through the argument's namespace and shows the name instead of a
// dump of the struct's bytes.
void PrintTo(const CorruptCase& c, std::ostream* out) {
  *out << c.name;
}

class PreferenceCorruptTest : public PreferenceStoreTest,
                              public ::testing::WithParamInterface<CorruptCase> {};

// The whole recovery has to happen in the constructor: nothing else is called on the store before
// the checks. The broken bytes must survive unchanged in the moved file, so a user's data can
// still be rescued by hand.
TEST_P(PreferenceCorruptTest, FileIsMovedAsideLoggedAndTheStoreStartsEmpty) {
  WriteFile(prefsFile(), GetParam().content);

  PreferenceStore store(dataDir());

  EXPECT_FALSE(store.HasKey("a"));
  EXPECT_FALSE(std::filesystem::exists(prefsFile()));
  const auto aside = FilesStartingWith(dataDir(), "prefs.json.corrupt-");
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(ReadFile(aside[0]), GetParam().content);
  // Exactly one entry, and that same entry must hold the original path, the reason and the new
  // path.
  EXPECT_THAT(log.Texts(LogLevel::Error),
              ElementsAre(AllOf(HasSubstr(prefsFile().string()), HasSubstr(GetParam().why),
                                HasSubstr(aside[0].string()))));

  // The move must leave a usable store: the next write creates a fresh prefs.json that a second
  // store accepts.
  ASSERT_TRUE(store.SetString("a", "1"));
  EXPECT_EQ(PreferenceStore(dataDir()).GetString("a"), "1");
}

// The cases separate text that does not parse from text that parses into the wrong shape. 1e400
// follows the JSON grammar but exceeds the range of a double, about 1.8e308, and is reported as
// not JSON. One non-string value rejects the whole file: in NonStringValue the valid "a" is
// dropped along with "b".
INSTANTIATE_TEST_SUITE_P(
    Cases, PreferenceCorruptTest,
    ::testing::Values(CorruptCase{"NotJson", "{\"a\":", "it is not JSON"},
                      CorruptCase{"Empty", "", "it is not JSON"},
                      CorruptCase{"JsonArray", "[\"a\",\"1\"]", "it is not a JSON object"},
                      CorruptCase{"NonStringValue", "{\"a\":\"1\",\"b\":2}",
                                  "the value of \"b\" is not a string"},
                      CorruptCase{"NumberTooLarge", "{\"a\":1e400}", "it is not JSON"}),
    [](const auto& info) { return info.param.name; });

// Something in place of prefs.json that is no readable save, and the reason the log gives.
struct UnreadableCase {
  std::string name;
  // Gets the full path of prefs.json, whose directory already exists, and must leave something at
  // that path.
  std::function<void(const std::filesystem::path&)> make;
  std::string why;
};

void PrintTo(const UnreadableCase& c, std::ostream* out) {
  *out << c.name;
}

class PreferenceUnreadableTest : public PreferenceStoreTest,
                                 public ::testing::WithParamInterface<UnreadableCase> {};

// The moved entry may be a directory or a FIFO, so its content is not read back as in the
// corrupt-text test. Reading a FIFO that has no writer would block.
TEST_P(PreferenceUnreadableTest, IsMovedAsideWithWhatFailedAndTheStoreStartsEmpty) {
  std::filesystem::create_directories(dataDir());
  GetParam().make(prefsFile());

  PreferenceStore store(dataDir());

  // symlink_status looks at the link itself. Following it would answer for the target, which says
  // nothing about whether the link was moved.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(prefsFile())));
  const auto aside = FilesStartingWith(dataDir(), "prefs.json.corrupt-");
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_THAT(log.Texts(LogLevel::Error),
              ElementsAre(AllOf(HasSubstr(prefsFile().string()), HasSubstr(GetParam().why),
                                HasSubstr(aside[0].string()))));
  ASSERT_TRUE(store.SetString("a", "1"));
  EXPECT_EQ(PreferenceStore(dataDir()).GetString("a"), "1");
}

// Each case is stopped by a different check. The million brackets of NestedTooDeep stay far below
// the 4194304-byte limit, so it is the depth that must refuse them.
INSTANTIATE_TEST_SUITE_P(
    Cases, PreferenceUnreadableTest,
    ::testing::Values(
        UnreadableCase{"Directory", [](const auto& p) { std::filesystem::create_directory(p); },
                       "it is a directory, not a regular file"},
        UnreadableCase{"Fifo", [](const auto& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
                       "it is a FIFO, not a regular file"},
        // Reading the start of a process's own memory fails with an I/O error.
        UnreadableCase{"InputOutputError",
                       [](const auto& p) { std::filesystem::create_symlink("/proc/self/mem", p); },
                       "reading it failed: Input/output error"},
        UnreadableCase{"TooLarge",
                       [](const auto& p) {
                         // The file is well-formed JSON, so its size is the sole reason to refuse
                         // it. The value alone fills the limit and the text around it adds 6 + 2
                         // bytes, which makes 4194304 + 8 = 4194312.
                         WriteFile(p, "{\"a\":\"" +
                                          std::string(PreferenceStore::kMaxFileBytes, 'x') + "\"}");
                       },
                       "it is larger than the 4194304 bytes such a file may hold"},
        UnreadableCase{"NestedTooDeep",
                       [](const auto& p) { WriteFile(p, std::string(1'000'000, '[')); },
                       "it is nested deeper than 64 levels"}),
    [](const auto& info) { return info.param.name; });

TEST_F(PreferenceStoreTest, FileThatCannotBeOpenedSaysWhy) {
  if (::geteuid() == 0) {
    GTEST_SKIP() << "permissions do not bind root";
  }
  // The content is valid and the file is a regular one, so the open is the step that fails once
  // the permissions are gone.
  WriteFile(prefsFile(), "{}");
  std::filesystem::permissions(prefsFile(), std::filesystem::perms::none);

  PreferenceStore store(dataDir());

  EXPECT_THAT(log.Texts(LogLevel::Error),
              ElementsAre(HasSubstr("it cannot be opened: Permission denied")));
}

TEST_F(PreferenceStoreTest, TemporaryFileOfAnInterruptedWriteIsRemovedAtStart) {
  {
    PreferenceStore store(dataDir());
    store.SetString("coins", "100");
    store.SetBeforeReplaceHook([] { throw std::runtime_error("killed"); });
    EXPECT_THROW(store.SetString("coins", "5"), std::runtime_error);
  }
  // An ASSERT, because without a leftover file the checks below would pass without proving
  // anything.
  ASSERT_TRUE(std::filesystem::exists(dataDir() / "prefs.json.tmp"));

  PreferenceStore again(dataDir());

  EXPECT_FALSE(std::filesystem::exists(dataDir() / "prefs.json.tmp"));
  // The value is that of the last completed write: "5" never got past the temporary file. The
  // clean-up is reported as Info, not as Error.
  EXPECT_EQ(again.GetString("coins"), "100");
  EXPECT_THAT(log.Texts(LogLevel::Error), ElementsAre());
  EXPECT_THAT(log.Texts(LogLevel::Info), ElementsAre(HasSubstr("prefs.json.tmp")));
}

TEST_F(PreferenceStoreTest, SeveralValuesAreSetWithOneWriteThatIsOnDiskBeforeItReturns) {
  PreferenceStore store(dataDir());
  store.SetString("kept", "k");
  int writes = 0;
  // The hook runs once for each replacement of the file, so counting its calls counts the writes.
  // It is set after "kept" is stored, which leaves that write out of the count.
  store.SetBeforeReplaceHook([&] { ++writes; });

  ASSERT_TRUE(store.SetStrings({{"a", "1"}, {"b", "2"}, {"a", "3"}}));

  EXPECT_EQ(writes, 1);
  // For the repeated key the later pair wins, so "a" is "3". The keys come out in sorted order,
  // with "kept" last although it was set first.
  EXPECT_EQ(ReadFile(prefsFile()), R"({"a":"3","b":"2","kept":"k"})");
}

// Each constructor moves its broken file aside, which frees prefs.json for the next one. The two
// starts follow each other at once, so the name given to a moved file must differ even then.
TEST_F(PreferenceStoreTest, SecondCorruptFileDoesNotReplaceTheFirstMovedAside) {
  WriteFile(prefsFile(), "first");
  PreferenceStore first(dataDir());
  WriteFile(prefsFile(), "second");
  PreferenceStore second(dataDir());

  const auto aside = FilesStartingWith(dataDir(), "prefs.json.corrupt-");
  ASSERT_EQ(aside.size(), 2u);
  std::vector<std::string> contents{ReadFile(aside[0]), ReadFile(aside[1])};
  // Sorted because the directory listing may return the two files in either order.
  std::sort(contents.begin(), contents.end());
  EXPECT_THAT(contents, ElementsAre("first", "second"));
}

// Sets or clears environment variables for one test and puts them back afterwards.
class EnvironmentGuard {
 public:
  // Copies each value, since the pointer from getenv may no longer be valid after the variable
  // changes. A variable that was not set is kept as nullopt, which differs from one set to an
  // empty string.
  explicit EnvironmentGuard(std::vector<std::string> names) : names_(std::move(names)) {
    for (const std::string& name : names_) {
      const char* value = std::getenv(name.c_str());
      saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
    }
  }
  // Runs also when a failed ASSERT leaves the test early, so changed variables do not leak into
  // later tests in the process.
  ~EnvironmentGuard() {
    for (size_t i = 0; i < names_.size(); ++i) {
      Set(names_[i], saved_[i]);
    }
  }
  // A copy would restore the same variables a second time, at the end of its own life.
  EnvironmentGuard(const EnvironmentGuard&) = delete;
  EnvironmentGuard& operator=(const EnvironmentGuard&) = delete;

  // nullopt removes the variable, while an empty string sets it to empty. The directory cases need
  // both states.
  static void Set(const std::string& name, const std::optional<std::string>& value) {
    if (value) {
      ::setenv(name.c_str(), value->c_str(), 1);
    } else {
      ::unsetenv(name.c_str());
    }
  }

 private:
  std::vector<std::string> names_;
  // saved_[i] is the earlier value of names_[i], so the two vectors must keep the same length and
  // order.
  std::vector<std::optional<std::string>> saved_;
};

// One environment and the directory it must lead to. nullopt means that the variable is not set at
// all.
struct DirectoryCase {
  std::string name;
  std::optional<std::string> dataDir;
  std::optional<std::string> xdg;
  std::optional<std::string> home;
  std::string expected;
};

void PrintTo(const DirectoryCase& c, std::ostream* out) {
  *out << c.name;
}

class PreferenceDirectoryTest : public ::testing::TestWithParam<DirectoryCase> {};

TEST_P(PreferenceDirectoryTest, DefaultDirectoryFollowsTheEnvironment) {
  // Must come before the first Set, or the guard would save the test's own values. It lists every
  // variable that the test changes.
  EnvironmentGuard guard({"WORDWHEEL_DATA_DIR", "XDG_DATA_HOME", "HOME"});
  const DirectoryCase& c = GetParam();
  EnvironmentGuard::Set("WORDWHEEL_DATA_DIR", c.dataDir);
  EnvironmentGuard::Set("XDG_DATA_HOME", c.xdg);
  EnvironmentGuard::Set("HOME", c.home);

  EXPECT_EQ(PreferenceStore::DefaultDirectory("wordwheel"), std::filesystem::path(c.expected));
}

// The rows walk down the order of precedence. The application's own variable is used as it is,
// XDG_DATA_HOME gets the application name appended, and HOME gets .local/share and the name. Empty
// values count as unset, and a relative XDG_DATA_HOME is skipped: "rel" with home /home/p gives
// /home/p/.local/share/wordwheel.
INSTANTIATE_TEST_SUITE_P(
    Cases, PreferenceDirectoryTest,
    ::testing::Values(DirectoryCase{"OwnVariableFirst", "/tmp/ww", "/xdg", "/home/p", "/tmp/ww"},
                      DirectoryCase{"ThenXdg", std::nullopt, "/xdg", "/home/p", "/xdg/wordwheel"},
                      DirectoryCase{"EmptyOwnVariableIsIgnored", "", "/xdg", "/home/p",
                                    "/xdg/wordwheel"},
                      DirectoryCase{"ThenHome", std::nullopt, std::nullopt, "/home/p",
                                    "/home/p/.local/share/wordwheel"},
                      DirectoryCase{"EmptyXdgIsIgnored", std::nullopt, "", "/home/p",
                                    "/home/p/.local/share/wordwheel"},
                      DirectoryCase{"RelativeXdgIsIgnored", std::nullopt, "rel", "/home/p",
                                    "/home/p/.local/share/wordwheel"}),
    [](const auto& info) { return info.param.name; });

// The name is put in capitals and followed by _DATA_DIR, so "my_app" looks up MY_APP_DATA_DIR.
TEST(PreferenceDirectoryVariableTest, VariableIsNamedAfterTheApplication) {
  EnvironmentGuard guard({"MY_APP_DATA_DIR"});
  EnvironmentGuard::Set("MY_APP_DATA_DIR", "/data/my");

  EXPECT_EQ(PreferenceStore::DefaultDirectory("my_app"), std::filesystem::path("/data/my"));
}

// ---- the facade over the running engine's store ----

TEST_F(PreferenceStoreTest, FacadeUsesTheEnginesDataDirectory) {
  EXPECT_FALSE(Preferences::HasKey("k"));

  ASSERT_TRUE(Preferences::SetString("k", "v"));

  EXPECT_TRUE(Preferences::HasKey("k"));
  EXPECT_EQ(Preferences::GetString("k"), "v");
  // A separate store sees what is on disk, so this shows that the facade writes to the fixture's
  // directory and does so before SetString returns.
  EXPECT_EQ(PreferenceStore(dataDir()).GetString("k"), "v");
  ASSERT_TRUE(Preferences::DeleteKey("k"));
  EXPECT_FALSE(PreferenceStore(dataDir()).HasKey("k"));
  EXPECT_EQ(Preferences::GetString("k", "none"), "none");
}

}  // namespace
