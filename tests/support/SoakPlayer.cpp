/*
 * Plays the game through its buttons and pointer as a random but repeatable player, and checks it
 * after each named action. PlayLevels draws weighted actions from a seeded generator; Act records
 * the action, runs it and calls CheckGame, which holds the log, the found words and the coins
 * against the player's own books. An action that earns, spends or restarts a level has to update
 * those books (coins_, found_, submitted_, levelIndex_) before its check runs. Fail throws with
 * the seed and the action, so that a run can be repeated.
 */
#include "support/SoakPlayer.h"

#include <algorithm>
#include <stdexcept>

#include "Common/SceneManager.h"
#include "Data/SessionPref.h"
#include "Data/SettingType.h"
#include "LineController.h"
#include "UI/CoinBox.h"
#include "UI/HintButton.h"
#include "UI/SkinElement.h"
#include "UI/SkinShop.h"
#include "UI/WinScreen.h"
#include "WordsTable.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/driver/HeadlessDriver.h"
#include "platform/storage/Json.h"
#include "platform/storage/TextAsset.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

using engine::GameObject;

namespace {

constexpr float kStep = 1.0f / 60.0f;
constexpr const char* kLastWord = "last word: ";

// Limits past which a wait counts as a stuck game: an answer's feedback ends within 1.5 s, a
// win shows 2 s after the last word and its Next is clickable 2 s later, the reward flies for
// about 2 s and loads the next level 1 s later, the loading screen takes 2 s.
constexpr float kFeedbackLimit = 3.0f;
constexpr float kWinLimit = 6.0f;
constexpr float kRewardLimit = 6.0f;
constexpr float kLoadingLimit = 4.0f;

// The mischief actions between two words of a level; the player makes up to this many.
constexpr int kMostMischiefPerWord = 3;

LevelDataWrapper ReadShippedLevels() {
  LevelDataWrapper file;
  const auto asset = engine::TextAsset::Load(WORDWHEEL_ASSETS_DIR "/levels.json");
  if (!asset || !engine::Json::Read(asset->text(), file) || file.levels.empty()) {
    throw std::runtime_error("cannot read the shipped level file");
  }
  return file;
}

// Compares as UTF-16 without regard to case, so "cat" and "CAT" are the same word.
bool SameWord(const std::string& a, const std::string& b) {
  return engine::Text::EqualsIgnoreCase(engine::Text::ToUtf16(a), engine::Text::ToUtf16(b));
}

}  // namespace

// The numbers are weights, not percentages: those of duringPlay_ add up to 19, so a wrong drag is
// drawn 6 times in 19. The seed is kept apart from state_, which moves with each draw, so that
// Fail can still print it.
SoakPlayer::SoakPlayer(engine::Engine& engine, engine::HeadlessDriver& driver,
                       engine::LogCapture& log, std::uint32_t seed)
    : engine_(engine),
      driver_(driver),
      log_(log),
      seed_(seed),
      state_(seed),
      file_(ReadShippedLevels()),
      duringPlay_{{"wrong drag", 6, &SoakPlayer::WrongDrag},
                  {"found word again", 2, &SoakPlayer::RepeatFoundWord},
                  {"press during feedback", 3, &SoakPlayer::PressDuringFeedback},
                  {"hint", 3, &SoakPlayer::Hint},
                  {"pause", 2, &SoakPlayer::Pause},
                  {"shop", 1, &SoakPlayer::VisitShop},
                  {"settings", 1, &SoakPlayer::ToggleSettings},
                  {"reload", 1, &SoakPlayer::ReloadScene}},
      beforeWin_{{"wrong drag before the win", 2, &SoakPlayer::WrongDrag},
                 {"hint before the win", 2, &SoakPlayer::Hint},
                 {"pause before the win", 2, &SoakPlayer::Pause},
                 {"reload before the win", 1, &SoakPlayer::ReloadScene}} {}

