/*
 * Drives a three-letter wheel with simulated mouse and touch input and checks the whole life of an
 * attempt: collecting letters, drawing segments, submitting the word, playing the feedback and
 * resetting. An attempt shows in several places at once, namely the collected letters, the lit
 * nodes, the line segments and the letter strip, and IsReset asks that all of them be clear. The
 * timing tests count frames of a sixtieth of a second from the frame of the release, so an extra
 * frame stepped in between would shift their limits.
 */
#include "LineController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Common/EventDispatcher.h"
#include "Node.h"
#include "platform/core/Engine.h"
#include "platform/core/Text.h"
#include "platform/device/Vibration.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Shader.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/CanvasGroup.h"
#include "support/PlayFixture.h"

using engine::Vector3;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Indexes into nodes, in the order of the letters that SetUp gives to BuildBoard.
constexpr int D = 0;
constexpr int O = 1;
constexpr int G = 2;

class LineControllerTest : public PlayFixture {
 protected:
  // DO is a word of this level and OD is not, so the same two nodes spell a hit or a miss
  // depending on their order.
  void SetUp() override { BuildBoard({{"D", "O", "G"}, {"DO", "GO", "DOG"}}); }

  // The letters are stored as UTF-16 units; converting them lets tests compare with plain string
  // literals.
  [[nodiscard]] std::string Collected() const {
    return engine::Text::ToUtf8(
        std::u16string(input->collectedChars.begin(), input->collectedChars.end()));
  }

  // Lit, with its hit area off: the look of a node in the attempt.
  [[nodiscard]] bool InAttempt(int index) const {
    Node& node = *nodes[static_cast<size_t>(index)];
    const bool lit =
        node.gameObject().GetComponent<engine::SpriteRenderer>()->sprite() == node.selectedSprite;
    const bool off = !node.gameObject().GetComponent<engine::CircleCollider2D>()->enabled();
    // Picture and hit area must change together. A mismatch fails the running test here, while the
    // picture alone decides the returned value.
    EXPECT_EQ(lit, off) << "node " << index << " lit and hit area disagree";
    return lit;
  }

  // The segments in creation order.
  [[nodiscard]] std::vector<engine::LineRenderer*> Segments() const {
    std::vector<engine::LineRenderer*> segments;
    for (const auto& root : engine::Engine::Current().ActiveScene().roots()) {
      // A destroyed segment can still be among the roots until the engine removes it, so objects
      // marked for destruction are left out of the count.
      if (root->name() == "Line" && !root->IsPendingDestroy()) {
        segments.push_back(root->GetComponent<engine::LineRenderer>());
      }
    }
    return segments;
  }

  [[nodiscard]] static Vector3 WorldOf(const Node* node) { return node->transform().position(); }

  [[nodiscard]] Vector3 StripPosition() const { return strip->transform().localPosition(); }
  [[nodiscard]] float StripScale() const { return strip->transform().localScale().x; }
  [[nodiscard]] float StripAlpha() const {
    return strip->gameObject().GetComponent<engine::CanvasGroup>()->alpha;
  }

  // Whether the attempt is gone: no letters, segments, lit nodes or strip.
  [[nodiscard]] bool IsReset() const {
    return input->collectedChars.empty() && LineCount() == 0 && !stripHolder->activeSelf() &&
           !InAttempt(D) && !InAttempt(O) && !InAttempt(G) && strip->texts.empty();
  }
};

TEST_F(LineControllerTest, APressAndAReleaseOnOneNodeSubmitItsLetter) {
  Press(NodePoint(D));
  EXPECT_EQ(Collected(), "D");
  EXPECT_TRUE(InAttempt(D));
  EXPECT_TRUE(stripHolder->activeSelf());
  ASSERT_EQ(strip->texts.size(), 1u);
  EXPECT_EQ(strip->texts[0]->text, "D");
  Release();
  EXPECT_THAT(Submitted(), ElementsAre("D"));
  EXPECT_TRUE(log.Contains("last word: D"));
}

