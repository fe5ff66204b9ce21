/*
 * Pins down how SessionPref loads, saves and recovers the saved state, which it keeps as two JSON
 * texts in engine::Preferences: the gameplay record and the settings record. ReadData stands for a
 * start of the game. A test usually runs it once through Launch, calls setters or damages the
 * stored texts, then compares the getters, the exact stored text, the captured log and the number
 * of file writes. The two records stand or fall together: when one entry is missing or unreadable,
 * both return to defaults and the old texts are kept under suffixed keys. The parameterized suites
 * repeat one check over keys, broken texts, switches and setters.
 */
#include "Data/SessionPref.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "Common/EventDispatcher.h"
#include "Data/DataConstance.h"
#include "platform/device/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/storage/Preferences.h"
#include "support/EventBusFixture.h"

using engine::LogLevel;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace {

// The expected texts are looked up under these two keys, and the recovery tests append suffixes
// such as .backup and .corrupt to them.
constexpr std::string_view kGamePlayKey = DataConstance::GAMEPLAY_DRAW_DATA_KEY;
constexpr std::string_view kSettingsKey = DataConstance::ACCOUNT_DRAW_DATA_KEY;

// The comparison is on the whole text, so field order, spelling and each default are part of what
// is checked. Adding, renaming or reordering a field changes this string too. Hints and undos
// start at 3, skin 0 is owned from the start, and the nested currentLevel starts at 1 although the
// top-level CurrentLevel starts at 0.
const std::string kFirstGamePlay =
    R"({"CurrentLevel":0,"HintRemaining":3,"maxLevelHasPassed":0,"appVersion":"",)"
    R"("AccountDataPref":{"goldWallet":0,"watchInterAdsCount":0,"watchRewardAdsCount":0,)"
    R"("isFirstOpenGame":true,"appVersion":"","currentLevel":1,"lastDayGetReward":0,)"
    R"("lastDayGetRewardX2":0,"countDayGetReward":0,"PlayerID":0},"StarRemaining":0,)"
    R"("lstDayPlayedChallenge":[],"isOpenFollowUs":false,"SettingDataPref":{"IsOnMusic":true,)"
    R"("IsOnSound":true,"IsOnVibration":true,"IsFirstOpenGame":true},"CoinRemaining":0,)"
    R"("UndoRemaining":3,"lstEnemyIDBought":[],"isShowTutorial":false,"DiamondRemaining":0,)"
    R"("skinID":0,"lstSkinsBought":[0]})";
// Holds the same four fields as SettingDataPref inside the gameplay text, but this separate entry
// is the one the switches change.
const std::string kFirstSettings =
    R"({"IsOnMusic":true,"IsOnSound":true,"IsOnVibration":true,"IsFirstOpenGame":true})";

// The first-launch gameplay text with the top-level version filled in.
std::string GamePlayWithVersion(const std::string& version) {
  std::string text = kFirstGamePlay;
  const std::string empty = R"("appVersion":"")";
  // The version field occurs twice in the text, and find returns the first match. The top-level
  // field comes before the one nested in AccountDataPref, so only the top-level one is filled in.
  // Were the field gone from the text, find would return npos and replace would throw
  // std::out_of_range.
  text.replace(text.find(empty), empty.size(), R"("appVersion":")" + version + "\"");
  return text;
}

// Counts file writes on top of the event bus fixture. The engine, the data directory and the
// captured log that the tests use come from its bases.
class SessionPrefTest : public EventBusFixture {
 protected:
  // The hook captures this fixture, so the count belongs to a single test and the hook is usable
  // only while the fixture lives.
  SessionPrefTest() {
    engine().Store().SetBeforeReplaceHook([this] { ++writes; });
  }

  // Goes to the preferences directly instead of through SessionPref, so a check sees what was
  // saved and not only the record in memory.
  static std::string Stored(std::string_view key) { return engine::Preferences::GetString(key); }

  // Reads the state as a start of the game does, then forgets what that wrote and logged.
  void Launch() {
    SessionPref::ReadData();
    // The reset has to follow ReadData: on an empty store that call saves the defaults, and this
    // write would otherwise be counted by Saves() in the test.
    writes = 0;
    log.Clear();
  }

  // Every save writes both entries with one write of the file.
  [[nodiscard]] int Saves() const { return writes; }

  // Raised by the store's hook. A test sets it back to zero after any preparation whose writes
  // should not count.
  int writes = 0;
};

