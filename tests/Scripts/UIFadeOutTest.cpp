/*
 * Checks an effect that holds a picture for a delay, fades its alpha to nothing and then hides the
 * object. The fixture builds the picture with the chosen delay, fade time and colour, and the
 * tests step quarter-second frames and read the alpha after each one. Loading runs no frame of its
 * own, so the first step a test makes is also the first of the wait.
 */
#include "UIFadeOut.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Color.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiKit.h"
#include "support/EngineFixture.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;

using engine::UiKit;

namespace {

// Quarter seconds add up exactly, so each frame lands on the countdowns' edges.
constexpr float kQuarter = 0.25f;
constexpr engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};

class UIFadeOutTest : public EngineFixture {
 protected:
  // A picture of `color` with the effect; the effect starts with the first frame.
  void LoadPicture(float delay, float fade, engine::Color color = kRed, bool withImage = true) {
    LoadTestScene([=] {
      engine::Canvas& canvas = UiKit::MakeCanvas("Canvas");
      engine::GameObject& picture =
          UiKit::MakeRect(canvas.transform(), "WellDone", {.size = {400, 200}}).gameObject();
      if (withImage) {
        picture.AddComponent<engine::Image>().color = color;
      }
      auto& effect = picture.AddComponent<UIFadeOut>();
      effect.delayBeforeFade = delay;
      effect.fadeDuration = fade;
    });
    object = scene().FindObject("WellDone");
  }

  // Runs one frame of a quarter second and returns the picture's alpha after it.
  float Quarter() {
    // The alpha is read after the step, so a returned value already includes that frame's time.
    engine().Step(kQuarter);
    return object->GetComponent<engine::Image>()->color.a;
  }

  engine::Ref<engine::GameObject> object;
};

TEST_F(UIFadeOutTest, StandsForTheDelayThenFadesLinearlyAndHides) {
  LoadPicture(1.0f, 1.0f);
  std::vector<float> alphas;
  // Four frames use up the one-second delay at full alpha and the next three take a quarter each;
  // the eighth, run below, brings the fade to its end and hides the object.
  for (int frame = 0; frame < 7; ++frame) {
    alphas.push_back(Quarter());
  }
  EXPECT_THAT(alphas, ElementsAre(1.0f, 1.0f, 1.0f, 1.0f, 0.75f, 0.5f, 0.25f));
  EXPECT_TRUE(object->activeSelf());
  Quarter();
  EXPECT_FALSE(object->activeSelf());
}

TEST_F(UIFadeOutTest, FadesFromTheOriginalAlpha) {
  LoadPicture(0.5f, 1.0f, kRed.WithAlpha(0.5f));
  Quarter();
  Quarter();  // the wait ends
  Quarter();
  // Halfway through the fade the alpha is half of the original 0.5, not half of 1; the frame
  // before it stood at 0.375.
  EXPECT_FLOAT_EQ(Quarter(), 0.25f);
  EXPECT_EQ(object->GetComponent<engine::Image>()->color.r, 1.0f);
}

TEST_F(UIFadeOutTest, NoFadeTimeHidesInTheFrameAfterTheWait) {
  LoadPicture(0.25f, 0.0f);
  EXPECT_EQ(Quarter(), 1.0f);
  EXPECT_TRUE(object->activeSelf());
  // The picture goes without ever being dimmed: the alpha is still 1 in the frame that hides it.
  EXPECT_EQ(Quarter(), 1.0f);
  EXPECT_FALSE(object->activeSelf());
}

TEST_F(UIFadeOutTest, NoDelayEndsTheWaitInTheFirstFrame) {
  LoadPicture(0.0f, 1.0f);
  // Even a delay of zero takes up one frame, and the fade's first step shows only in the second.
  EXPECT_EQ(Quarter(), 1.0f);
  EXPECT_EQ(Quarter(), 0.75f);
}

TEST_F(UIFadeOutTest, ShownAgainMidFadeStartsOver) {
  LoadPicture(0.5f, 1.0f);
  Quarter();
  Quarter();
  EXPECT_EQ(Quarter(), 0.75f);
  object->SetActive(false);
  object->SetActive(true);
  // The colour is back as soon as the object is active, before any frame runs; the half-second
  // wait then starts over in full.
  EXPECT_EQ(object->GetComponent<engine::Image>()->color, kRed);
  EXPECT_EQ(Quarter(), 1.0f);
  EXPECT_EQ(Quarter(), 1.0f);
  EXPECT_EQ(Quarter(), 0.75f);
}

TEST_F(UIFadeOutTest, WithoutAnImageItSaysSoOnceAndStillHides) {
  LoadPicture(0.25f, 0.25f, kRed, false);
  // The error is there before the first step, so it is logged while the scene loads.
  EXPECT_THAT(log.Texts(engine::LogLevel::Error), ElementsAre(HasSubstr("UIFadeOut")));
  // The engine is stepped directly because Quarter() reads the image, which this picture lacks.
  engine().Step(kQuarter);  // the wait ends
  EXPECT_TRUE(object->activeSelf());
  engine().Step(kQuarter);  // and so does the fade
  EXPECT_FALSE(object->activeSelf());
  object->SetActive(true);
  // Showing the object again must not repeat the error, so the count stays at one.
  EXPECT_EQ(log.Texts(engine::LogLevel::Error).size(), 1u);
}

}  // namespace