TEST_F(LineControllerTest, APressBesideTheWheelStartsTheDragOnTheFirstNodeReached) {
  Press(Beside());
  // Holding the pointer down off the wheel must not open a segment, however many frames pass; the
  // drag begins only when a node is reached.
  Frames(3);
  EXPECT_EQ(LineCount(), 0);
  Move(NodePoint(O));
  EXPECT_EQ(Collected(), "O");
  ASSERT_EQ(Segments().size(), 1u);
  EXPECT_EQ(Segments()[0]->GetPosition(0), WorldOf(nodes[O]));
  Release();
  EXPECT_THAT(Submitted(), ElementsAre("O"));
}

TEST_F(LineControllerTest, ReachingANodePinsTheLiveSegmentAndStartsTheNext) {
  Press(NodePoint(D));
  Move(Beside());
  // The expected end is the pointer's place in the world. Only x and y are taken from the camera's
  // conversion; z is checked apart, because the segment must stay at depth zero.
  const Vector3 beside = engine::Camera::main()->ScreenToWorldPoint({Beside().x, Beside().y, 0});
  ASSERT_EQ(Segments().size(), 1u);
  EXPECT_NEAR(Segments()[0]->GetPosition(1).x, beside.x, 1e-4f);
  EXPECT_NEAR(Segments()[0]->GetPosition(1).y, beside.y, 1e-4f);
  EXPECT_EQ(Segments()[0]->GetPosition(1).z, 0.0f);

  Move(NodePoint(O));
  const std::vector<engine::LineRenderer*> segments = Segments();
  // D to O is now fixed at both nodes. The new live segment has both ends on O, as the pointer has
  // not moved on yet.
  ASSERT_EQ(segments.size(), 2u);
  EXPECT_EQ(segments[0]->GetPosition(0), WorldOf(nodes[D]));
  EXPECT_EQ(segments[0]->GetPosition(1), WorldOf(nodes[O]));
  EXPECT_EQ(segments[1]->GetPosition(0), WorldOf(nodes[O]));
  EXPECT_EQ(segments[1]->GetPosition(1), WorldOf(nodes[O]));
}

TEST_F(LineControllerTest, SlidingBackOverANodeInTheWordAddsNothing) {
  Press(NodePoint(D));
  Move(NodePoint(O));
  // D is already in the word, so the letters stay DO and no third segment appears, yet the free
  // end of the live segment still follows the pointer back to D.
  Move(NodePoint(D));
  EXPECT_EQ(Collected(), "DO");
  EXPECT_EQ(strip->texts.size(), 2u);
  const std::vector<engine::LineRenderer*> segments = Segments();
  ASSERT_EQ(segments.size(), 2u);
  EXPECT_NEAR(segments[1]->GetPosition(1).x, WorldOf(nodes[D]).x, 1e-4f);
  EXPECT_NEAR(segments[1]->GetPosition(1).y, WorldOf(nodes[D]).y, 1e-4f);
}

TEST_F(LineControllerTest, AReleaseAwayFromTheNodesSubmitsAndKeepsThePinnedSegments) {
  Press(NodePoint(O));
  Move(NodePoint(D));
  Move(Beside());
  Release();
  EXPECT_THAT(Submitted(), ElementsAre("OD"));
  EXPECT_EQ(LineCount(), 1) << "the live segment goes, the pinned one stays until the reset";
  EXPECT_TRUE(InAttempt(O));
  // OD is a miss, which resets one second after the answer; 1.1 s is just past that.
  Seconds(1.1f);
  EXPECT_TRUE(IsReset());
}

TEST_F(LineControllerTest, TheTouchIsFollowedBeforeTheMouse) {
  // The mouse press is injected without stepping a frame of its own, so mouse and finger are both
  // down when the controller first looks, and G must win over D.
  engine::Input::InjectPress(NodePoint(D));
  Touch(NodePoint(G));
  EXPECT_EQ(Collected(), "G");
  Move(NodePoint(O));  // the mouse moves; the finger stays on G
  EXPECT_EQ(Collected(), "G");
  // Letting go of the mouse must not end the finger's drag: there is one submission, made for G.
  engine::Input::InjectRelease(NodePoint(O));
  Lift();
  EXPECT_THAT(Submitted(), ElementsAre("G"));
}