// With neither entry in the store, ReadData creates both records and saves them in a single write.
// The version is still blank at this point; the next read fills it in.
TEST_F(SessionPrefTest, FirstLaunchStoresBothRecordsWithTheirDefaults) {
  SessionPref::ReadData();

  EXPECT_EQ(Stored(kGamePlayKey), kFirstGamePlay);
  EXPECT_EQ(Stored(kSettingsKey), kFirstSettings);
  EXPECT_EQ(Saves(), 1);
  EXPECT_EQ(SessionPref::GetCurrentLevel(), 0);
  EXPECT_EQ(SessionPref::CoinRemaining(), 0);
  EXPECT_EQ(SessionPref::SkinID(), 0);
  EXPECT_THAT(SessionPref::LstSkinsBought(), ElementsAre(0));
  for (SettingType type : {SettingType::Music, SettingType::Sound, SettingType::Vibration}) {
    EXPECT_TRUE(SessionPref::GetSettingType(type));
  }
  EXPECT_TRUE(SessionPref::IsFirstOpenGame());
  EXPECT_EQ(SessionPref::AppVerSion(), "");
  // Two absent entries are an ordinary first start and log nothing, whereas one absent entry
  // beside a present one gives a warning.
  EXPECT_TRUE(log.Lines().empty());
}

// The second read finds the version still blank, records the running one and saves once. The
// settings text stays as it was.
TEST_F(SessionPrefTest, SecondLaunchRecordsTheRunningVersion) {
  Launch();

  SessionPref::ReadData();

  EXPECT_EQ(SessionPref::AppVerSion(), engine::Application::version());
  EXPECT_EQ(Stored(kGamePlayKey), GamePlayWithVersion(engine::Application::version()));
  EXPECT_EQ(Stored(kSettingsKey), kFirstSettings);
  EXPECT_EQ(Saves(), 1);
}

// The first Launch stores the defaults and the second records the running version. The text is
// then replaced by one that carries 0.0.9, and later reads must leave that version alone.
TEST_F(SessionPrefTest, RecordedVersionNeverChangesAgain) {
  Launch();
  Launch();
  const std::string older = GamePlayWithVersion("0.0.9");
  engine::Preferences::SetString(kGamePlayKey, older);
  // Leaves the preparation out of the count, so that zero at the end means the two reads wrote
  // nothing.
  writes = 0;

  // Launch cannot be used here, because it would reset the very counter that is checked below.
  SessionPref::ReadData();
  SessionPref::ReadData();

  EXPECT_EQ(SessionPref::AppVerSion(), "0.0.9");
  EXPECT_EQ(Stored(kGamePlayKey), older);
  EXPECT_EQ(writes, 0);
}

TEST_F(SessionPrefTest, ChangesReachTheStoreAndTheNextRunReadsThem) {
  Launch();
  SessionPref::SetCoinRemaining(25);
  SessionPref::SetCurrentLevel(4);
  SessionPref::AddSkinBought(2);
  SessionPref::SetSkinID(2);
  SessionPref::ChangeSettingState(SettingType::Sound);

  // A second engine on the same data directory has to take its values from the file, so the checks
  // below cover the whole way through the disk and not just the record in memory.
  engine::Engine relaunched(
      engine::EngineOptions{.appName = "wordwheel", .dataDirectory = dataDir().string()});
  SessionPref::ReadData();

  EXPECT_EQ(SessionPref::CoinRemaining(), 25);
  EXPECT_EQ(SessionPref::GetCurrentLevel(), 4);
  // Nothing set this directly: SetCurrentLevel(4) raised it from 0.
  EXPECT_EQ(SessionPref::MaxLevelHasPassed(), 4);
  EXPECT_THAT(SessionPref::LstSkinsBought(), ElementsAre(0, 2));
  EXPECT_EQ(SessionPref::SkinID(), 2);
  EXPECT_FALSE(SessionPref::GetSettingType(SettingType::Sound));
  EXPECT_TRUE(SessionPref::GetSettingType(SettingType::Music));
}

