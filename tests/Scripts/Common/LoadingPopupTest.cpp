#include "Common/LoadingPopup.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "Common/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/core/Log.h"
#include "platform/ui/RectTransform.h"
#include "platform/time/Time.h"
#include "platform/ui/UiKit.h"
#include "support/EventBusFixture.h"
#include "support/TestCamera.h"

using ::testing::ElementsAre;

// Logs when its object is hidden, so that a test sees the order of the loading screen's end.
class HideProbe : public engine::Component {
 protected:
  void OnHide() override { engine::Log::Info(name() + " hidden"); }
};

using engine::UiKit;

namespace {

constexpr float kStepSeconds = 0.1f;
constexpr int kFramesPerStep = 6;  // 0.1 s at 1/60 s

// The fill targets of the stepped phase, counted the way the bar counts them.
std::vector<float> SteppedTargets(float duration) {
  std::vector<float> targets;
  for (float elapsed = 0.0f; elapsed < duration; elapsed += kStepSeconds) {
    targets.push_back(elapsed / duration);
  }
  return targets;
}

class LoadingPopupTest : public EventBusFixture {
 protected:
  // A loading screen with its bar, half filled so that the first step's tween shows; the
  // screen starts with the first frame.
  void LoadScreen(float duration = 1.5f) {
    LoadTestScene([duration] {
      TestCamera::Make();
      engine::Canvas& canvas = UiKit::MakeCanvas("Canvas");
      engine::RectTransform& screen =
          UiKit::MakeRect(canvas.transform(), "LoadingPopup", {.size = {1080, 1920}});
      screen.gameObject().AddComponent<HideProbe>();
      auto& popup = screen.gameObject().AddComponent<LoadingPopup>();
      engine::Image& bar = UiKit::MakeImage(screen, "Bar", {.size = {600, 40}});
      bar.gameObject().AddComponent<HideProbe>();
      bar.type = engine::Image::Type::Filled;
      bar.fillAmount = 0.5f;
      popup.duration = duration;
      popup.progressBar = bar;
      engine::GameObject::Create("SceneManager").AddComponent<SceneManager>();
    });
    FindScreen();
  }

  // Takes the loading screen and its bar of the scene now loaded.
  void FindScreen() {
    screen = scene().FindObject("LoadingPopup");
    bar = scene().FindFirst<LoadingPopup>()->progressBar;
  }

  float Fill() { return bar->fillAmount; }

  // Runs frames until the screen says it is done; returns the frames run, or -1 past `limit`.
  int FramesUntilComplete(int limit = 600) {
    for (int frames = 1; frames <= limit; ++frames) {
      Frames(1);
      if (log.Contains("Loading complete!")) {
        return frames;
      }
    }
    return -1;
  }

  // The fill at the end of each 0.1 s step of the stepped phase, and of as many steps after.
  std::vector<float> FillAtEachStep(int steps) {
    std::vector<float> fills;
    for (int step = 0; step < steps; ++step) {
      Frames(kFramesPerStep);
      fills.push_back(Fill());
    }
    return fills;
  }