TEST_F(LineControllerTest, APopupFreezesTheDragAndTheWordGoesInOnceItCloses) {
  Press(NodePoint(D));
  Move(NodePoint(O));
  EventDispatcher::PostEvent(EventID::BlockInput, true);
  // Neither the move to G nor the release takes effect while input is blocked, so the word stays
  // DO instead of becoming DOG. The release is not lost: the first frame after unblocking submits
  // the word.
  Move(NodePoint(G));
  Release();
  Frames(10);
  EXPECT_EQ(Collected(), "DO");
  EXPECT_THAT(Submitted(), IsEmpty());

  EventDispatcher::PostEvent(EventID::BlockInput, false);
  Frames(1);
  EXPECT_THAT(Submitted(), ElementsAre("DO"));
}

TEST_F(LineControllerTest, AFoundWordPulsesAndFadesTheStripWithInputBlockedUntilTheReset) {
  Spell({D, O});  // the release's frame is the answer's
  EXPECT_TRUE(input->isBlocked);
  // At 60 frames a second 18 frames are 0.3 s: the strip grows to 1.2 in the first 0.3 s, shrinks
  // back in the second and fades out in the third.
  Frames(18);
  EXPECT_NEAR(StripScale(), 1.2f, 1e-4f);
  Frames(18);
  EXPECT_NEAR(StripScale(), 1.0f, 1e-4f);
  EXPECT_NEAR(StripAlpha(), 1.0f, 1e-4f);
  Frames(18);
  EXPECT_NEAR(StripAlpha(), 0.0f, 1e-4f);
  EXPECT_EQ(LineCount(), 1);

  // 18 + 18 + 18 + 29 = 83 frames have passed after this step; the reset is due on frame 84, which
  // is 1.4 s. Checking both sides of that frame pins the delay exactly.
  Frames(29);  // 1.4 s after the answer, less a frame
  EXPECT_TRUE(input->isBlocked);
  EXPECT_FALSE(IsReset());
  Frames(1);
  EXPECT_FALSE(input->isBlocked);
  EXPECT_TRUE(IsReset());
  // The reset must also undo the fade, or the strip would stay invisible for the next word.
  EXPECT_NEAR(StripAlpha(), 1.0f, 1e-4f);
}

TEST_F(LineControllerTest, AMissedWordShakesTheStripAndResetsASecondLaterWithInputOpen) {
  const Vector3 rest = StripPosition();
  const int vibrations = engine::Vibration::count();
  Spell({O, D});
  EXPECT_EQ(engine::Vibration::count(), vibrations + 2) << "the word check's and the miss's";
  EXPECT_FALSE(input->isBlocked);
  bool moved = false;
  // The shake lasts 30 frames, or 0.5 s. Movement is gathered over the first 29, since a single
  // frame might happen to find the strip at rest, and frame 30 must put it back exactly where it
  // was.
  for (int frame = 0; frame < 29; ++frame) {
    Frames(1);
    moved = moved || StripPosition() != rest;
  }
  EXPECT_TRUE(moved);
  Frames(1);
  EXPECT_EQ(StripPosition(), rest);

  // 30 + 29 = 59 frames so far; the reset comes on frame 60, one second after the answer.
  Frames(29);  // 1 s after the answer, less a frame
  EXPECT_FALSE(IsReset());
  Frames(1);
  EXPECT_TRUE(IsReset());
}

TEST_F(LineControllerTest, AWordFoundBeforeIsAMiss) {
  Spell({D, O});
  // Longer than the 1.4 s a found word holds the board, so the second spelling starts from a
  // clean, unblocked wheel.
  Seconds(1.5f);
  Spell({D, O});
  EXPECT_FALSE(input->isBlocked);
  Seconds(1.0f);
  EXPECT_TRUE(IsReset());
}

TEST_F(LineControllerTest, APressDuringTheMissFeedbackEndsItThenStartsTheNewDrag) {
  const Vector3 rest = StripPosition();
  Spell({O, D});
  Frames(10);  // mid-shake
  // The press has to finish the old feedback before it collects anything: reset first, then add O.
  // In the other order the reset would wipe the new letter.
  Press(NodePoint(O));
  EXPECT_EQ(Collected(), "O") << "the missed word's letters are gone, its nodes free again";
  EXPECT_EQ(LineCount(), 1);
  EXPECT_FALSE(InAttempt(D));
  EXPECT_EQ(StripPosition(), rest);

  // 120 frames are two seconds, well past the one second at which the missed word's reset was due.
  Frames(120);  // the killed reset never comes in the middle of the drag
  EXPECT_EQ(Collected(), "O");
  EXPECT_EQ(LineCount(), 1);
  Move(NodePoint(G));
  Release();
  // The list covers the whole test, so the missed OD comes before the new OG.
  EXPECT_THAT(Submitted(), ElementsAre("OD", "OG"));
}