// Both entries are present and readable but incomplete, which is not a reason to start over: the
// fields that are there are used and the rest keep their defaults.
TEST_F(SessionPrefTest, MissingFieldsKeepTheirDefaultsAndUnknownOnesAreIgnored) {
  engine::Preferences::SetString(kGamePlayKey,
                                 R"({"CoinRemaining":12,"lstSkinsBought":[0,2],"extra":5})");
  engine::Preferences::SetString(kSettingsKey, R"({"IsOnMusic":false,"extra":true})");

  SessionPref::ReadData();

  EXPECT_EQ(SessionPref::CoinRemaining(), 12);
  EXPECT_THAT(SessionPref::LstSkinsBought(), ElementsAre(0, 2));
  // HintRemaining is not in the text, so its default of 3 stands. The same holds one level down,
  // where the whole AccountDataPref object is absent and its currentLevel is still 1.
  EXPECT_EQ(SessionPref::GetHintRemaining(), 3);
  EXPECT_EQ(SessionPref::GetGamePlayData().AccountDataPref.currentLevel, 1);
  EXPECT_FALSE(SessionPref::GetSettingType(SettingType::Music));
  EXPECT_TRUE(SessionPref::GetSettingType(SettingType::Sound));
  EXPECT_TRUE(log.Lines().empty());
}

// The parameter is the key of the entry that is deleted before the read.
class SessionPrefMissingEntryTest : public SessionPrefTest,
                                    public ::testing::WithParamInterface<std::string_view> {};

// One record without the other is not used. The surviving text is copied to a .backup key, then
// both entries are written again with defaults.
TEST_P(SessionPrefMissingEntryTest, BothRecordsStartOverAndBothEntriesAreRewritten) {
  Launch();
  SessionPref::SetCoinRemaining(40);
  SessionPref::SetCurrentLevel(6);
  SessionPref::AddSkinBought(3);
  SessionPref::ChangeSettingState(SettingType::Music);
  const std::string missing(GetParam());
  // Selects the entry that stays: with the settings key as parameter the gameplay entry is kept,
  // and the other way round.
  const std::string kept(GetParam() == kGamePlayKey ? kSettingsKey : kGamePlayKey);
  // Has to be read before ReadData, which overwrites this entry with the defaults.
  const std::string keptText = Stored(kept);
  engine::Preferences::DeleteKey(missing);
  writes = 0;

  SessionPref::ReadData();

  // The entry that was there is not dropped with the one that was not.
  EXPECT_EQ(Stored(kept + ".backup"), keptText);
  EXPECT_THAT(
      log.Texts(LogLevel::Warning),
      ElementsAre("The saved text under " + kept + " was kept under " + kept + ".backup since " +
                  missing + " is missing and the saved state starts over"));

  EXPECT_EQ(SessionPref::CoinRemaining(), 0);
  EXPECT_EQ(SessionPref::GetCurrentLevel(), 0);
  EXPECT_THAT(SessionPref::LstSkinsBought(), ElementsAre(0));
  // Music was switched off above, so true shows that the settings started over, even in the case
  // where their entry was the one still present.
  EXPECT_TRUE(SessionPref::GetSettingType(SettingType::Music));
  EXPECT_EQ(Stored(kGamePlayKey), kFirstGamePlay);
  EXPECT_EQ(Stored(kSettingsKey), kFirstSettings);
  EXPECT_EQ(Saves(), 1);
  EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
}

// The key itself becomes the test name, so it may contain only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Entries, SessionPrefMissingEntryTest,
                         ::testing::Values(kSettingsKey, kGamePlayKey),
                         [](const auto& info) { return std::string(info.param); });

// One stored text that ReadData must reject. The label becomes the test name, and the text
// replaces whatever is stored under the key.
struct CorruptCase {
  const char* label;
  std::string_view key;
  const char* text;
};

class SessionPrefCorruptEntryTest : public SessionPrefTest,
                                    public ::testing::WithParamInterface<CorruptCase> {};

