#pragma once

#include <string>
#include <vector>

#include "Data/AccountData.h"
#include "Data/SettingData.h"

// The saved gameplay state: level, coins, skins and the recorded app version, with fields the
// game stores at their defaults and carries along. Field order is the order of the JSON text.
struct GamePlayData {
  int CurrentLevel = 0;  // 0-based index of the current level
  int HintRemaining = 3;
  int maxLevelHasPassed = 0;
  std::string appVersion;
  AccountData AccountDataPref;
  int StarRemaining = 0;
  std::vector<int> lstDayPlayedChallenge;
  bool isOpenFollowUs = false;
  SettingData SettingDataPref;
  int CoinRemaining = 0;
  int UndoRemaining = 3;
  std::vector<int> lstEnemyIDBought;
  bool isShowTutorial = false;
  int DiamondRemaining = 0;
  int skinID = 0;
  std::vector<int> lstSkinsBought{0};  // skin 0 is owned from the start

  template <class Archive>
  void Describe(Archive& a) {
    a("CurrentLevel", CurrentLevel);
    a("HintRemaining", HintRemaining);
    a("maxLevelHasPassed", maxLevelHasPassed);
    a("appVersion", appVersion);
    a("AccountDataPref", AccountDataPref);
    a("StarRemaining", StarRemaining);
    a("lstDayPlayedChallenge", lstDayPlayedChallenge);
    a("isOpenFollowUs", isOpenFollowUs);
    a("SettingDataPref", SettingDataPref);
    a("CoinRemaining", CoinRemaining);
    a("UndoRemaining", UndoRemaining);
    a("lstEnemyIDBought", lstEnemyIDBought);
    a("isShowTutorial", isShowTutorial);
    a("DiamondRemaining", DiamondRemaining);
    a("skinID", skinID);
    a("lstSkinsBought", lstSkinsBought);
  }
};
