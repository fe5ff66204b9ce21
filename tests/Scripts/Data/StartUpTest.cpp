/*
 * Checks the order of work when a StartUp component is created and what other components see of
 * the saved state. Each test builds a scene through LoadTestScene, then looks at the preferences
 * store and the frame rate; the second also places a reader component that copies the coin total
 * in its start step. Reloading the scene runs creation again, which is where an edited store must
 * show through.
 */
#include "Data/StartUp.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "Data/DataConstance.h"
#include "Data/SessionPref.h"
#include "platform/device/Application.h"
#include "platform/core/GameObject.h"
#include "platform/storage/Preferences.h"
#include "support/EventBusFixture.h"

using ::testing::Each;
using ::testing::Eq;
using ::testing::SizeIs;

// Reads the coin total in its start step, as the game's readers do.
class StartUpCoinReader : public engine::Component {
 public:
  int seen = -1;

 protected:
  void OnStart() override { seen = SessionPref::CoinRemaining(); }
};

namespace {

using StartUpTest = EventBusFixture;

TEST_F(StartUpTest, CreationReadsTheSavedStateAndThenSetsTheFrameRate) {
  // The hook runs before the store is replaced, so an entry of -1 here and 120 afterwards shows
  // that the write came before the new rate.
  std::vector<int> rateWhileSaving;
  engine().Store().SetBeforeReplaceHook(
      [&] { rateWhileSaving.push_back(engine::Application::targetFrameRate()); });

  LoadTestScene([] { engine::GameObject::Create("StartUp").AddComponent<StartUp>(); });

  EXPECT_THAT(rateWhileSaving, SizeIs(1));  // both records in one write
  EXPECT_THAT(rateWhileSaving, Each(Eq(-1)));
  EXPECT_EQ(engine::Application::targetFrameRate(), 120);
  EXPECT_TRUE(engine::Preferences::HasKey(DataConstance::GAMEPLAY_DRAW_DATA_KEY));
  EXPECT_TRUE(engine::Preferences::HasKey(DataConstance::ACCOUNT_DRAW_DATA_KEY));
}

TEST_F(StartUpTest, EveryLoadOfTheSceneReadsTheStoreAgainBeforeAnyStartStep) {
  StartUpCoinReader* reader = nullptr;
  LoadTestScene([&] {
    // The reader comes first in the scene; creation steps still all run before start steps.
    reader = &engine::GameObject::Create("Reader").AddComponent<StartUpCoinReader>();
    engine::GameObject::Create("StartUp").AddComponent<StartUp>();
  });
  Frames(1);
  EXPECT_EQ(reader->seen, 0);

  SessionPref::SetCoinRemaining(5);
  std::string stored = engine::Preferences::GetString(DataConstance::GAMEPLAY_DRAW_DATA_KEY);
  const std::string five = R"("CoinRemaining":5,)";
  // SessionPref was last told 5, so a total of 77 can come only from reading the edited text.
  stored.replace(stored.find(five), five.size(), R"("CoinRemaining":77,)");
  engine::Preferences::SetString(DataConstance::GAMEPLAY_DRAW_DATA_KEY, stored);

  // The scene builder runs again here, so `reader` then points at the new scene's component.
  engine().LoadScene("Test");
  Frames(2);

  EXPECT_EQ(SessionPref::CoinRemaining(), 77);
  EXPECT_EQ(reader->seen, 77);
}

}  // namespace
