/*
 * Checks how long the notice stays up and that repeated requests share one timer. Each test asks
 * for the notice, advances game time to just before and just after the expected end, and reads the
 * object's active flag. A probe on the same object writes to a shared journal, from which the
 * number of hides is counted.
 */
#include "UI/NotEnoughNotiController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/core/GameObject.h"
#include "support/EngineFixture.h"
#include "support/LifecycleProbe.h"

namespace {

using engine::GameObject;

// The controller sits on the notice's own object, as in the game.
class NotEnoughNotiControllerTest : public EngineFixture {
 protected:
  void SetUp() override {
    LoadTestScene([this] {
      GameObject& notice = GameObject::Create("NotEnoughNoti");
      notice.AddComponent<LifecycleProbe>(journal);
      noti = &notice.AddComponent<NotEnoughNotiController>();
      noti->NotEnoughNoti = notice;
      notice.SetActive(false);
    });
    // Setup hides the notice itself, so the journal is emptied to let the count start from zero.
    journal->clear();
  }

  [[nodiscard]] bool Shows() const { return noti->NotEnoughNoti->activeSelf(); }
  [[nodiscard]] int Hides() const {
    return static_cast<int>(std::count(journal->begin(), journal->end(), "NotEnoughNoti.Hide"));
  }

  NotEnoughNotiController* noti = nullptr;
  Journal journal = MakeJournal();
};

TEST_F(NotEnoughNotiControllerTest, ShowsForOneAndAHalfSeconds) {
  noti->ShowNotEnoughNoti();
  EXPECT_TRUE(Shows());
  Seconds(1.48f);
  EXPECT_TRUE(Shows());
  Seconds(0.04f);
  EXPECT_FALSE(Shows());
}

TEST_F(NotEnoughNotiControllerTest, ANewRequestRestartsTheTimerAndTheNoticeGoesOnce) {
  noti->ShowNotEnoughNoti();
  Seconds(1.0f);
  noti->ShowNotEnoughNoti();
  // At 2.48 s the first request's end, 1.5 s, is long past; the notice now goes at 1.0 + 1.5 = 2.5
  // s.
  Seconds(1.48f);
  EXPECT_TRUE(Shows());
  Seconds(0.04f);
  EXPECT_FALSE(Shows());
  EXPECT_EQ(Hides(), 1);
}

TEST_F(NotEnoughNotiControllerTest, ShowsAgainAfterItWent) {
  noti->ShowNotEnoughNoti();
  Seconds(3.0f);
  noti->ShowNotEnoughNoti();
  Seconds(1.48f);
  EXPECT_TRUE(Shows());
  Seconds(0.04f);
  EXPECT_FALSE(Shows());
}

}  // namespace
