// Two steps of the game written the way its scripts write them, as worked examples of the
// tween library: a popup that opens with a bounce, and a coin that dips and flies to a label.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tween.h"
#include "support/TweenFixture.h"

using engine::Ease;
using engine::GameObject;
using engine::Tween;
using engine::Vector3;

namespace {

// Opens its panel from nothing with a bounce when shown, and shrinks it away on Close.
class BouncyPopup : public engine::Component {
 public:
  engine::Transform* mainUI = nullptr;

  void Close() {
    Tween::Scale(*mainUI, 0.0f, 0.5f).From(1.0f).SetEase(Ease::BackIn).OnComplete([this] {
      gameObject().SetActive(false);
    });
  }

 protected:
  void OnShow() override {
    Tween::Scale(*mainUI, 1.0f, 0.5f).From(0.0f).SetEase(Ease::BackOut).OnComplete([] {
      engine::Log::Info("completed popup animation");
    });
  }
};

// Flies a coin to `target`: a short dip, then the flight, shrinking all the way.
void MoveCoin(engine::Transform& coin, const engine::Transform& target, float d,
              const std::function<void()>& onComplete) {
  Tween::KillTweensOf(coin);
  const Vector3 start = coin.position();
  const Vector3 end = target.position();
  const float depth = std::max(0.2f, 0.25f * (end - start).xy().Length());
  const Vector3 dip = start + Vector3{0.0f, -depth, 0.0f};
  const float t1 = std::max(0.01f, std::min(0.35f * d, 0.8f * d));
  const float t2 = std::max(0.01f, d - t1);

  auto sequence = Tween::Sequence();
  sequence.Append(Tween::Move(coin, dip, t1).SetEase(Ease::QuadOut));
  sequence.Append(Tween::Move(coin, end, t2).SetEase(Ease::QuadInOut));
  sequence.Join(Tween::Scale(coin, 0.7f, d).SetEase(Ease::CubicOut));
  sequence.SetLink(coin.gameObject()).OnComplete([&coin, end, onComplete] {
    coin.SetPosition(end);
    coin.SetLocalScale(Vector3::One());
    if (onComplete) {
      onComplete();
    }
  });
}

using TweenExamplesTest = TweenFixture;

TEST_F(TweenExamplesTest, PopupOpensFromNothingPastFullSizeAndSettlesThenCallsBack) {
  auto& popupObject = Make("Popup");
  popupObject.SetActive(false);
  auto& panel = GameObject::Create("Panel", &popupObject.transform()).transform();
  auto& popup = popupObject.AddComponent<BouncyPopup>();
  popup.mainUI = &panel;

  popupObject.SetActive(true);
  Frames(1);
  const float firstFrame = panel.localScale().x;
  float largest = 0.0f;
  const int frames = StepUntil(
      [&] {
        largest = std::max(largest, panel.localScale().x);
        return log.Contains("completed popup animation");
      },
      kStep);

  // Shown between frames, so the first frame already moves it one step of the way.
  EXPECT_NEAR(firstFrame, engine::Evaluate(Ease::BackOut, kStep / 0.5f), 1e-5f);
  EXPECT_GT(largest, 1.0f);
  EXPECT_EQ(frames + 1, FrameReaching(0.5, kStep));
  EXPECT_EQ(panel.localScale(), Vector3::One());
  EXPECT_EQ(log.Count("completed popup animation"), 1);
}

TEST_F(TweenExamplesTest, PopupClosesWithABackwardSwingThenHides) {
  auto& popupObject = Make("Popup");
  popupObject.SetActive(false);
  auto& panel = GameObject::Create("Panel", &popupObject.transform()).transform();
  auto& popup = popupObject.AddComponent<BouncyPopup>();
  popup.mainUI = &panel;
  popupObject.SetActive(true);
  Seconds(0.5f);

  popup.Close();
  float largest = 0.0f;
  const int frames = StepUntil(
      [&] {
        largest = std::max(largest, panel.localScale().x);
        return !popupObject.activeSelf();
      },
      kStep);

  EXPECT_GT(largest, 1.0f);
  EXPECT_EQ(frames, FrameReaching(0.5, kStep));
  EXPECT_EQ(panel.localScale(), Vector3(0.0f, 0.0f, 0.0f));
}

TEST_F(TweenExamplesTest, CoinDipsThenFliesToTheLabelShrinkingAndCallsBackOnce) {
  auto& coin = Make("Coin").transform();
  auto& label = Make("Label").transform();
  coin.SetPosition({0.0f, 0.0f, 0.0f});
  coin.SetLocalScale({1.05f, 1.05f, 1.05f});
  label.SetPosition({4.0f, 3.0f, 0.0f});
  int arrivals = 0;

  MoveCoin(coin, label, 1.0f, [&] { ++arrivals; });
  // The dip is a quarter of the 5-unit distance; the first leg takes 0.35 s.
  Seconds(0.35f);
  const Vector3 atDip = coin.position();
  const float scaleAtDip = coin.localScale().x;
  label.SetPosition({-4.0f, 0.0f, 0.0f});  // a later move of the label is not followed
  Seconds(0.85f);
  const Vector3 landed = coin.position();
  const float scaleAtLanding = coin.localScale().x;
  const int frames = StepUntil([&] { return arrivals > 0; }, kStep);
  Seconds(0.5f);

  EXPECT_NEAR(atDip.x, 0.0f, 1e-4f);
  EXPECT_NEAR(atDip.y, -1.25f, 1e-4f);
  EXPECT_NEAR(scaleAtDip, 1.05f, 1e-4f);
  EXPECT_NEAR(landed.x, 4.0f, 1e-4f);
  EXPECT_NEAR(landed.y, 3.0f, 1e-4f);
  EXPECT_LT(scaleAtLanding, 1.0f);
  EXPECT_GT(scaleAtLanding, 0.7f);
  // The sequence lasts t1 + d = 1.35 s.
  EXPECT_EQ(72 + frames, FrameReaching(1.35, kStep));
  EXPECT_EQ(arrivals, 1);
  EXPECT_EQ(coin.position(), Vector3(4.0f, 3.0f, 0.0f));
  EXPECT_EQ(coin.localScale(), Vector3::One());
}

TEST_F(TweenExamplesTest, CoinDestroyedInFlightNeverCallsBack) {
  auto& coin = Make("Coin");
  auto& label = Make("Label").transform();
  label.SetPosition({4.0f, 3.0f, 0.0f});
  int arrivals = 0;
  MoveCoin(coin.transform(), label, 1.0f, [&] { ++arrivals; });
  Seconds(0.5f);

  engine::Object::Destroy(coin);
  Seconds(2.0f);

  EXPECT_EQ(arrivals, 0);
  EXPECT_EQ(tweens().RunningCount(), 0);
}

}  // namespace