void SoakPlayer::PlayLevels(int levels) {
  Act("start", [this] { Start(); });
  // The count rises only in NextLevel, so a level whose reward was cut short by a reload before it
  // moved on is played again without being counted.
  while (figures_.levels < levels) {
    while (!LevelWon()) {
      // Makes 0 to 3 mischief actions. A hint may complete the last word, so the level is tested
      // again before each action and before spelling.
      for (int i = Pick(kMostMischiefPerWord + 1); i > 0 && !LevelWon(); --i) {
        MakeMischief(duringPlay_);
      }
      if (!LevelWon()) {
        Act("spell word", [this] { SpellWord(); });
      }
    }
    // The last word is in and the win screen is on its way.
    if (Pick(3) == 0) {
      MakeMischief(beforeWin_);
    }
    // The mischief above may have restarted the level through a replay, Home or a reload. Then
    // there is no reward to collect, and the outer loop plays the level again.
    if (LevelWon()) {
      Act("collect reward", [this] { CollectReward(); });
    }
  }
}

void SoakPlayer::MakeMischief(const std::vector<Mischief>& kinds) {
  int total = 0;
  for (const Mischief& kind : kinds) {
    total += kind.weight;
  }
  // Walks the weights until the draw falls inside one. In duringPlay_ a draw of 7 is not below 6,
  // becomes 1, and is below 2: "found word again".
  int draw = Pick(total);
  for (const Mischief& kind : kinds) {
    if (draw < kind.weight) {
      Act(kind.name, [this, &kind] { (this->*kind.act)(); });
      return;
    }
    draw -= kind.weight;
  }
}

// Stays on the home screen and never presses Play, so that each sample shows the same state after
// one more reload.
void SoakPlayer::ReloadRounds(int rounds) {
  Act("start", [this] { WaitForHome(); });
  for (int round = 0; round < rounds; ++round) {
    Act("settings", [this] { ToggleSettings(); });
    Act("reload", [this] { Reload(); });
    SampleMemory();
  }
}

// Actions.

void SoakPlayer::Start() {
  // The saved total is the starting point; from here on coins_ changes only by rewards and prices,
  // and CheckCoins compares the two.
  coins_ = SessionPref::CoinRemaining();
  WaitForHome();
  PressPlay();
}

void SoakPlayer::WaitForHome() {
  WaitUntil([this] { return !IsActive("LoadingPopup"); }, kLoadingLimit,
            "end of the loading screen");
}

void SoakPlayer::PressPlay() {
  Click("PlayButton");
  levelIndex_ = SessionPref::GetCurrentLevel();
  LevelRestarted();
  WaitUntil([this] { return BoardShowsTheLevel(); }, kFeedbackLimit, "board after Play");
}

void SoakPlayer::SpellWord() {
  WaitForIdleBoard();
  std::vector<std::string> left;
  for (const WordData& word : Level().words) {
    if (!found_.contains(word.word)) {
      left.push_back(word.word);
    }
  }
  // Callers see to it that the level is not yet won, so left holds a word. For an empty list Pick
  // would give 0, which is no valid index.
  const std::string& word = left[Pick(static_cast<int>(left.size()))];
  const std::vector<int> nodes = NodesFor(word);
  if (nodes.empty()) {
    Fail("the wheel cannot spell '" + word + "'");
  }
  Drag(nodes, Pick(4) == 0);
  const auto& correct = engine_.ActiveScene().FindFirst<WordsTable>()->correctWords;
  if (std::find(correct.begin(), correct.end(), word) == correct.end()) {
    Fail("'" + word + "', spelled on an idle board, was not found");
  }
}

// Shuffles all the nodes and keeps a start of random length, so no node occurs twice. Up to 20
// tries look for a path that spells no unfound word, while a word already found passes. A wheel
// may offer no such path, and then nothing is dragged.
void SoakPlayer::WrongDrag() {
  const int letters = static_cast<int>(Level().letters.size());
  for (int attempt = 0; attempt < 20; ++attempt) {
    std::vector<int> nodes(letters);
    for (int i = 0; i < letters; ++i) {
      nodes[i] = i;
    }
    for (int i = letters - 1; i > 0; --i) {
      std::swap(nodes[i], nodes[Pick(i + 1)]);
    }
    nodes.resize(1 + Pick(letters));
    if (!IsUnfoundWord(Spelled(nodes))) {
      WaitForIdleBoard();
      Drag(nodes, Pick(3) == 0, Pick(3) == 0);
      return;
    }
  }
}