// An unreadable text moves to a .corrupt key and the readable one beside it to a .backup key, and
// then both records restart from their defaults.
TEST_P(SessionPrefCorruptEntryTest, UnreadableTextIsKeptAsideAndBothRecordsStartOver) {
  Launch();
  SessionPref::SetCoinRemaining(40);
  SessionPref::ChangeSettingState(SettingType::Sound);
  const std::string key(GetParam().key);
  const std::string other(GetParam().key == kGamePlayKey ? kSettingsKey : kGamePlayKey);
  engine::Preferences::SetString(key, GetParam().text);
  log.Clear();
  // Taken after the setters and before the read, so it holds the text with their changes that the
  // backup must match.
  const std::string otherText = Stored(other);

  SessionPref::ReadData();

  EXPECT_EQ(Stored(key + ".corrupt"), GetParam().text);
  // The .corrupt suffix is only for the text that failed to parse. The other one was fine and goes
  // under .backup.
  EXPECT_FALSE(engine::Preferences::HasKey(other + ".corrupt"));
  // The readable entry is not lost with the unreadable one.
  EXPECT_EQ(Stored(other + ".backup"), otherText);
  // Two lines in a fixed order: first the error about the unreadable text, then the warning about
  // the readable one that was set aside with it.
  ASSERT_EQ(log.Lines().size(), 2u);
  EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
  EXPECT_EQ(log.Lines()[1].level, LogLevel::Warning);
  // Only the start and the end of the message are compared, which leaves the parser's reason
  // between the parentheses free to vary.
  EXPECT_THAT(log.Lines()[0].text,
              StartsWith("The saved text under " + key + " could not be read ("));
  EXPECT_THAT(log.Lines()[0].text,
              EndsWith("); it was kept under " + key + ".corrupt and the saved state starts over"));
  EXPECT_EQ(SessionPref::CoinRemaining(), 0);
  // Sound was switched off above, so true can only be the default.
  EXPECT_TRUE(SessionPref::GetSettingType(SettingType::Sound));
  EXPECT_EQ(Stored(kGamePlayKey), kFirstGamePlay);
  EXPECT_EQ(Stored(kSettingsKey), kFirstSettings);
}

// The broken texts cover JSON that is cut off, text that is not JSON, and valid JSON of the wrong
// shape at the top level, in a nested object and inside a list. A single bad field rejects the
// whole record, and values are not converted: 1 is not taken for true, nor "1" for a skin number.
INSTANTIATE_TEST_SUITE_P(
    Texts, SessionPrefCorruptEntryTest,
    ::testing::Values(
        CorruptCase{"GamePlayNotJson", kGamePlayKey, "{\"CoinRemaining\":4"},
        CorruptCase{"GamePlayWrongType", kGamePlayKey, R"({"CoinRemaining":"lots"})"},
        CorruptCase{"GamePlayWrongNestedType", kGamePlayKey, R"({"AccountDataPref":5})"},
        CorruptCase{"GamePlayWrongListElement", kGamePlayKey, R"({"lstSkinsBought":[0,"1"]})"},
        CorruptCase{"GamePlayEmpty", kGamePlayKey, ""},
        CorruptCase{"SettingsNotJson", kSettingsKey, "IsOnMusic=true"},
        CorruptCase{"SettingsWrongType", kSettingsKey, R"({"IsOnMusic":1})"},
        CorruptCase{"SettingsNotAnObject", kSettingsKey, "[true,true]"}),
    [](const auto& info) { return std::string(info.param.label); });

// Neither text can be read, so each goes under its own .corrupt key and each gets its own error
// line.
TEST_F(SessionPrefTest, BothEntriesUnreadableKeepsBothAside) {
  engine::Preferences::SetString(kGamePlayKey, "gameplay?");
  engine::Preferences::SetString(kSettingsKey, "settings?");

  SessionPref::ReadData();

  EXPECT_EQ(Stored(std::string(kGamePlayKey) + ".corrupt"), "gameplay?");
  EXPECT_EQ(Stored(std::string(kSettingsKey) + ".corrupt"), "settings?");
  EXPECT_EQ(log.Texts(LogLevel::Error).size(), 2u);
  EXPECT_EQ(Stored(kGamePlayKey), kFirstGamePlay);
  EXPECT_EQ(Stored(kSettingsKey), kFirstSettings);
}

