#pragma once

#include <string>

// Account details nested in the gameplay record as AccountDataPref. Only the daily-reward
// accessors of SessionPref reach it; the rest is stored with its defaults and carried along.
struct AccountData {
  int goldWallet = 0;
  int watchInterAdsCount = 0;
  int watchRewardAdsCount = 0;
  bool isFirstOpenGame = true;
  std::string appVersion;
  int currentLevel = 1;
  int lastDayGetReward = 0;
  int lastDayGetRewardX2 = 0;
  int countDayGetReward = 0;
  int PlayerID = 0;

  template <class Archive>
  void Describe(Archive& a) {
    a("goldWallet", goldWallet);
    a("watchInterAdsCount", watchInterAdsCount);
    a("watchRewardAdsCount", watchRewardAdsCount);
    a("isFirstOpenGame", isFirstOpenGame);
    a("appVersion", appVersion);
    a("currentLevel", currentLevel);
    a("lastDayGetReward", lastDayGetReward);
    a("lastDayGetRewardX2", lastDayGetRewardX2);
    a("countDayGetReward", countDayGetReward);
    a("PlayerID", PlayerID);
  }
};
