/*
 * Checks when a board cell shows its letter: ActiveTxt reveals it at once, ShowLetter after one
 * second. SetUp creates a fresh cell with a hidden K, and the tests advance time and ask Revealed
 * for the state.
 */
#include "GamePlay/WordElement.h"

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Label.h"
#include "support/BoardBuilder.h"
#include "support/EngineFixture.h"

namespace {

class WordElementTest : public EngineFixture {
 protected:
  void SetUp() override {
    LoadTestScene([] {});
    cell = &scene().Instantiate(BoardBuilder::CellPrefab());
    cell->SetLetter(u'K');
  }

  [[nodiscard]] bool Revealed() const {
    const bool letterShows = cell->wordText->gameObject().activeSelf();
    const bool pictureShows = Picture().sprite() == BoardBuilder::RevealedCell();
    // A cell with just one of the two showing fails here, so a plain false from this method means
    // that both are hidden.
    EXPECT_EQ(letterShows, pictureShows) << "the letter and the picture go together";
    return letterShows && pictureShows;
  }

  [[nodiscard]] const engine::SpriteRenderer& Picture() const {
    return *cell->gameObject().GetComponent<engine::SpriteRenderer>();
  }

  WordElement* cell = nullptr;
};

TEST_F(WordElementTest, SetLetterPutsTheLetterOnTheLabelAndKeepsItHidden) {
  EXPECT_EQ(cell->wordText->text, "K");
  EXPECT_FALSE(Revealed());
  EXPECT_EQ(Picture().sprite(), BoardBuilder::HiddenCell());
}

TEST_F(WordElementTest, ShowLetterRevealsOneSecondLaterNotBefore) {
  cell->ShowLetter();
  Seconds(0.98f);
  EXPECT_FALSE(Revealed());
  // Brings the total to 1.02 seconds, so the two checks bracket the one-second delay.
  Seconds(0.04f);
  EXPECT_TRUE(Revealed());
}

TEST_F(WordElementTest, ASecondDelayedRevealChangesNothingMore) {
  cell->ShowLetter();
  Seconds(0.5f);
  // The first reveal falls due at 1.0 seconds and this one at 1.5, inside the final wait.
  cell->ShowLetter();
  Seconds(0.52f);
  EXPECT_TRUE(Revealed());
  Seconds(1.0f);
  EXPECT_TRUE(Revealed());
  EXPECT_EQ(cell->wordText->text, "K");
}

TEST_F(WordElementTest, ActiveTxtRevealsAtOnceAndALaterMatchKeepsItRevealed) {
  cell->ActiveTxt();
  EXPECT_TRUE(Revealed());
  cell->ShowLetter();
  // Checks after every frame, so that a letter hidden for a single frame would be caught.
  for (int frame = 0; frame < 80; ++frame) {
    Frames(1);
    ASSERT_TRUE(Revealed()) << "frame " << frame;
  }
}

TEST_F(WordElementTest, ACellDestroyedDuringTheWaitIsNeverRevealed) {
  cell->ShowLetter();
  Seconds(0.5f);
  engine::Object::DestroyImmediate(cell->gameObject());
  Seconds(1.0f);
  // The cell pointer is no longer valid here, so the log is what remains to check.
  EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
}

TEST_F(WordElementTest, GetContainerIsTheLandingPlace) {
  EXPECT_EQ(cell->GetContainer()->gameObject().name(), "Container");
}

}  // namespace