// Three start-overs in a row must not overwrite each other's kept texts. With 500, 20 and 7 coins
// the gameplay text goes to .backup, .backup-2 and .backup-3 in turn.
TEST_F(SessionPrefTest, EveryStartOverKeepsItsTextsBesideTheEarlierOnes) {
  const std::string gamePlay(kGamePlayKey);
  const std::string settings(kSettingsKey);
  Launch();
  SessionPref::SetCoinRemaining(500);
  const std::string rich = Stored(kGamePlayKey);
  engine::Preferences::SetString(kSettingsKey, "broken once");
  SessionPref::ReadData();
  SessionPref::SetCoinRemaining(20);
  const std::string poorer = Stored(kGamePlayKey);
  engine::Preferences::SetString(kSettingsKey, "broken twice");
  SessionPref::ReadData();
  SessionPref::SetCoinRemaining(7);
  const std::string poorest = Stored(kGamePlayKey);
  // The third round deletes the settings instead of breaking them. There is no text to keep, so
  // the settings stop at .corrupt-2 while the gameplay text still moves on to .backup-3.
  engine::Preferences::DeleteKey(kSettingsKey);
  writes = 0;

  SessionPref::ReadData();

  EXPECT_EQ(Stored(gamePlay + ".backup"), rich);
  EXPECT_EQ(Stored(gamePlay + ".backup-2"), poorer);
  EXPECT_EQ(Stored(gamePlay + ".backup-3"), poorest);
  EXPECT_EQ(Stored(settings + ".corrupt"), "broken once");
  EXPECT_EQ(Stored(settings + ".corrupt-2"), "broken twice");
  EXPECT_FALSE(engine::Preferences::HasKey(settings + ".corrupt-3"));
  // The word after the key matters: without it the unnumbered .corrupt would also match a message
  // about .corrupt-2.
  EXPECT_THAT(log.Texts(LogLevel::Error),
              ElementsAre(HasSubstr("kept under " + settings + ".corrupt and"),
                          HasSubstr("kept under " + settings + ".corrupt-2 and")));
  // The log was last cleared in Launch, so it holds the warnings of all three rounds and only the
  // last one belongs to this read.
  EXPECT_THAT(log.Texts(LogLevel::Warning).back(), HasSubstr(gamePlay + ".backup-3 since"));
  // Kept texts and fresh records: one write.
  EXPECT_EQ(Saves(), 1);
  EXPECT_EQ(Stored(kGamePlayKey), kFirstGamePlay);
}

// A listener reads the store at the moment of the post. Finding the new value there proves that
// the save comes first, so listeners can rely on the stored state.
TEST_F(SessionPrefTest, CoinRemainingSavesBeforePostingEvenForTheSameValue) {
  Launch();
  std::vector<std::string> storedWhenPosted;
  // The probe writes to a local vector by reference, so it must not be called after the test body
  // has ended.
  EventDispatcher::RegisterListener(EventID::UpdateCoinRemaining,
                                    EventDispatcher::Listener::Of("probe", [&](const std::any&) {
                                      storedWhenPosted.push_back(Stored(kGamePlayKey));
                                    }));

  // The total is already 0, yet the call still saves and posts. The next value, -5, is taken as it
  // is, without a lower limit.
  SessionPref::SetCoinRemaining(0);
  SessionPref::SetCoinRemaining(-5);

  EXPECT_EQ(Saves(), 2);
  EXPECT_EQ(SessionPref::CoinRemaining(), -5);
  ASSERT_EQ(storedWhenPosted.size(), 2u);
  EXPECT_THAT(storedWhenPosted[0], HasSubstr(R"("CoinRemaining":0,)"));
  EXPECT_THAT(storedWhenPosted[1], HasSubstr(R"("CoinRemaining":-5,)"));
  EXPECT_THAT(log.Texts(), ElementsAre("post event UpdateCoinRemaining with param: null",
                                       "post event UpdateCoinRemaining with param: null"));
}

// Going to level 7 and back to 5 moves the current level both ways, while the highest level stays
// at 7. Both calls save before they post.
TEST_F(SessionPrefTest, SetCurrentLevelOnlyRaisesTheHighestLevelAndPostsEveryTime) {
  Launch();
  std::vector<std::string> storedWhenPosted;
  EventDispatcher::RegisterListener(EventID::UpdateCurrentLevel,
                                    EventDispatcher::Listener::Of("probe", [&](const std::any&) {
                                      storedWhenPosted.push_back(Stored(kGamePlayKey));
                                    }));

  SessionPref::SetCurrentLevel(7);
  SessionPref::SetCurrentLevel(5);

  EXPECT_EQ(SessionPref::GetCurrentLevel(), 5);
  EXPECT_EQ(SessionPref::MaxLevelHasPassed(), 7);
  EXPECT_EQ(Saves(), 2);
  ASSERT_EQ(storedWhenPosted.size(), 2u);
  // The text seen by the second post already has the lower current level beside the unchanged
  // highest one.
  EXPECT_THAT(storedWhenPosted[1], StartsWith(R"({"CurrentLevel":5,"HintRemaining":3,)"
                                              R"("maxLevelHasPassed":7,)"));
  EXPECT_THAT(log.Texts(), ElementsAre("post event UpdateCurrentLevel with param: null",
                                       "post event UpdateCurrentLevel with param: null"));
}

