/*
 * Checks the strip that shows the spelled letters and the flight of their copies to cells on the
 * board. The constructor builds the canvas, the strip and three cells; Spell then adds letters,
 * and Fly starts MoveToTable as a routine that advances as the test runs frames. With the default
 * duration a flight takes one second: half a second of waiting, then half a second of movement.
 * Landed reads the outcome from the labels found under the cells.
 */
#include "GamePlay/TextConnected.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Text.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiKit.h"
#include "support/EngineFixture.h"
#include "support/TestCamera.h"

using engine::GameObject;
using engine::Label;
using engine::Ref;
using engine::Transform;
using engine::UiKit;
using engine::Vector3;
using ::testing::ElementsAre;

namespace {

// Starts the flight the way the drag input does, on an object of its own.
class RoutineHost : public engine::Component {};

// The labels directly under `parent`.
std::vector<Label*> LabelsUnder(const Transform& parent) {
  std::vector<Label*> labels;
  for (int i = 0; i < parent.childCount(); ++i) {
    if (auto* label = parent.GetChild(i).gameObject().GetComponent<Label>()) {
      labels.push_back(label);
    }
  }
  return labels;
}

class TextConnectedTest : public EngineFixture {
 protected:
  TextConnectedTest() {
    LoadTestScene([this] {
      TestCamera::Make();
      engine::Canvas& canvas = UiKit::MakeCanvas("Canvas");
      engine::RectTransform& board =
          UiKit::MakeRect(canvas.transform(), "Board", {.size = {1080, 1920}});
      engine::RectTransform& container =
          UiKit::MakeRect(board, "Letters", {.position = {0, -300}, .size = {600, 120}});
      strip = &container.gameObject().AddComponent<TextConnected>();
      strip->containerTexts = container;
      strip->textPrefab = engine::Template<engine::Label>([]() -> engine::Label& {
        return UiKit::MakeLabel("Letter", {.size = {90, 90}}, {});
      });
      for (int i = 0; i < 3; ++i) {
        cells.emplace_back(
            UiKit::MakeRect(board, "Cell" + std::to_string(i),
                            {.position = {-100.0f + 100.0f * i, 500}, .size = {80, 80}})
                .gameObject()
                .transform());
      }
      host = &GameObject::Create("Host").AddComponent<RoutineHost>();
    });
  }

  void Spell(const std::string& word) {
    // Calls AddTxt once per UTF-16 unit, so "DOG" makes three labels.
    for (const char16_t letter : engine::Text::ToUtf16(word)) {
      strip->AddTxt(engine::Text::ToUtf8(std::u16string(1, letter)));
    }
  }

  void Fly(std::vector<Ref<Transform>> targets, float duration = 0.5f) {
    // The routine runs on the host and not on the strip, so destroying the strip's object does not
    // take away the object that drives it. The last test depends on this.
    host->StartRoutine(strip->MoveToTable(std::move(targets), duration));
  }

  // The text of the copy that landed in each cell ("" for none).
  std::vector<std::string> Landed() const {
    std::vector<std::string> texts;
    for (const Ref<Transform>& cell : cells) {
      const std::vector<Label*> copies = LabelsUnder(*cell);
      texts.push_back(copies.empty() ? "" : copies.front()->text);
    }
    return texts;
  }