void SoakPlayer::RepeatFoundWord() {
  if (found_.empty()) {
    return;
  }
  auto word = found_.begin();
  std::advance(word, Pick(static_cast<int>(found_.size())));
  WaitForIdleBoard();
  Drag(NodesFor(*word));
}

void SoakPlayer::PressDuringFeedback() {
  WaitForIdleBoard();
  // An answer, right or wrong, then another drag while its feedback still plays.
  if (Pick(2) == 0) {
    SpellWord();
  } else {
    WrongDrag();
  }
  Wait(PickSeconds(1.2f));
  std::vector<int> nodes;
  for (int i = 0, count = 1 + Pick(3); i < count; ++i) {
    const int node = Pick(static_cast<int>(Level().letters.size()));
    // Repeated nodes are dropped, so draws of 2, 2 and 0 drag over 2 and 0. The first draw is
    // always kept, which spares Drag an empty path.
    if (std::find(nodes.begin(), nodes.end(), node) == nodes.end()) {
      nodes.push_back(node);
    }
  }
  Drag(nodes);
}

void SoakPlayer::ToggleSettings() {
  Click("SettingButton");
  if (!IsActive("SettingPanel")) {
    Fail("the settings button did not open the panel");
  }
  static const std::vector<std::pair<std::string, SettingType>> switches{
      {"MusicButton", SettingType::Music},
      {"SoundButton", SettingType::Sound},
      {"VibrateButton", SettingType::Vibration}};
  for (int i = 0, clicks = 1 + Pick(3); i < clicks; ++i) {
    const auto& [button, type] = switches[Pick(static_cast<int>(switches.size()))];
    const bool before = SessionPref::GetSettingType(type);
    Click(button);
    if (SessionPref::GetSettingType(type) == before) {
      Fail(button + " did not flip its switch");
    }
  }
  Click(Pick(2) == 0 ? "CloseButton" : "SettingButton");
  if (IsActive("SettingPanel")) {
    Fail("the settings panel did not close");
  }
}

void SoakPlayer::ReloadScene() {
  // At a random moment: during an answer's feedback, a flight, a popup's animation.
  Wait(PickSeconds(1.5f));
  Reload();
  PressPlay();
}

void SoakPlayer::Reload() {
  engine_.ActiveScene().FindFirst<SceneManager>()->LoadSceneAgain();
  // Gives the load a frame to take effect. WaitForHome could otherwise look at the old scene, see
  // no loading popup and return at once.
  Run("frames 1");
  WaitForHome();
}

void SoakPlayer::CollectReward() {
  WaitUntil([this] { return IsActive("WinScreen"); }, kWinLimit, "win screen");
  const WinScreen* screen = engine_.ActiveScene().FindFirst<WinScreen>();
  const engine::Button* next = screen->nextLevelButton.Get();
  if (Pick(2) == 0) {
    Click("NextButton");  // before it can be clicked: nothing may happen
  }
  WaitUntil([next] { return next->IsInteractable(); }, kWinLimit, "clickable Next");
  const int reward = std::max(0, screen->reward);
  // After the last level comes the first again: with 5 levels, index 4 gives (4 + 1) % 5 = 0.
  const int nextIndex = (levelIndex_ + 1) % LevelCount();
  Click("NextButton");
  if (Pick(2) == 0) {
    Wait(PickSeconds(1.0f));
    if (IsActive("NextButton")) {
      Click("NextButton");  // during the reward: no second payment
    }
  }
  if (Pick(4) == 0) {
    Wait(PickSeconds(1.5f));
    ShopDuringReward();
  }
  if (Pick(6) == 0) {
    ReloadDuringReward(reward, nextIndex);
    return;
  }
  // The coins are saved before the level index, so once the index has moved on the reward is paid
  // and can be booked.
  WaitUntil([this, nextIndex] { return SessionPref::GetCurrentLevel() == nextIndex; }, kRewardLimit,
            "next level after the reward");
  coins_ += reward;
  NextLevel(nextIndex);
  WaitUntil([this] { return !IsActive("WinScreen") && BoardShowsTheLevel(); }, kFeedbackLimit,
            "board of the next level");
  SampleMemory();
}