// Skin 0 is owned by default, so adding it neither changes the list nor saves.
TEST_F(SessionPrefTest, AddSkinBoughtAppendsANewIdAndIgnoresAnOwnedOne) {
  Launch();

  SessionPref::AddSkinBought(0);
  EXPECT_EQ(writes, 0);
  EXPECT_THAT(SessionPref::LstSkinsBought(), ElementsAre(0));

  SessionPref::AddSkinBought(3);
  SessionPref::AddSkinBought(1);
  SessionPref::AddSkinBought(3);
  // New ids are appended in the order they were added, not sorted. The second 3 is ignored, so
  // three calls make two saves.
  EXPECT_THAT(SessionPref::LstSkinsBought(), ElementsAre(0, 3, 1));
  EXPECT_EQ(Saves(), 2);
  // The list is the last field of the record, which is why the end of the text can be compared.
  EXPECT_THAT(Stored(kGamePlayKey), EndsWith(R"("lstSkinsBought":[0,3,1]})"));
  EXPECT_TRUE(log.Lines().empty());
}

// ChangeSettingState takes no target value, it inverts the switch. Two calls bring back exactly
// the first text, but each of them saves.
TEST_F(SessionPrefTest, ChangeSettingStateTwiceRestoresTheSwitchAndSavesTwice) {
  Launch();

  SessionPref::ChangeSettingState(SettingType::Music);
  EXPECT_FALSE(SessionPref::GetSettingType(SettingType::Music));
  EXPECT_FALSE(SessionPref::GetStateSetting(SettingType::Music));
  EXPECT_EQ(Stored(kSettingsKey),
            R"({"IsOnMusic":false,"IsOnSound":true,"IsOnVibration":true,"IsFirstOpenGame":true})");

  SessionPref::ChangeSettingState(SettingType::Music);
  EXPECT_TRUE(SessionPref::GetSettingType(SettingType::Music));
  EXPECT_TRUE(SessionPref::GetStateSetting(SettingType::Music));
  EXPECT_EQ(Stored(kSettingsKey), kFirstSettings);
  EXPECT_EQ(Saves(), 2);
  EXPECT_TRUE(log.Lines().empty());
}

// Pairs a type with the member it must control, so the test can tell the right switch from its
// neighbours.
struct SwitchCase {
  SettingType type;
  bool SettingData::*field;
};

class SessionPrefSwitchTest : public SessionPrefTest,
                              public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(SessionPrefSwitchTest, EachTypeFlipsAndReadsItsOwnSwitch) {
  Launch();

  SessionPref::ChangeSettingState(GetParam().type);

  const SettingData& settings = SessionPref::GetAccountData();
  for (bool SettingData::*field :
       {&SettingData::IsOnMusic, &SettingData::IsOnSound, &SettingData::IsOnVibration}) {
    // The switches all start on, so only the member of the tested type may be off. For Music that
    // means IsOnMusic is false and the other two are true.
    EXPECT_EQ(settings.*field, field != GetParam().field);
  }
  EXPECT_FALSE(SessionPref::GetSettingType(GetParam().type));
  EXPECT_FALSE(SessionPref::GetStateSetting(GetParam().type));
}

INSTANTIATE_TEST_SUITE_P(Switches, SessionPrefSwitchTest,
                         ::testing::Values(SwitchCase{SettingType::Music, &SettingData::IsOnMusic},
                                           SwitchCase{SettingType::Sound, &SettingData::IsOnSound},
                                           SwitchCase{SettingType::Vibration,
                                                      &SettingData::IsOnVibration}));

class SessionPrefUnknownTypeTest : public SessionPrefTest,
                                   public ::testing::WithParamInterface<int> {};