  engine::Ref<engine::GameObject> screen;
  engine::Ref<engine::Image> bar;
};

TEST_F(LoadingPopupTest, FifteenSteppedFillsThenOneFinalFillToFull) {
  LoadScreen(1.5f);
  Frames(1);  // the screen starts: the first step's tween, to 0, begins at the half fill
  EXPECT_EQ(Fill(), 0.5f);

  // Each step's tween lands on its target as the next step begins.
  const std::vector<float> targets = SteppedTargets(1.5f);
  ASSERT_EQ(targets.size(), 15U);
  EXPECT_FLOAT_EQ(targets.back(), 14.0f / 15.0f);
  EXPECT_EQ(FillAtEachStep(15), targets);

  // No sixteenth step: the final tween climbs from 14/15 to 1 over 0.3 s.
  const std::vector<float> final = FillAtEachStep(3);
  EXPECT_NEAR(final[0], 14.0f / 15.0f + 1.0f / 45.0f, 1e-4f);
  EXPECT_NEAR(final[1], 14.0f / 15.0f + 2.0f / 45.0f, 1e-4f);
  EXPECT_EQ(final[2], 1.0f);
  EXPECT_FALSE(log.Contains("Loading complete!"));
}

TEST_F(LoadingPopupTest, ShortDurationStepsToZeroPointFourAndPointEightThenFull) {
  LoadScreen(0.25f);
  Frames(1);

  EXPECT_THAT(FillAtEachStep(3), ElementsAre(0.0f, 0.4f, 0.8f));
  const std::vector<float> final = FillAtEachStep(3);
  EXPECT_NEAR(final[0], 0.8f + 0.2f / 3.0f, 1e-4f);
  EXPECT_EQ(final[2], 1.0f);
}

TEST_F(LoadingPopupTest, ZeroDurationSkipsTheStepsAndFillsToFullOverPointThreeSeconds) {
  LoadScreen(0.0f);
  Frames(1);

  const std::vector<float> fills = FillAtEachStep(3);
  EXPECT_NEAR(fills[0], 0.5f + 0.5f / 3.0f, 1e-4f);
  EXPECT_EQ(fills[2], 1.0f);
  // The wait of 0.5 s begins with the final fill, so the screen hides 0.5 s after the start.
  EXPECT_EQ(3 * kFramesPerStep + FramesUntilComplete(), 30);
}

TEST_F(LoadingPopupTest, HidesTheBarThenTheScreenTwoSecondsAfterItStarted) {
  LoadScreen(1.5f);
  Frames(1);
  log.Clear();

  EXPECT_EQ(FramesUntilComplete(), 120);

  EXPECT_THAT(log.Texts(), ElementsAre("Bar hidden", "Loading complete!", "LoadingPopup hidden"));
  EXPECT_FALSE(screen->activeSelf());
  EXPECT_FALSE(bar->gameObject().activeSelf());
  Frames(300);
  EXPECT_EQ(log.Count("Loading complete!"), 1);
}

TEST_F(LoadingPopupTest, TimeScaleIsOneWhileTheBarRunsAndAfterItEnds) {
  LoadScreen(1.5f);
  engine::Time::SetTimeScale(0.0f);  // a frozen game would never finish loading
  Frames(1);

  std::vector<float> scales;
  for (int frame = 0; frame < 120; ++frame) {
    scales.push_back(engine::Time::timeScale());
    Frames(1);
  }

  EXPECT_THAT(scales, ::testing::Each(1.0f));
  EXPECT_TRUE(log.Contains("Loading complete!"));
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(LoadingPopupTest, EndSetsTheTimeScaleBackToOne) {
  LoadScreen(1.5f);
  Frames(1);
  engine::Time::SetTimeScale(2.0f);  // the waits count scaled time, so this ends sooner

  EXPECT_EQ(FramesUntilComplete(), 60);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(LoadingPopupTest, ScreenHiddenEarlyEndsTheRoutine) {
  LoadScreen(1.5f);
  Frames(30);

  screen->SetActive(false);

  EXPECT_EQ(FramesUntilComplete(), -1);
  EXPECT_TRUE(bar->gameObject().activeSelf());  // left as it was, hidden with its screen
}

TEST_F(LoadingPopupTest, ReloadPostsResetGameAndRunsTheLoadingScreenAgain) {
  LoadScreen(1.5f);
  Frames(1);
  ASSERT_EQ(FramesUntilComplete(), 120);
  log.Clear();

  scene().FindFirst<SceneManager>()->LoadSceneAgain();

  EXPECT_THAT(log.Texts(), ElementsAre("post event ResetGame with param: null"));
  Frames(1);  // the reload takes effect at the end of this frame
  EXPECT_FALSE(screen);
  FindScreen();
  ASSERT_TRUE(screen);
  EXPECT_EQ(Fill(), 0.5f);
  Frames(1);  // the new copy starts
  EXPECT_EQ(FramesUntilComplete(), 120);
}

}  // namespace