void SoakPlayer::ShopDuringReward() {
  Click("ShopButton");
  if (!IsActive("ShopPanel")) {
    return;  // the win screen covers the button
  }
  ++figures_.shopsDuringReward;
  for (const engine::Ref<SkinElement>& skin :
       engine_.ActiveScene().FindFirst<SkinShop>()->lstSkinElements) {
    // coins_ does not hold the pending reward yet, so the earlier total has to cover the price.
    // The loop ends at the first purchase.
    if (skin->buyButton->gameObject().activeInHierarchy() && coins_ >= skin->price) {
      Click(skin->gameObject().name() + "/BuyButton");
      coins_ -= skin->price;
      break;
    }
  }
  Click("ShopCloseButton");
}

void SoakPlayer::ReloadDuringReward(int reward, int nextIndex) {
  Wait(PickSeconds(3.5f));
  // The reward is saved once the coins have landed, the next level a second later; what the
  // new scene reads tells how far the old one got, up to its very last frame.
  Reload();
  // With coins_ at 100 and a reward of 20, a saved 120 means that the coins had landed. The level
  // index is read separately, as it may still be the old one; then the same level is played again.
  const bool paid = SessionPref::CoinRemaining() == coins_ + reward;
  const bool advanced = SessionPref::GetCurrentLevel() == nextIndex;
  if (paid) {
    coins_ += reward;
  }
  if (paid && !advanced) {
    ++figures_.paidLevelsKept;
  }
  if (advanced) {
    NextLevel(nextIndex);
  }
  PressPlay();  // no memory sample: a scene just loaded holds less than one that has played
}

void SoakPlayer::NextLevel(int index) {
  levelIndex_ = index;
  LevelRestarted();
  ++figures_.levels;
}

void SoakPlayer::Hint() {
  // Until the scene sells hints, its button gives them away.
  const HintButton* seller = engine_.ActiveScene().FindFirst<HintButton>();
  // Without a HintButton in the scene the price is 0, which a total of 0 or more covers, so the
  // hint's box is expected.
  const int price = seller != nullptr ? seller->priceHint : 0;
  const bool sells = !LevelWon() && coins_ >= price;
  Click("HintButton");
  if (sells) {
    coins_ -= price;
    if (!IsActive("HintBox")) {
      Fail("a hint was sold and its box is not shown");
    }
  } else if (!LevelWon() && !IsActive("NotEnoughNoti")) {
    Fail("a hint the player cannot pay for showed no notice");
  }
  // Passing true accepts words that nobody dragged, as a hint may complete one. The check after
  // the action then finds them in found_ already.
  SyncFound(true);
}

void SoakPlayer::Pause() {
  Click("PauseButton");
  if (!IsActive("PausePopup")) {
    Fail("the pause button did not open the pause popup");
  }
  Wait(PickSeconds(0.8f));  // often while it still grows
  switch (Pick(4)) {
    case 0:
      // The popup may still be growing and ignore a click, so ClickTaken repeats it until one
      // registers.
      ClickTaken("HomeButton");
      if (IsActive("PausePopup") || !IsActive("HomePanel")) {
        Fail("Home did not close the pause popup for the home panel");
      }
      Wait(PickSeconds(1.0f));
      PressPlay();
      break;
    case 1:
      ClickTaken("ReplayButton");
      // Replay starts the level over. Without emptying the books here, SyncFound would fail on
      // each earlier word as no longer found.
      LevelRestarted();
      break;
    default:
      ClickTaken("ResumeButton");
      if (Pick(2) == 0) {
        Wait(PickSeconds(0.4f));
        if (IsActive("ResumeButton")) {
          Click("ResumeButton");  // while it shrinks: ignored
        }
      }
      break;
  }
  WaitUntil([this] { return !IsActive("PausePopup") && BoardShowsTheLevel(); }, kFeedbackLimit,
            "closed pause popup over the level");
}

