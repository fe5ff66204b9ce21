/*
 * Checks that the coin box shows the saved total as text, follows its changes and leaves the event
 * bus when its scene or object goes. SetCoinRemaining reaches the box through the
 * UpdateCoinRemaining event, so the label is right as soon as the setter returns. The bus is
 * shared state that survives a scene, which is why the tests count its listeners.
 */
#include "UI/CoinBox.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "Common/EventDispatcher.h"
#include "Data/SessionPref.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiKit.h"
#include "support/EventBusFixture.h"

using engine::UiKit;

namespace {

class CoinBoxTest : public EventBusFixture {
 protected:
  // A coin box over a saved total of `coins`; it starts with the first frame.
  void LoadBox(int coins) {
    SessionPref::ReadData();
    // Set before the scene exists, so the box has to read the total itself when it starts; no
    // event can tell it.
    SessionPref::SetCoinRemaining(coins);
    LoadTestScene([] {
      engine::Canvas& canvas = UiKit::MakeCanvas("Canvas");
      engine::Label& label = UiKit::MakeLabel(canvas.transform(), "Total", {.size = {200, 80}}, {});
      UiKit::MakeRect(canvas.transform(), "CoinBox", {.size = {300, 100}})
          .gameObject()
          .AddComponent<CoinBox>()
          .diamondText = label;
    });
    Frames(1);
  }

  std::string Shown() { return scene().FindFirst<CoinBox>()->diamondText->text; }
};

struct TotalCase {
  const char* name;
  int coins;
  const char* shown;
};

// GoogleTest finds this by argument type and prints the total in failure messages in place of the
// struct's raw bytes.
void PrintTo(const TotalCase& total, std::ostream* out) {
  *out << total.coins;
}

class CoinBoxTotalTest : public CoinBoxTest, public ::testing::WithParamInterface<TotalCase> {};

TEST_P(CoinBoxTotalTest, ShowsTheSavedTotalAsPlainDigits) {
  LoadBox(GetParam().coins);
  EXPECT_EQ(Shown(), GetParam().shown);
}

// The case names become part of the test names, so they must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Totals, CoinBoxTotalTest,
                         ::testing::Values(TotalCase{"Zero", 0, "0"},
                                           TotalCase{"FiveDigits", 12345, "12345"},
                                           TotalCase{"Negative", -7, "-7"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CoinBoxTest, FollowsEveryChangeOfTheTotal) {
  LoadBox(30);
  // No frame is stepped before the check: the label must change inside the setter's own call.
  SessionPref::SetCoinRemaining(5);
  EXPECT_EQ(Shown(), "5");
}

// The bus outlives the scene: the box of a reloaded scene must be the only one called.
TEST_F(CoinBoxTest, ABoxOfAReloadedSceneIsTheOnlyOneCalled) {
  LoadBox(30);
  engine().LoadScene("Test");
  Frames(2);  // the load at the end of the first, the new box's start in the second
  // Two listeners here would mean that the old scene's box was still registered and would be
  // called after its destruction.
  EXPECT_EQ(EventDispatcher::ListenerCount(EventID::UpdateCoinRemaining), 1);
  SessionPref::SetCoinRemaining(12);
  EXPECT_EQ(Shown(), "12");
  EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
}

TEST_F(CoinBoxTest, DestroyedBoxStopsListening) {
  LoadBox(30);
  engine::Object::Destroy(scene().FindFirst<CoinBox>()->gameObject());
  // Destruction is completed by the end of the frame, so the listener is counted only after it.
  Frames(1);
  EXPECT_EQ(EventDispatcher::ListenerCount(EventID::UpdateCoinRemaining), 0);
}

}  // namespace
