#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Data/GamePlayData.h"
#include "Data/SettingData.h"
#include "Data/SettingType.h"

// The one way the game reads and changes the saved player state: the gameplay record and the
// settings record, held here and written back to the preference store whole at every change,
// so nothing needs saving on exit. StartUp calls ReadData when the scene is created, before
// anything else touches the state; until then the records hold their defaults.
//
// What would be a property elsewhere is a getter named after it and a setter with "Set" in
// front: `int coins = SessionPref::CoinRemaining(); SessionPref::SetCoinRemaining(coins - 5);`.
// Every setter and every adding operation that adds saves before it returns or posts.
class SessionPref {
 public:
  SessionPref() = delete;

  // The gameplay record.
  static inline GamePlayData _gamePlayData;
  // The settings record that the switches live in (stored under the account key).
  static inline ::SettingData SettingData;

  // Loads both records from the store, or starts both over from their defaults when either
  // entry is missing or cannot be read; records the app version on the first start after that.
  // Before a start over, every stored text is kept aside under a key of its own, so that no
  // progress is lost without a word in the log.
  static void ReadData();

  // Stored texts kept aside (key, text) by a start over.
  using KeptAside = std::vector<std::pair<std::string, std::string>>;

  // The coin total. Setting it saves and posts UpdateCoinRemaining, even for the same value.
  static int CoinRemaining();
  static void SetCoinRemaining(int value);

  // The id of the skin in use.
  static int SkinID();
  static void SetSkinID(int value);
  // The live list of owned skin ids.
  static std::vector<int>& LstSkinsBought();
  // Appends and saves a skin id not owned yet; does nothing for one already owned.
  static void AddSkinBought(int skinID);

  // The saved 0-based level index.
  static int GetCurrentLevel();
  // Sets the level index, raises the highest level passed to it, saves and posts
  // UpdateCurrentLevel.
  static void SetCurrentLevel(int level);

  // A switch of the settings record; any value other than Music and Sound answers vibration.
  static bool GetSettingType(SettingType type);
  // Flips a switch of the settings record (nothing for an unknown value) and saves.
  static void ChangeSettingState(SettingType type);
  // A switch of the settings record; false for an unknown value.
  static bool GetStateSetting(SettingType type);

  // The app version recorded in the gameplay record.
  static std::string AppVerSion();
  static void SetAppVerSion(std::string value);

  // Whether the tutorial was shown.
  static bool IsTutorialShowed();
  static void SetIsTutorialShowed(bool value);

  // Undos left.
  static int UndoRemaining();
  static void SetUndoRemaining(int value);

  // Whether the follow-us page was opened.
  static bool IsOpenFollowUs();
  static void SetIsOpenFollowUs(bool value);

  // Appends and saves a day not listed yet; does nothing for one already listed.
  static void AddDayPlayedChallenge(int day);
  // The live list of days played.
  static std::vector<int>& GetListDayPlayedChallenge();

  // The first-open flag of the settings record.
  static bool IsFirstOpenGame();
  static void SetIsFirstOpenGame(bool value);

  // The daily-reward days of the nested account record.
  static int LastDayGetReward();
  static void SetLastDayGetReward(int value);
  static int LastDayGetRewardX2();
  static void SetLastDayGetRewardX2(int value);
  static int CountDayGetReward();
  static void SetCountDayGetReward(int value);

  // The live settings record.
  static ::SettingData& GetAccountData();

  // Hints left; setting or adding saves.
  static int GetHintRemaining();
  static void SetHintRemaining(int number);
  static void AddHintRemaining(int number);

  // Stars left.
  static int StarRemaining();
  static void SetStarRemaining(int value);

  // The live gameplay record.
  static GamePlayData& GetGamePlayData();
  // The highest level index set so far.
  static int MaxLevelHasPassed();

 private:
  // Writes both records to the store, with one write of its file.
  static void SaveData();
  // Both records start from their defaults; saved with the texts kept aside.
  static void StartOver(const KeptAside& aside);
};