void SoakPlayer::VisitShop() {
  Click("ShopButton");
  const SkinShop* shop = engine_.ActiveScene().FindFirst<SkinShop>();
  if (!IsActive("ShopPanel") || shop == nullptr || shop->lstSkinElements.empty()) {
    Fail("the shop button did not open the shop with its skins");
  }
  for (int i = 0, clicks = Pick(4); i < clicks; ++i) {
    const SkinElement& skin =
        *shop->lstSkinElements[Pick(static_cast<int>(shop->lstSkinElements.size()))];
    const std::string tile = skin.gameObject().name();
    if (skin.buyButton->gameObject().activeInHierarchy()) {
      const bool affordable = coins_ >= skin.price;
      Click(tile + "/BuyButton");
      if (affordable) {
        coins_ -= skin.price;
      }
      // Buying a skin also puts it in use, so both sides must agree: paid for and in use, or
      // neither.
      if (affordable != (SessionPref::SkinID() == skin.skinID)) {
        Fail(tile + (affordable ? " was not bought" : " was given away"));
      }
    } else if (skin.useButton->gameObject().activeInHierarchy()) {
      Click(tile + "/UseButton");
      if (SessionPref::SkinID() != skin.skinID) {
        Fail(tile + " was not put in use");
      }
    }
    CheckCoins();
  }
  Click("ShopCloseButton");
  if (IsActive("ShopPanel")) {
    Fail("the shop did not close");
  }
}

// Pointer steps.

void SoakPlayer::Drag(const std::vector<int>& nodes, bool fromMiddle, bool releaseAway) {
  // Pressing on the wheel object first means that the first node, too, is reached by a move and
  // not by the press. In the other branch the path must not be empty, as the press needs its first
  // node.
  if (fromMiddle) {
    Run("press-on Wheel");
    for (const int node : nodes) {
      Run("move-to " + NodeName(node));
    }
  } else {
    Run("press-on " + NodeName(nodes.front()));
    for (size_t i = 1; i < nodes.size(); ++i) {
      Run("move-to " + NodeName(nodes[i]));
    }
  }
  if (releaseAway) {
    Run("move-to Wheel");
  }
  Run("release");
}

// Takes the first unused node for each letter, so a letter that occurs twice needs two nodes. On a
// wheel of A, B, A the word ABA gives 0, 1, 2. The result is empty as soon as one letter has no
// node left.
std::vector<int> SoakPlayer::NodesFor(const std::string& word) const {
  const std::u16string letters = engine::Text::ToUtf16(word);
  const std::vector<std::string>& wheel = Level().letters;
  std::vector<int> nodes;
  for (const char16_t letter : letters) {
    bool placed = false;
    for (int k = 0; k < static_cast<int>(wheel.size()) && !placed; ++k) {
      const bool used = std::find(nodes.begin(), nodes.end(), k) != nodes.end();
      if (!used && engine::Text::EqualsIgnoreCase(engine::Text::ToUtf16(wheel[k]),
                                                  std::u16string(1, letter))) {
        nodes.push_back(k);
        placed = true;
      }
    }
    if (!placed) {
      return {};
    }
  }
  return nodes;
}

// Has to match the names of the wheel's nodes in the scene, index and then letter: node 2 with the
// letter C is "Node_2_C".
std::string SoakPlayer::NodeName(int node) const {
  return "Node_" + std::to_string(node) + "_" + Level().letters[node];
}

std::string SoakPlayer::Spelled(const std::vector<int>& nodes) const {
  std::string text;
  for (const int node : nodes) {
    text += Level().letters[node];
  }
  return text;
}