// The two getters part ways on a type they do not know: GetSettingType answers with the vibration
// switch, GetStateSetting with false.
TEST_P(SessionPrefUnknownTypeTest, UnknownTypeReadsVibrationOrFalseAndFlipsNothingButSaves) {
  Launch();
  const auto unknown = static_cast<SettingType>(GetParam());

  EXPECT_TRUE(SessionPref::GetSettingType(unknown));
  EXPECT_FALSE(SessionPref::GetStateSetting(unknown));

  // With vibration on, GetSettingType returned true for the unknown type. Turning vibration off
  // shows that it follows this switch and is not a fixed true.
  SessionPref::ChangeSettingState(SettingType::Vibration);
  EXPECT_FALSE(SessionPref::GetSettingType(unknown));
  EXPECT_FALSE(SessionPref::GetStateSetting(unknown));

  writes = 0;
  // No switch matches, yet the save still happens. Vibration is off in the expected text only
  // because of the earlier flip.
  SessionPref::ChangeSettingState(unknown);
  EXPECT_EQ(Saves(), 1);
  EXPECT_EQ(Stored(kSettingsKey),
            R"({"IsOnMusic":true,"IsOnSound":true,"IsOnVibration":false,"IsFirstOpenGame":true})");
}

INSTANTIATE_TEST_SUITE_P(Values, SessionPrefUnknownTypeTest, ::testing::Values(3, -1, 1000));

// The settings exist twice: as their own entry and as SettingDataPref inside the gameplay record.
// Setters change the former, and the nested copy keeps its defaults both in memory and in the
// store.
TEST_F(SessionPrefTest, SwitchesNeverTouchTheNestedSettingsRecord) {
  Launch();

  for (SettingType type : {SettingType::Music, SettingType::Sound, SettingType::Vibration}) {
    SessionPref::ChangeSettingState(type);
  }
  SessionPref::SetIsFirstOpenGame(false);

  const SettingData& nested = SessionPref::GetGamePlayData().SettingDataPref;
  EXPECT_TRUE(nested.IsOnMusic && nested.IsOnSound && nested.IsOnVibration &&
              nested.IsFirstOpenGame);
  EXPECT_THAT(Stored(kGamePlayKey),
              HasSubstr(R"("SettingDataPref":{"IsOnMusic":true,"IsOnSound":true,)"
                        R"("IsOnVibration":true,"IsFirstOpenGame":true})"));
  EXPECT_EQ(
      Stored(kSettingsKey),
      R"({"IsOnMusic":false,"IsOnSound":false,"IsOnVibration":false,"IsFirstOpenGame":false})");
}

// One setter with its getter, wrapped in function objects so that a single test body can serve
// setters of different argument types.
struct AccessorCase {
  const char* label;
  std::function<void()> change;
  std::function<bool()> reads;  // whether the getter shows the change
  std::string_view key;         // the entry the change shows in
  const char* fragment;
};

class SessionPrefAccessorTest : public SessionPrefTest,
                                public ::testing::WithParamInterface<AccessorCase> {};

// Applies to the setters that only save. Coins and the current level also post an event and have
// their own tests.
TEST_P(SessionPrefAccessorTest, SetterSavesAtOnceAndPostsNothing) {
  Launch();

  GetParam().change();

  EXPECT_TRUE(GetParam().reads());
  EXPECT_EQ(Saves(), 1);
  EXPECT_THAT(Stored(GetParam().key), HasSubstr(GetParam().fragment));
  // A posted event leaves a line in the log, so an empty log shows that nothing was posted.
  EXPECT_TRUE(log.Lines().empty());
}

