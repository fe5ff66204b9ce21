#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "GamePlay/LevelDataWrapper.h"
#include "support/MemorySample.h"

namespace engine {
class Engine;
class GameObject;
class HeadlessDriver;
class LogCapture;
}  // namespace engine

// An automatic player of the game's main scene. It plays level after level through the
// scene's own objects, found by name, the way a player would: it spells every word of the
// level by dragging across the wheel, and between the words it makes mischief picked at
// random from a seeded generator: wrong drags, presses during the answer's feedback, hints,
// popups opened and closed while they still move, shop visits, settings toggles and
// reloads of the scene. The same seed plays the same game.
//
// After every action it checks the game against its own account: the coin total is the
// rewards earned minus the prices paid, the board holds only words of the level, no error
// line was logged, and no wait runs past its limit (a stuck board). After each level it
// takes a memory sample at the same point: a board settled on its new level.
//
// A failed check throws std::runtime_error naming the seed, the level and the action.
class SoakPlayer {
 public:
  // The memory after one level, and the skin then in use: the first showing of a skin's
  // background draws and keeps its picture.
  struct Sample {
    int levelsWon = 0;
    MemorySample memory;
    int skin = 0;
  };
  struct Figures {
    int levels = 0;
    int actions = 0;
    std::map<std::string, int> byAction;
    // Rewards saved by a reload that came before the next level was: the player plays the
    // paid level again.
    int paidLevelsKept = 0;
    // Times the shop opened over the win screen while its reward was paid.
    int shopsDuringReward = 0;
    // Taken once a level is won and the next one stands settled on the board (or after each
    // round of reloads); its objects leave out those of the level's rows and nodes, whose
    // number goes with the level.
    std::vector<Sample> afterLevel;
  };

  SoakPlayer(engine::Engine& engine, engine::HeadlessDriver& driver, engine::LogCapture& log,
             std::uint32_t seed);

  // Waits out the loading screen, presses Play and wins `levels` levels from the saved one on.
  void PlayLevels(int levels);
  // Waits out the loading screen, then `rounds` times toggles settings and reloads the
  // scene, sampling the memory once the loading screen has gone again.
  void ReloadRounds(int rounds);

  // The number of levels in the shipped level file.
  [[nodiscard]] int LevelCount() const { return static_cast<int>(file_.levels.size()); }
  [[nodiscard]] const Figures& figures() const { return figures_; }

 private:
  // One kind of mischief, with its weight in the draw.
  struct Mischief {
    const char* name;
    int weight;
    void (SoakPlayer::*act)();
  };

  // Actions.
  void Start();
  void WaitForHome();
  void PressPlay();
  void SpellWord();
  void WrongDrag();
  void RepeatFoundWord();
  void PressDuringFeedback();
  void ToggleSettings();
  void ReloadScene();
  // Reloads the scene and waits out its loading screen.
  void Reload();
  void CollectReward();
  // Opens the shop while the reward is paid, when the win screen lets it, and buys a skin.
  void ShopDuringReward();
  // Reloads the scene at a random moment of the reward, paid or not yet.
  void ReloadDuringReward(int reward, int nextIndex);
  // Counts the level as won and the one at `index` as the next to play.
  void NextLevel(int index);
  void MakeMischief(const std::vector<Mischief>& kinds);
  void Hint();
  void Pause();
  void VisitShop();

  // Pointer steps: a drag over the given nodes of the wheel, from the wheel's middle when
  // `fromMiddle`, released over the last node or, when `releaseAway`, off the wheel.
  void Drag(const std::vector<int>& nodes, bool fromMiddle = false, bool releaseAway = false);
  // Nodes that spell `word`, ignoring case; empty when the wheel cannot.
  [[nodiscard]] std::vector<int> NodesFor(const std::string& word) const;
  [[nodiscard]] std::string NodeName(int node) const;
  [[nodiscard]] std::string Spelled(const std::vector<int>& nodes) const;
  // Whether the text is a word of the level not found yet, ignoring case.
  [[nodiscard]] bool IsUnfoundWord(const std::string& text) const;

  // Runs one action under its name, then checks the game.
  void Act(const std::string& name, const std::function<void()>& action);
  void Run(const std::string& step);
  void Click(const std::string& name);
  // Clicks again until the button takes it: a button of a popup that is still growing moves
  // away between the press and the release.
  void ClickTaken(const std::string& name);
  void Wait(float seconds);
  // Runs frames until `done` holds; a stuck game fails after `limit` seconds.
  void WaitUntil(const std::function<bool()>& done, float limit, const std::string& what);
  void WaitForIdleBoard();

  // Checks.
  void CheckGame();
  void CheckCoins() const;
  void CheckLog();
  // Takes the table's found words into the account, each a word of the level found once,
  // and every newly found word one that was submitted or completed by hints.
  void SyncFound(bool hinted);
  // The level on the board starts over: nothing found.
  void LevelRestarted();
  void SampleMemory();

  // State read from the scene.
  [[nodiscard]] engine::GameObject* Active(const std::string& name) const;
  [[nodiscard]] bool IsActive(const std::string& name) const { return Active(name) != nullptr; }
  // Whether the board stands laid out for the level, the home panel hidden.
  [[nodiscard]] bool BoardShowsTheLevel() const;
  // Whether the drag input is open and holds no attempt.
  [[nodiscard]] bool BoardIsIdle() const;
  [[nodiscard]] const LevelData& Level() const;
  [[nodiscard]] bool LevelWon() const { return found_.size() == Level().words.size(); }

  [[noreturn]] void Fail(const std::string& message) const;
  // A number from 0 to count - 1, and seconds from 0 to `most`, from the seeded generator.
  int Pick(int count);
  float PickSeconds(float most);
  std::uint32_t NextRandom();

  engine::Engine& engine_;
  engine::HeadlessDriver& driver_;
  engine::LogCapture& log_;
  std::uint32_t seed_;
  std::uint64_t state_;
  LevelDataWrapper file_;

  // The player's account.
  int coins_ = 0;
  int levelIndex_ = 0;
  std::set<std::string> found_;
  std::vector<std::string> submitted_;
  std::string action_ = "start";
  // While words are left to find, and between the last word and the win screen.
  std::vector<Mischief> duringPlay_;
  std::vector<Mischief> beforeWin_;
  Figures figures_;
};