bool SoakPlayer::IsUnfoundWord(const std::string& text) const {
  return std::any_of(Level().words.begin(), Level().words.end(), [&](const WordData& word) {
    return !found_.contains(word.word) && SameWord(word.word, text);
  });
}

// Running.

void SoakPlayer::Act(const std::string& name, const std::function<void()>& action) {
  // Set before the action runs, so that Fail can name it. An action that calls another directly,
  // as PressDuringFeedback does with SpellWord, still counts as one.
  action_ = name;
  ++figures_.actions;
  ++figures_.byAction[name];
  action();
  CheckGame();
}

void SoakPlayer::Run(const std::string& step) {
  if (!driver_.RunStep(step)) {
    Fail("'" + step + "' failed: " + driver_.error());
  }
}

void SoakPlayer::Click(const std::string& name) {
  Run("click " + name);
}

void SoakPlayer::ClickTaken(const std::string& name) {
  // The log tells whether a click was taken: its count of button lines has to rise. Each try is
  // reckoned as one frame, so the limit of 3 s allows about 180 tries.
  for (float waited = 0.0f; waited < kFeedbackLimit; waited += kStep) {
    const int before = log_.Count("Button clicked");
    Click(name);
    if (log_.Count("Button clicked") > before) {
      return;
    }
  }
  Fail(name + " takes no click");
}

void SoakPlayer::Wait(float seconds) {
  engine_.Advance(seconds, kStep);
}

void SoakPlayer::WaitUntil(const std::function<bool()>& done, float limit,
                           const std::string& what) {
  // The condition is tested before the first step, so one that already holds costs no frame.
  for (float waited = 0.0f; !done(); waited += kStep) {
    if (waited > limit) {
      Fail("stuck: no " + what + " after " + std::to_string(limit) + " s");
    }
    engine_.Step(kStep);
  }
}

void SoakPlayer::WaitForIdleBoard() {
  WaitUntil([this] { return BoardIsIdle(); }, kFeedbackLimit, "idle board");
}

// Checks.

void SoakPlayer::CheckGame() {
  // CheckLog has to come first: it fills submitted_, without which SyncFound would refuse a word
  // that was just spelled.
  CheckLog();
  SyncFound(false);
  CheckCoins();
  if (IsActive("WinScreen") && !LevelWon()) {
    Fail("the win screen stands over a level with words left to find");
  }
}

void SoakPlayer::CheckCoins() const {
  if (SessionPref::CoinRemaining() != coins_) {
    Fail("the saved coin total is " + std::to_string(SessionPref::CoinRemaining()) +
         ", the rewards earned minus the prices paid " + std::to_string(coins_));
  }
  if (const CoinBox* box = engine_.ActiveScene().FindFirst<CoinBox>()) {
    if (box->diamondText->text != std::to_string(coins_)) {
      Fail("the coin label shows " + box->diamondText->text + ", not " + std::to_string(coins_));
    }
  }
}

void SoakPlayer::CheckLog() {
  for (const engine::LogLine& line : log_.Lines()) {
    if (line.level == engine::LogLevel::Error) {
      Fail("error logged: " + line.text);
    }
    if (line.text.starts_with(kLastWord)) {
      submitted_.push_back(line.text.substr(std::string(kLastWord).size()));
    }
  }
  // Cleared so that no answer is taken in twice and the log does not keep growing through a long
  // run.
  log_.Clear();
}

