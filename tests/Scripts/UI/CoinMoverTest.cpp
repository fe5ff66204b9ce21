#include "UI/CoinMover.h"

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tween.h"
#include "support/TweenFixture.h"

using engine::Vector3;

namespace {

// Steps of a thousandth of a second show the legs' edges to the millisecond.
constexpr float kMs = 0.001f;

class CoinMoverTest : public TweenFixture {
 protected:
  CoinMoverTest() : coin(Make("Coin")), target(Make("Target")) {}

  // Starts a flight of `duration` from `from` to `to`; counts the calls back.
  void Fly(Vector3 from, Vector3 to, float duration) {
    coin->transform().SetPosition(from);
    target->transform().SetPosition(to);
    coin->AddComponent<CoinMover>().MoveTo(target->transform(), duration, [this] { ++arrivals; });
  }

  void Ms(int count) {
    for (int i = 0; i < count; ++i) {
      engine().Step(kMs);
    }
  }

  Vector3 Position() { return coin->transform().position(); }

  engine::Ref<engine::GameObject> coin;
  engine::Ref<engine::GameObject> target;
  int arrivals = 0;
};

// One second: the dip takes 0.35 s, the way to the target 0.65 s, and the coin shrinks for a
// whole second from the start of the second leg, so the flight ends at 1.35 s.
TEST_F(CoinMoverTest, DipsThenFliesThenShrinksToTheEnd) {
  Fly({0, 0, 0}, {0, 8, 0}, 1.0f);
  Ms(350);
  EXPECT_NEAR(Position().y, -2.0f, 1e-3f);  // a quarter of the distance down
  EXPECT_FLOAT_EQ(coin->transform().localScale().x, 1.0f);
  Ms(650);
  EXPECT_NEAR(Position().y, 8.0f, 1e-3f);
  EXPECT_GT(coin->transform().localScale().x, 0.7f);
  EXPECT_EQ(arrivals, 0);
  Ms(349);
  EXPECT_EQ(arrivals, 0);
  Ms(2);
  EXPECT_EQ(arrivals, 1);
  EXPECT_EQ(Position(), (Vector3{0, 8, 0}));
  EXPECT_EQ(coin->transform().localScale(), Vector3::One());
}

TEST_F(CoinMoverTest, ADipIsNeverShallowerThanAFifthOfAUnit) {
  Fly({0, 0, 0}, {0.4f, 0, 0}, 1.0f);
  Ms(350);
  EXPECT_NEAR(Position().y, -0.2f, 1e-4f);
}

TEST_F(CoinMoverTest, TheShortestFlightHasTwoLegsOfTheShortestLength) {
  Fly({0, 0, 0}, {1, 1, 0}, 0.01f);
  Ms(19);
  EXPECT_EQ(arrivals, 0);
  Ms(2);
  EXPECT_EQ(arrivals, 1);
}

TEST_F(CoinMoverTest, DoesNotFollowATargetThatMovesOn) {
  Fly({0, 0, 0}, {2, 0, 0}, 0.5f);
  target->transform().SetPosition({5, 5, 0});
  Ms(1000);
  EXPECT_EQ(Position(), (Vector3{2, 0, 0}));
}

TEST_F(CoinMoverTest, StopsTheCoinsEarlierTweens) {
  engine::Tween::Move(coin->transform(), {-9, -9, 0}, 5.0f);
  Fly({0, 0, 0}, {2, 0, 0}, 0.5f);
  Ms(2000);
  EXPECT_EQ(Position(), (Vector3{2, 0, 0}));
}

TEST_F(CoinMoverTest, ACoinDestroyedInFlightNeverCallsBack) {
  Fly({0, 0, 0}, {2, 0, 0}, 0.5f);
  Ms(100);
  engine::Object::Destroy(*coin);
  Ms(1000);
  EXPECT_EQ(arrivals, 0);
}

}  // namespace
