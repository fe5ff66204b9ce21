// Saves the player's state over and over, for the test that kills a saving game.
//
//   wordwheel-save-loop DATA_DIR
//
// Reads the saved state as the game starts, then runs numbered steps, each a coin total, a
// level, a skin bought, a settings switch and a skin chosen, every one saved as it is set:
// step n sets the coin total and the level to n. After the last save of a step it prints the
// step's number, so whoever reads the output knows which saves were acknowledged.
#include <unistd.h>

#include <cstdio>
#include <string>

#include "Data/SessionPref.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: wordwheel-save-loop DATA_DIR\n");
    return 2;
  }
  engine::Engine engine({.appName = "wordwheel", .dataDirectory = argv[1]});
  SessionPref::ReadData();
  for (int step = SessionPref::CoinRemaining() + 1;; ++step) {
    SessionPref::SetCoinRemaining(step);
    SessionPref::SetCurrentLevel(step);
    SessionPref::AddSkinBought(step % 40);
    SessionPref::ChangeSettingState(static_cast<SettingType>(step % 3));
    SessionPref::SetSkinID(step % 7);
    const std::string line = std::to_string(step) + "\n";
    if (::write(STDOUT_FILENO, line.data(), line.size()) < 0) {
      return 1;
    }
  }
}