// The fragments include the following comma or brace, so that 4 cannot match 40. The version
// fragment also includes the field before it, which ties it to the top-level version and not the
// one in AccountDataPref. Hints start at 3, so adding -5 gives -2: the count is not stopped at
// zero.
INSTANTIATE_TEST_SUITE_P(
    Accessors, SessionPrefAccessorTest,
    ::testing::Values(
        AccessorCase{"SkinID", [] { SessionPref::SetSkinID(4); },
                     [] { return SessionPref::SkinID() == 4; }, kGamePlayKey, R"("skinID":4,)"},
        AccessorCase{"AppVerSion", [] { SessionPref::SetAppVerSion("9.9"); },
                     [] { return SessionPref::AppVerSion() == "9.9"; }, kGamePlayKey,
                     R"("maxLevelHasPassed":0,"appVersion":"9.9",)"},
        AccessorCase{"IsTutorialShowed", [] { SessionPref::SetIsTutorialShowed(true); },
                     [] { return SessionPref::IsTutorialShowed(); }, kGamePlayKey,
                     R"("isShowTutorial":true,)"},
        AccessorCase{"UndoRemaining", [] { SessionPref::SetUndoRemaining(7); },
                     [] { return SessionPref::UndoRemaining() == 7; }, kGamePlayKey,
                     R"("UndoRemaining":7,)"},
        AccessorCase{"IsOpenFollowUs", [] { SessionPref::SetIsOpenFollowUs(true); },
                     [] { return SessionPref::IsOpenFollowUs(); }, kGamePlayKey,
                     R"("isOpenFollowUs":true,)"},
        AccessorCase{"AddDayPlayedChallenge", [] { SessionPref::AddDayPlayedChallenge(12); },
                     [] { return SessionPref::GetListDayPlayedChallenge() == std::vector{12}; },
                     kGamePlayKey, R"("lstDayPlayedChallenge":[12],)"},
        AccessorCase{"IsFirstOpenGame", [] { SessionPref::SetIsFirstOpenGame(false); },
                     [] { return !SessionPref::IsFirstOpenGame(); }, kSettingsKey,
                     R"("IsFirstOpenGame":false})"},
        AccessorCase{"LastDayGetReward", [] { SessionPref::SetLastDayGetReward(3); },
                     [] { return SessionPref::LastDayGetReward() == 3; }, kGamePlayKey,
                     R"("lastDayGetReward":3,)"},
        AccessorCase{"LastDayGetRewardX2", [] { SessionPref::SetLastDayGetRewardX2(4); },
                     [] { return SessionPref::LastDayGetRewardX2() == 4; }, kGamePlayKey,
                     R"("lastDayGetRewardX2":4,)"},
        AccessorCase{"CountDayGetReward", [] { SessionPref::SetCountDayGetReward(5); },
                     [] { return SessionPref::CountDayGetReward() == 5; }, kGamePlayKey,
                     R"("countDayGetReward":5,)"},
        AccessorCase{"SetHintRemaining", [] { SessionPref::SetHintRemaining(9); },
                     [] { return SessionPref::GetHintRemaining() == 9; }, kGamePlayKey,
                     R"("HintRemaining":9,)"},
        AccessorCase{"AddHintRemaining", [] { SessionPref::AddHintRemaining(-5); },
                     [] { return SessionPref::GetHintRemaining() == -2; }, kGamePlayKey,
                     R"("HintRemaining":-2,)"},
        AccessorCase{"StarRemaining", [] { SessionPref::SetStarRemaining(6); },
                     [] { return SessionPref::StarRemaining() == 6; }, kGamePlayKey,
                     R"("StarRemaining":6,)"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(SessionPrefTest, AddDayPlayedChallengeIgnoresADayAlreadyListed) {
  Launch();
  SessionPref::AddDayPlayedChallenge(12);
  // The first add saved, so the count restarts here and covers only the repeated day.
  writes = 0;

  SessionPref::AddDayPlayedChallenge(12);

  EXPECT_THAT(SessionPref::GetListDayPlayedChallenge(), ElementsAre(12));
  EXPECT_EQ(writes, 0);
}

// Going past the limit must wrap: 2147483647 plus 1 gives -2147483648, and taking 1 away returns
// to the maximum. Plain signed addition would be undefined behaviour here, so the sum has to be
// formed in a way that wraps.
TEST_F(SessionPrefTest, AddHintRemainingWrapsAroundPastTheIntRange) {
  Launch();
  SessionPref::SetHintRemaining(std::numeric_limits<int>::max());

  SessionPref::AddHintRemaining(1);
  EXPECT_EQ(SessionPref::GetHintRemaining(), std::numeric_limits<int>::min());

  SessionPref::AddHintRemaining(-1);
  EXPECT_EQ(SessionPref::GetHintRemaining(), std::numeric_limits<int>::max());
  // One set and two adds, each saved, even those that wrapped.
  EXPECT_EQ(Saves(), 3);
}

// These getters hand out references to the records themselves. A change made through them is seen
// at once by the other getters, but saves nothing; it reaches the store only with a later save.
TEST_F(SessionPrefTest, ListsAndRecordsAreTheLiveOnes) {
  Launch();

  SessionPref::LstSkinsBought().push_back(8);
  SessionPref::GetListDayPlayedChallenge().push_back(2);
  SessionPref::GetAccountData().IsOnSound = false;

  EXPECT_THAT(SessionPref::GetGamePlayData().lstSkinsBought, ElementsAre(0, 8));
  EXPECT_THAT(SessionPref::_gamePlayData.lstDayPlayedChallenge, ElementsAre(2));
  EXPECT_FALSE(SessionPref::GetSettingType(SettingType::Sound));
  EXPECT_EQ(writes, 0);
}

}  // namespace
