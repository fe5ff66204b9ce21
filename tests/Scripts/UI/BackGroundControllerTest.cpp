/*
 * Checks that the background shows the picture whose index is the saved skin number, at the start
 * and again whenever UpdateSkinID is posted. The tests change the number through SessionPref, post
 * the event themselves and look at the image at once, so the listener must act within the post. A
 * number without a picture leaves the image as it was.
 */
#include "UI/BackGroundController.h"

#include <gtest/gtest.h>

#include <string>

#include "Common/EventDispatcher.h"
#include "Data/SessionPref.h"
#include "platform/core/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiKit.h"
#include "support/EventBusFixture.h"

using engine::UiKit;

namespace {

engine::Sprite Picture(const std::string& name) {
  return engine::Sprite::Load(WORDWHEEL_ASSETS_DIR "/Sprites/" + name + ".png");
}

class BackGroundControllerTest : public EventBusFixture {
 protected:
  BackGroundControllerTest() : pictures{Picture("circle"), Picture("panel"), Picture("button")} {}

  void LoadBackground() {
    // The saved data must be in place before the scene loads, because the component picks its
    // first picture from it when it starts.
    SessionPref::ReadData();
    LoadTestScene([this] {
      engine::Canvas& canvas = UiKit::MakeCanvas("Canvas");
      engine::Image& image =
          UiKit::MakeImage(canvas.transform(), "Background", {.size = {100, 100}});
      auto& background = image.gameObject().AddComponent<BackGroundController>();
      background.backgroundImage = image;
      background.backgroundSprites = pictures;
    });
    // The component starts in this frame; before it, no skin has been applied.
    Frames(1);
  }

  engine::Sprite Shown() {
    return scene().FindFirst<BackGroundController>()->backgroundImage->sprite;
  }

  std::vector<engine::Sprite> pictures;
};

TEST_F(BackGroundControllerTest, AFreshSaveShowsThePictureOfSkinZero) {
  LoadBackground();
  EXPECT_EQ(Shown(), pictures[0]);
}

TEST_F(BackGroundControllerTest, FollowsTheSkinOnUpdateSkinID) {
  LoadBackground();
  SessionPref::SetSkinID(2);
  EventDispatcher::PostEvent(EventID::UpdateSkinID);
  EXPECT_EQ(Shown(), pictures[2]);
}

class BackGroundOutOfRangeTest : public BackGroundControllerTest,
                                 public ::testing::WithParamInterface<int> {};

TEST_P(BackGroundOutOfRangeTest, KeepsItsPictureForASkinWithoutOne) {
  LoadBackground();
  // Moves off picture 0 first. Otherwise keeping the picture could not be told from falling back
  // to the first one.
  SessionPref::SetSkinID(1);
  EventDispatcher::PostEvent(EventID::UpdateSkinID);
  SessionPref::SetSkinID(GetParam());
  EventDispatcher::PostEvent(EventID::UpdateSkinID);
  EXPECT_EQ(Shown(), pictures[1]);
}

// With three pictures the valid numbers are 0 to 2; 3 is the first past the end and -1 the first
// below.
INSTANTIATE_TEST_SUITE_P(Ids, BackGroundOutOfRangeTest, ::testing::Values(3, -1));

}  // namespace
