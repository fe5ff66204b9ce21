/*
 * Holds the gameplay and settings records in memory as the state the game reads, and mirrors them
 * to two preference entries. ReadData accepts the entries only as a pair: both must be present and
 * readable, otherwise StartOver replaces both with defaults and stores the old texts beside them.
 * Afterwards getters answer from memory without touching the store, while setters change a field
 * and pass through SaveData, which writes both records. The coin and level setters also post an
 * event once the new value is saved.
 */
#include "Data/SessionPref.h"

#include <algorithm>

#include "Common/EventDispatcher.h"
#include "Data/DataConstance.h"
#include "platform/device/Application.h"
#include "platform/storage/Json.h"
#include "platform/core/Log.h"
#include "platform/storage/Preferences.h"

namespace {

using Key = std::string_view;

constexpr Key kGamePlayKey = DataConstance::GAMEPLAY_DRAW_DATA_KEY;
constexpr Key kSettingsKey = DataConstance::ACCOUNT_DRAW_DATA_KEY;

// The first key not in use of `key` + `suffix`, then the same numbered from 2: a text kept
// aside never replaces one kept before it.
std::string FreeKey(Key key, std::string_view suffix) {
  // Example: with GAMEPLAY_DATA_KEY.backup already stored, the next one becomes
  // GAMEPLAY_DATA_KEY.backup-2, then GAMEPLAY_DATA_KEY.backup-3.
  const std::string base = std::string(key) + std::string(suffix);
  std::string free = base;
  for (int n = 2; engine::Preferences::HasKey(free); ++n) {
    free = base + "-" + std::to_string(n);
  }
  return free;
}

// Fills `record` from the text stored under `key`. A text that is not the record is kept
// aside under the key with ".corrupt" after it, so that no player data is dropped unseen.
template <class Record>
bool ReadEntry(Key key, Record& record, SessionPref::KeptAside& aside) {
  const std::string text = engine::Preferences::GetString(key);
  const engine::JsonResult result = engine::Json::Read(text, record);
  if (result) {
    return true;
  }
  std::string asideKey = FreeKey(key, ".corrupt");
  engine::Log::Error("The saved text under " + std::string(key) + " could not be read (" +
                     result.error + "); it was kept under " + asideKey +
                     " and the saved state starts over");
  aside.push_back({std::move(asideKey), text});
  return false;
}

// Keeps a readable text under the key with ".backup" after it before the state starts over.
void KeepReadable(Key key, const std::string& why, SessionPref::KeptAside& aside) {
  std::string asideKey = FreeKey(key, ".backup");
  engine::Log::Warning("The saved text under " + std::string(key) + " was kept under " + asideKey +
                       " since " + why);
  // Takes the text as stored, not the parsed record written out again, so fields the record does
  // not know are kept too.
  aside.push_back({std::move(asideKey), engine::Preferences::GetString(key)});
}

// When `otherStored` is true, the other entry was there but unreadable, which ReadEntry has
// already logged; only a missing one has to be named here.
std::string WhyStartOver(bool otherStored, Key otherKey) {
  return otherStored ? "the saved state starts over"
                     : std::string(otherKey) + " is missing and the saved state starts over";
}

bool Contains(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

void SessionPref::ReadData() {
  const bool hasGamePlay = engine::Preferences::HasKey(kGamePlayKey);
  const bool hasSettings = engine::Preferences::HasKey(kSettingsKey);
  KeptAside aside;
  // Read into locals first, so that the live records change only once both results are known.
  GamePlayData gamePlay;
  ::SettingData settings;
  // Both entries are tried before deciding, so two unreadable texts are both kept aside; a missing
  // entry is not read and leaves nothing to keep.
  const bool gamePlayRead = hasGamePlay && ReadEntry(kGamePlayKey, gamePlay, aside);
  const bool settingsRead = hasSettings && ReadEntry(kSettingsKey, settings, aside);
  if (gamePlayRead && settingsRead) {
    _gamePlayData = std::move(gamePlay);
    SettingData = settings;
    // Both records must be in place by now, because SetAppVerSion saves the two together and would
    // otherwise write default settings over the stored ones. StartOver leaves the version empty,
    // and a later start that reads both entries fills it in here.
    if (_gamePlayData.appVersion.empty()) {
      SetAppVerSion(engine::Application::version());
    }
    return;
  }
  // Both records start over, so the one that did read must not vanish with them.
  if (gamePlayRead) {
    // At most one of these two branches runs. Example: gameplay readable and settings missing
    // keeps GAMEPLAY_DATA_KEY.backup and logs that ACCOUNT_DATA_KEY is missing.
    KeepReadable(kGamePlayKey, WhyStartOver(hasSettings, kSettingsKey), aside);
  }
  if (settingsRead) {
    KeepReadable(kSettingsKey, WhyStartOver(hasGamePlay, kGamePlayKey), aside);
  }
  StartOver(aside);
}

void SessionPref::StartOver(const KeptAside& aside) {
  // Through a named record: g++ 12 warns falsely of a temporary's strings at -O2.
  GamePlayData freshGamePlay;
  _gamePlayData = std::move(freshGamePlay);
  SettingData = ::SettingData{};
  const std::string gamePlay = engine::Json::Write(_gamePlayData);
  const std::string settings = engine::Json::Write(SettingData);
  // The texts kept aside and the fresh records in one write: a start cut short keeps either
  // the old state or all of the new.
  std::vector<engine::PreferenceStore::Entry> entries;
  for (const auto& [key, text] : aside) {
    entries.emplace_back(key, text);
  }
  entries.emplace_back(kGamePlayKey, gamePlay);
  entries.emplace_back(kSettingsKey, settings);
  engine::Preferences::SetStrings(entries);
}

// Both entries go in one call even when a single field changed, because ReadData starts everything
// over when it finds only one of them.
void SessionPref::SaveData() {
  engine::Preferences::SetStrings({{kGamePlayKey, engine::Json::Write(_gamePlayData)},
                                   {kSettingsKey, engine::Json::Write(SettingData)}});
}

int SessionPref::CoinRemaining() {
  return _gamePlayData.CoinRemaining;
}

// The value is taken as given, with no lower or upper bound. The event comes after the save, so a
// listener that reads CoinRemaining gets the new total.
void SessionPref::SetCoinRemaining(int value) {
  _gamePlayData.CoinRemaining = value;
  SaveData();
  EventDispatcher::PostEvent(EventID::UpdateCoinRemaining);
}

int SessionPref::SkinID() {
  return _gamePlayData.skinID;
}

void SessionPref::SetSkinID(int value) {
  _gamePlayData.skinID = value;
  SaveData();
}

// A change made through this reference reaches the store only with the next save by some setter;
// AddSkinBought saves at once.
std::vector<int>& SessionPref::LstSkinsBought() {
  return _gamePlayData.lstSkinsBought;
}

void SessionPref::AddSkinBought(int skinID) {
  if (Contains(_gamePlayData.lstSkinsBought, skinID)) {
    return;
  }
  _gamePlayData.lstSkinsBought.push_back(skinID);
  SaveData();
}

int SessionPref::GetCurrentLevel() {
  return _gamePlayData.CurrentLevel;
}

void SessionPref::SetCurrentLevel(int level) {
  _gamePlayData.CurrentLevel = level;
  // Going back keeps the highest level: with 7 recorded, setting 3 leaves 7, and setting 8 raises
  // it to 8.
  if (_gamePlayData.maxLevelHasPassed < level) {
    _gamePlayData.maxLevelHasPassed = level;
  }
  SaveData();
  EventDispatcher::PostEvent(EventID::UpdateCurrentLevel);
}

bool SessionPref::GetSettingType(SettingType type) {
  switch (type) {
    case SettingType::Music:
      return SettingData.IsOnMusic;
    case SettingType::Sound:
      return SettingData.IsOnSound;
    default:
      return SettingData.IsOnVibration;
  }
}

// Flips and saves without posting an event, so music already playing keeps its track volume until
// the next volume change.
void SessionPref::ChangeSettingState(SettingType type) {
  switch (type) {
    case SettingType::Music:
      SettingData.IsOnMusic = !SettingData.IsOnMusic;
      break;
    case SettingType::Sound:
      SettingData.IsOnSound = !SettingData.IsOnSound;
      break;
    case SettingType::Vibration:
      SettingData.IsOnVibration = !SettingData.IsOnVibration;
      break;
  }
  SaveData();
}

bool SessionPref::GetStateSetting(SettingType type) {
  switch (type) {
    case SettingType::Music:
      return SettingData.IsOnMusic;
    case SettingType::Sound:
      return SettingData.IsOnSound;
    case SettingType::Vibration:
      return SettingData.IsOnVibration;
  }
  return false;
}

std::string SessionPref::AppVerSion() {
  return _gamePlayData.appVersion;
}

void SessionPref::SetAppVerSion(std::string value) {
  _gamePlayData.appVersion = std::move(value);
  SaveData();
}

bool SessionPref::IsTutorialShowed() {
  return _gamePlayData.isShowTutorial;
}

void SessionPref::SetIsTutorialShowed(bool value) {
  _gamePlayData.isShowTutorial = value;
  SaveData();
}

int SessionPref::UndoRemaining() {
  return _gamePlayData.UndoRemaining;
}

void SessionPref::SetUndoRemaining(int value) {
  _gamePlayData.UndoRemaining = value;
  SaveData();
}

bool SessionPref::IsOpenFollowUs() {
  return _gamePlayData.isOpenFollowUs;
}

void SessionPref::SetIsOpenFollowUs(bool value) {
  _gamePlayData.isOpenFollowUs = value;
  SaveData();
}

void SessionPref::AddDayPlayedChallenge(int day) {
  if (Contains(_gamePlayData.lstDayPlayedChallenge, day)) {
    return;
  }
  _gamePlayData.lstDayPlayedChallenge.push_back(day);
  SaveData();
}

std::vector<int>& SessionPref::GetListDayPlayedChallenge() {
  return _gamePlayData.lstDayPlayedChallenge;
}

// Reads the flag of the separately stored settings; the gameplay record carries two flags of
// similar name, in AccountDataPref and SettingDataPref, that this does not touch.
bool SessionPref::IsFirstOpenGame() {
  return SettingData.IsFirstOpenGame;
}

void SessionPref::SetIsFirstOpenGame(bool value) {
  SettingData.IsFirstOpenGame = value;
  SaveData();
}

int SessionPref::LastDayGetReward() {
  return _gamePlayData.AccountDataPref.lastDayGetReward;
}

void SessionPref::SetLastDayGetReward(int value) {
  _gamePlayData.AccountDataPref.lastDayGetReward = value;
  SaveData();
}

int SessionPref::LastDayGetRewardX2() {
  return _gamePlayData.AccountDataPref.lastDayGetRewardX2;
}

void SessionPref::SetLastDayGetRewardX2(int value) {
  _gamePlayData.AccountDataPref.lastDayGetRewardX2 = value;
  SaveData();
}

int SessionPref::CountDayGetReward() {
  return _gamePlayData.AccountDataPref.countDayGetReward;
}

void SessionPref::SetCountDayGetReward(int value) {
  _gamePlayData.AccountDataPref.countDayGetReward = value;
  SaveData();
}

::SettingData& SessionPref::GetAccountData() {
  return SettingData;
}

int SessionPref::GetHintRemaining() {
  return _gamePlayData.HintRemaining;
}

void SessionPref::SetHintRemaining(int number) {
  _gamePlayData.HintRemaining = number;
  SaveData();
}

// A negative `number` takes hints away: with 3 left and -1 added, the unsigned sum wraps around to
// 2. The result is not held at 0.
void SessionPref::AddHintRemaining(int number) {
  // Added in unsigned arithmetic, so that a sum past the int range wraps around instead of
  // being undefined.
  _gamePlayData.HintRemaining = static_cast<int>(
      static_cast<unsigned>(_gamePlayData.HintRemaining) + static_cast<unsigned>(number));
  SaveData();
}

int SessionPref::StarRemaining() {
  return _gamePlayData.StarRemaining;
}

void SessionPref::SetStarRemaining(int value) {
  _gamePlayData.StarRemaining = value;
  SaveData();
}

// Hands out the whole record for direct change; the save and the coin and level events happen only
// in the setters.
GamePlayData& SessionPref::GetGamePlayData() {
  return _gamePlayData;
}

int SessionPref::MaxLevelHasPassed() {
  return _gamePlayData.maxLevelHasPassed;
}