  TextConnected* strip = nullptr;
  RoutineHost* host = nullptr;
  std::vector<Ref<Transform>> cells;
};

TEST_F(TextConnectedTest, AddsOneLabelPerLetterAndClearsTheListAtOnce) {
  Spell("DOG");
  std::vector<std::string> shown;
  for (const Ref<Label>& label : strip->texts) {
    shown.push_back(label->text);
    EXPECT_EQ(label->transform().parent(), &strip->containerTexts.Require());
  }
  EXPECT_THAT(shown, ElementsAre("D", "O", "G"));

  // The list empties within the call, but the label objects stay under the container until the
  // frame ends. Code that counts children in the same frame still sees the old letters.
  strip->ClearAll();
  EXPECT_TRUE(strip->texts.empty());
  EXPECT_EQ(LabelsUnder(*strip->containerTexts).size(), 3u) << "destroyed at the frame's end";
  Frames(1);
  EXPECT_TRUE(LabelsUnder(*strip->containerTexts).empty());
}

TEST_F(TextConnectedTest, PositionOfALetterIsItsWorldXAndY) {
  Spell("DO");
  Frames(1);
  const Vector3 world = strip->texts[1]->transform().position();
  EXPECT_EQ(strip->GetPositionTextIndex(1), (engine::Vector2{world.x, world.y}));
}

struct FlightCase {
  const char* word;
  // How many of the three cells are passed as targets, counted from the first.
  int targets;
  std::vector<std::string> landed;
};

class TextConnectedFlightTest : public TextConnectedTest,
                                public ::testing::WithParamInterface<FlightCase> {};

// The shorter side sets the number of flights. DOGS with three cells leaves the S behind, DO with
// three leaves the last cell empty, and DOG with two leaves the G behind.
TEST_P(TextConnectedFlightTest, OnlyTheFirstPairsOfLettersAndTargetsFly) {
  Spell(GetParam().word);
  Fly({cells.begin(), cells.begin() + GetParam().targets});
  // Covers the half-second wait and the half-second flight, with a little to spare.
  Seconds(1.1f);
  EXPECT_EQ(Landed(), GetParam().landed);
}

INSTANTIATE_TEST_SUITE_P(Counts, TextConnectedFlightTest,
                         ::testing::Values(FlightCase{"DOGS", 3, {"D", "O", "G"}},
                                           FlightCase{"DO", 3, {"D", "O", ""}},
                                           FlightCase{"DOG", 2, {"D", "O", ""}}));

TEST_F(TextConnectedTest, AMissingTargetLeavesItsLetterBehindAndTheOthersKeepTheirPlaces) {
  Spell("DOG");
  std::vector<Ref<Transform>> targets = cells;
  // Letters and targets are paired by index, so the gap is skipped and not closed up: G still
  // flies to cell 2, not cell 1.
  targets[1] = nullptr;
  Fly(targets);
  Seconds(1.1f);
  EXPECT_EQ(Landed(), (std::vector<std::string>{"D", "", "G"}));
}

TEST_F(TextConnectedTest, CopiesStartAtTheirLettersAfterHalfASecondAndLandAtOneSecond) {
  Spell("DOG");
  Frames(1);
  const Vector3 from = strip->texts[2]->transform().position();
  Fly(cells);
  // Stops just short of the half-second wait, when no copy may exist yet.
  Seconds(0.49f);
  EXPECT_TRUE(LabelsUnder(*cells[2]).empty());

  Frames(1);  // the frame that ends the wait
  ASSERT_EQ(LabelsUnder(*cells[2]).size(), 1u);
  Label& copy = *LabelsUnder(*cells[2]).front();
  EXPECT_EQ(copy.fontSize, 60.0f);
  // The copy is already a child of its cell but still stands at its letter's x and y. The change
  // of parent must keep the world position, or the flight would start from the wrong place.
  EXPECT_NEAR(copy.transform().position().x, from.x, 1e-3f);
  EXPECT_NEAR(copy.transform().position().y, from.y, 1e-3f);
  EXPECT_EQ(copy.transform().position().z, 0.0f);

  Seconds(0.49f);
  EXPECT_NE(copy.transform().localPosition(), Vector3{});
  Frames(1);
  // Compared exactly, without a tolerance: the last frame must put the copy on the cell's origin
  // and not merely close to it.
  EXPECT_EQ(copy.transform().localPosition(), Vector3{});
  EXPECT_EQ(strip->texts.size(), 3u) << "the strip's own letters stay for the reset to clear";
}

TEST_F(TextConnectedTest, ACopyIsLoggedWhereItStandsBeforeAndAfterItChangesParent) {
  Spell("D");
  Fly({cells[0]});
  // Runs just to the frame that creates the copy, so it has not moved on from the place that both
  // log lines report.
  Seconds(0.5f);
  const std::vector<std::string> texts = log.Texts();
  std::vector<std::string> moves;
  for (const std::string& text : texts) {
    if (text.starts_with("before tmp pos: ") || text.starts_with("after tmp pos: ")) {
      moves.push_back(text);
    }
  }
  ASSERT_EQ(moves.size(), 2u);
  // One position is expected in both lines, which shows that changing the parent did not shift the
  // copy.
  const std::string where =
      engine::Text::Of(LabelsUnder(*cells[0]).front()->transform().position());
  EXPECT_EQ(moves[0], "before tmp pos: " + where);
  EXPECT_EQ(moves[1], "after tmp pos: " + where);
}

TEST_F(TextConnectedTest, NothingFliesWhenTheStripIsClearedOrGoneBeforeTheWaitEnds) {
  Spell("DOG");
  Fly(cells);
  // The flight is already waiting when the strip changes, so the routine meets the change when its
  // wait ends: an empty list here, a destroyed strip further down. In both cases it must end
  // without copies and without an error.
  strip->ClearAll();
  Seconds(1.1f);
  EXPECT_EQ(Landed(), (std::vector<std::string>{"", "", ""}));

  Spell("DOG");
  Fly(cells);
  engine::Object::Destroy(strip->gameObject());
  Seconds(1.1f);
  EXPECT_EQ(Landed(), (std::vector<std::string>{"", "", ""}));
  EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
}

}  // namespace