TEST_F(LineControllerTest, AStripDestroyedDuringTheFeedbackDropsItWithoutFaults) {
  Spell({O, D});
  Frames(5);
  engine::Object::Destroy(stripHolder->transform().GetChild(0).gameObject());
  // 1.5 s is past the time of the normal reset, so the two letters of OD still being there shows
  // that the reset was dropped and not merely late.
  Seconds(1.5f);
  EXPECT_EQ(input->collectedChars.size(), 2u) << "the reset went with the strip";

  // The next press clears the leftovers, so G stands alone instead of following O and D.
  Press(NodePoint(G));
  EXPECT_EQ(Collected(), "G");
  EXPECT_EQ(LineCount(), 1);
  Release();
  Frames(1);
  EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
}

TEST_F(LineControllerTest, SegmentsAreDrawnAsSetAndEachMaterialDiesWithItsSegment) {
  auto shared = std::make_shared<engine::Material>(engine::Shader::Find("Sprites/Default"));
  input->SetLineMaterial(shared);
  Press(NodePoint(D));
  engine::LineRenderer& line = *Segments().at(0);
  EXPECT_EQ(line.startWidth(), 0.2f);
  EXPECT_EQ(line.endWidth(), 0.2f);
  EXPECT_EQ(line.numCapVertices(), 8);
  EXPECT_EQ(line.numCornerVertices(), 8);
  EXPECT_EQ(line.positionCount(), 2);
  EXPECT_TRUE(line.useWorldSpace());
  EXPECT_EQ(line.sortingOrder(), 1);
  // A weak pointer, so that the test does not itself keep the material alive; the expiry check at
  // the end would fail with a shared one.
  const std::weak_ptr<engine::Material> own = line.sharedMaterial();
  EXPECT_NE(own.lock(), shared);
  EXPECT_EQ(own.lock()->GetInt("_SrcBlend"), 5);
  EXPECT_EQ(own.lock()->GetInt("_DstBlend"), 10);
  EXPECT_EQ(own.lock()->GetInt("_ZWrite"), 0);
  EXPECT_TRUE(own.lock()->IsKeywordEnabled("_ALPHABLEND_ON"));
  // The blend settings belong on the segment's own copy. Written to the shared material, they
  // would change everything else drawn with it.
  EXPECT_FALSE(shared->HasProperty("_SrcBlend"));
  EXPECT_EQ(line.gameObject().parent(), nullptr);

  Release();
  Frames(1);
  EXPECT_TRUE(own.expired());
}

TEST_F(LineControllerTest, AStripWithoutAUiRectangleResetsEveryAnswerAtOnce) {
  // Replaces the board of SetUp with one whose strip has no UI rectangle. Without it there is
  // nothing to animate, so hit and miss alike reset by the next frame instead of after 84 or 60,
  // and the miss adds no vibration of its own.
  BuildBoard({{"D", "O", "G"}, {"DO", "GO", "DOG"}, false});
  const int vibrations = engine::Vibration::count();
  Spell({O, D});
  EXPECT_EQ(engine::Vibration::count(), vibrations + 1) << "only the word check's";
  Frames(1);
  EXPECT_TRUE(IsReset());
  Spell({D, O});
  Frames(1);
  EXPECT_FALSE(input->isBlocked);
  EXPECT_TRUE(IsReset());
}

TEST_F(LineControllerTest, AMoveToTheTableWithoutCellsIsLoggedAndIgnored) {
  // Two kinds of bad data: a payload of the wrong type, then no payload at all. Both must end in
  // the same message and not in a fault.
  EventDispatcher::PostEvent(EventID::MoveWordToTable, 5);
  EventDispatcher::PostEvent(EventID::MoveWordToTable);
  EXPECT_EQ(log.Count("On MoveWordToTable: invalid data"), 2);
}

}  // namespace