// Holds the table against the books: a found word must belong to the level, stand there once and
// have been spelled, unless a hint explains it, and none found earlier may be gone. Only then does
// the table's set replace found_.
void SoakPlayer::SyncFound(bool hinted) {
  const WordsTable* table = engine_.ActiveScene().FindFirst<WordsTable>();
  if (table == nullptr) {
    return;
  }
  std::set<std::string> now;
  for (const std::string& word : table->correctWords) {
    const bool ofLevel = std::any_of(Level().words.begin(), Level().words.end(),
                                     [&](const WordData& entry) { return entry.word == word; });
    if (!ofLevel || !now.insert(word).second) {
      Fail("the table counts '" + word + "' as found " + (ofLevel ? "twice" : "in another level"));
    }
    const bool wasSubmitted =
        std::any_of(submitted_.begin(), submitted_.end(),
                    [&](const std::string& text) { return SameWord(text, word); });
    if (!found_.contains(word) && !wasSubmitted && !hinted) {
      Fail("'" + word + "' counts as found, but nobody spelled it");
    }
  }
  for (const std::string& word : found_) {
    if (!now.contains(word)) {
      Fail("'" + word + "' is no longer found");
    }
  }
  found_ = std::move(now);
}

void SoakPlayer::LevelRestarted() {
  found_.clear();
  // Answers from before the restart must go too, or they would excuse a word that now counts as
  // found without being spelled again.
  submitted_.clear();
}

void SoakPlayer::SampleMemory() {
  // The shop listens to the skin once it has been shown: shown before every sample, it
  // listens in every one.
  if (IsActive("ShopButton")) {
    Click("ShopButton");
    Click("ShopCloseButton");
  }
  Wait(2.0f);  // past the notice and every feedback
  MemorySample sample = MemorySample::Take(engine_);
  // Levels differ in their words and letters, so the rows and nodes under these two objects are
  // taken off, and the rest can be compared from level to level.
  for (const char* board : {"WordsTable", "Wheel"}) {
    if (const GameObject* parent = Active(board)) {
      for (const auto& part : parent->children()) {
        sample.objects -= MemorySample::ObjectsIn(*part);
      }
    }
  }
  figures_.afterLevel.push_back(
      {.levelsWon = figures_.levels, .memory = sample, .skin = SessionPref::SkinID()});
}

// State.

GameObject* SoakPlayer::Active(const std::string& name) const {
  return engine_.ActiveScene().FindObject(name);
}

bool SoakPlayer::BoardShowsTheLevel() const {
  const LevelData& level = Level();
  const GameObject* wheel = Active("Wheel");
  const GameObject* table = Active("WordsTable");
  return !IsActive("HomePanel") && wheel != nullptr && table != nullptr &&
         wheel->children().size() == level.letters.size() &&
         table->children().size() == level.words.size();
}

bool SoakPlayer::BoardIsIdle() const {
  const LineController* input = engine_.ActiveScene().FindFirst<LineController>();
  // Idle means that the input is not blocked and that no letters are held from an unfinished drag.
  return input != nullptr && !input->isBlocked && input->collectedChars.empty();
}

const LevelData& SoakPlayer::Level() const {
  // A negative index turns into a huge size_t, so at() throws for it just as for one past the end.
  return file_.levels.at(static_cast<size_t>(levelIndex_));
}

void SoakPlayer::Fail(const std::string& message) const {
  throw std::runtime_error("seed " + std::to_string(seed_) + ", level index " +
                           std::to_string(levelIndex_) + ", action " +
                           std::to_string(figures_.actions) + " (" + action_ + "): " + message);
}

// Gives 0 to count - 1. A count of 0 or 1 returns 0 without a draw, so it does not move the random
// sequence on.
int SoakPlayer::Pick(int count) {
  return count <= 1 ? 0 : static_cast<int>(NextRandom() % static_cast<std::uint32_t>(count));
}

float SoakPlayer::PickSeconds(float most) {
  // Works in thousandths of the limit, which itself is not reached: with a limit of 1.5, a
  // remainder of 400 gives 0.6 s and the largest, 999, just under 1.5.
  return most * static_cast<float>(NextRandom() % 1000U) / 1000.0f;
}

// SplitMix64: the same numbers on every machine and library.
std::uint32_t SoakPlayer::NextRandom() {
  // state_ moves on by a fixed step, and its overflow is well defined because the type is
  // unsigned. The shifts and products work on a copy, of which the upper 32 bits are returned.
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27U)) * 0x94D049BB133111EBULL;
  return static_cast<std::uint32_t>((z ^ (z >> 31U)) >> 32U);
}
