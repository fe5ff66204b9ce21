#pragma once

// The saved switches. Stored on its own under the settings key (SessionPref::SettingData),
// and a second, separate copy rides inside the gameplay record as SettingDataPref.
struct SettingData {
  bool IsOnMusic = true;
  bool IsOnSound = true;
  bool IsOnVibration = true;
  bool IsFirstOpenGame = true;

  template <class Archive>
  void Describe(Archive& a) {
    a("IsOnMusic", IsOnMusic);
    a("IsOnSound", IsOnSound);
    a("IsOnVibration", IsOnVibration);
    a("IsFirstOpenGame", IsFirstOpenGame);
  }
};
