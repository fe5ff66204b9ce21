// Stores arbitrary texts under the two keys of the saved state and reads the state as a
// start of the game does. The state read must be whole records that read back as they were
// saved, and a text that did not read must be kept aside unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "Data/DataConstance.h"
#include "Data/SessionPref.h"
#include "FuzzDirectory.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/storage/Json.h"
#include "platform/storage/PreferenceStore.h"

namespace {

// Whether some entry under `key` + ".corrupt" (numbered or not) holds `text`.
bool KeptAside(const engine::PreferenceStore& store, std::string_view key,
               const std::string& text) {
  const std::string base = std::string(key) + ".corrupt";
  for (int n = 1; n < 4; ++n) {
    const std::string aside = n == 1 ? base : base + "-" + std::to_string(n);
    if (store.HasKey(aside) && store.GetString(aside) == text) {
      return true;
    }
  }
  return false;
}

}  // namespace

// The input is the gameplay text, a zero byte, then the settings text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::Log::SetEchoToStderr(false);
  static const std::filesystem::path dir = FreshFuzzDirectory("wordwheel-fuzz-session");
  std::filesystem::remove_all(dir);
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const size_t split = input.find('\0');
  {
    engine::PreferenceStore store(dir);
    store.SetStrings(
        {{DataConstance::GAMEPLAY_DRAW_DATA_KEY, input.substr(0, split)},
         {DataConstance::ACCOUNT_DRAW_DATA_KEY,
          split == std::string_view::npos ? std::string_view() : input.substr(split + 1)}});
  }
  // As stored: broken UTF-8 is written replaced.
  const engine::PreferenceStore stored(dir);
  const std::string gamePlayText = stored.GetString(DataConstance::GAMEPLAY_DRAW_DATA_KEY);
  const std::string settingsText = stored.GetString(DataConstance::ACCOUNT_DRAW_DATA_KEY);
  GamePlayData gamePlay;
  SettingData settings;
  const bool gamePlayReads = engine::Json::Read(gamePlayText, gamePlay).ok;
  const bool settingsReads = engine::Json::Read(settingsText, settings).ok;

  engine::Engine engine({.appName = "wordwheel-fuzz", .dataDirectory = dir.string()});
  SessionPref::ReadData();

  // Fresh or read, the stored texts read as the records held in memory.
  const engine::PreferenceStore reopened(dir);
  GamePlayData storedGamePlay;
  SettingData storedSettings;
  if (!engine::Json::Read(reopened.GetString(DataConstance::GAMEPLAY_DRAW_DATA_KEY),
                          storedGamePlay) ||
      !engine::Json::Read(reopened.GetString(DataConstance::ACCOUNT_DRAW_DATA_KEY),
                          storedSettings) ||
      engine::Json::Write(storedGamePlay) != engine::Json::Write(SessionPref::GetGamePlayData()) ||
      engine::Json::Write(storedSettings) != engine::Json::Write(SessionPref::GetAccountData())) {
    std::abort();
  }
  if ((!gamePlayReads &&
       !KeptAside(reopened, DataConstance::GAMEPLAY_DRAW_DATA_KEY, gamePlayText)) ||
      (!settingsReads &&
       !KeptAside(reopened, DataConstance::ACCOUNT_DRAW_DATA_KEY, settingsText))) {
    std::abort();
  }
  return 0;
}
