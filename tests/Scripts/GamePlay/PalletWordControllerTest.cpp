/*
 * Checks how the wheel turns a level's letters into child nodes: their names, places on the
 * circle, characters and labels, and what a respawn replaces or keeps. Build sets up the level
 * data and a wheel in a test scene, after which a test calls SpawnObjectsFromLevelLetters and
 * reads the children back in order. Failed respawns run as a parameterised suite over one prepared
 * wheel. The last two tests need no scene: they reach the private conversion from level record to
 * strings through the access struct.
 */
#include "GamePlay/PalletWordController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Node.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Label.h"
#include "support/BoardBuilder.h"
#include "support/EngineFixture.h"

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Strings = std::vector<std::string>;

// Reaches the wheel's reading of level records, which is private to it.
struct PalletWordControllerAccess {
  using MemberValue = PalletWordController::MemberValue;
  using Kind = MemberValue::Kind;
  static std::optional<Strings> Convert(const MemberValue& value) {
    return PalletWordController::ConvertToStringList(value);
  }
  static Strings Extract(const LevelData* level) {
    return PalletWordController::ExtractLetterStringsFromLevel(level);
  }
};

namespace {

class PalletWordControllerTest : public EngineFixture {
 protected:
  // A wheel at `centre` over a level file of these levels.
  PalletWordController& Build(const std::vector<BoardBuilder::Level>& levels,
                              engine::Vector3 centre = {}) {
    LoadTestScene([&] {
      LevelDataManager& data = BoardBuilder::MakeLevelData(BoardBuilder::LevelFile(levels));
      engine::GameObject& object = engine::GameObject::Create("Wheel");
      object.transform().SetPosition(centre);
      wheel_ = &object.AddComponent<PalletWordController>();
      // The template and the level data must both be in place before a spawn. With no level data,
      // the wheel logs an error and keeps the nodes it has.
      wheel_->objectPrefab = BoardBuilder::NodePrefab();
      wheel_->levelDataManager = data;
    });
    return *wheel_;
  }

  // The wheel's children, in order.
  std::vector<engine::GameObject*> Children() const {
    // These raw pointers are a snapshot. A successful respawn replaces the children, so call this
    // again afterwards instead of dereferencing old results.
    std::vector<engine::GameObject*> children;
    for (const auto& child : wheel_->gameObject().children()) {
      children.push_back(child.get());
    }
    return children;
  }

  std::vector<std::string> ChildNames() const {
    std::vector<std::string> names;
    for (engine::GameObject* child : Children()) {
      names.push_back(child->name());
    }
    return names;
  }

  static void ExpectNear(engine::Vector3 actual, engine::Vector3 expected) {
    // Places on a circle are computed in floating point and need not hit values such as 0 or 5
    // exactly, hence the tolerance.
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
  }

  PalletWordController* wheel_ = nullptr;
};

TEST_F(PalletWordControllerTest, PlacesFourNodesClockwiseFromTheTop) {
  PalletWordController& wheel = Build({{{"A", "B", "C", "D"}, {"BAD"}}});
  wheel.SpawnObjectsFromLevelLetters(0);

  ASSERT_THAT(ChildNames(), ElementsAre("Node_0_A", "Node_1_B", "Node_2_C", "Node_3_D"));
  // Four nodes stand 360 / 4 = 90 degrees apart, starting at the top and going right. No test code
  // sets the radius here, so the 5 is the wheel's default.
  const std::vector<engine::Vector3> expected = {{0, 5, 0}, {5, 0, 0}, {0, -5, 0}, {-5, 0, 0}};
  for (size_t k = 0; k < expected.size(); ++k) {
    // Adds the node's index to a failure, which would otherwise point at the shared lines in
    // ExpectNear.
    SCOPED_TRACE(k);
    ExpectNear(Children()[k]->transform().position(), expected[k]);
  }
  const Node* second = Children()[1]->GetComponent<Node>();
  EXPECT_EQ(second->NodeChar, u'B');
  EXPECT_EQ(second->nodeText->text, "B");
}

TEST_F(PalletWordControllerTest, PutsOneNodeAtTheTopAtTheCentresHeight) {
  PalletWordController& wheel = Build({{{"A"}, {"A"}}}, {1.0f, 2.0f, 3.0f});
  // The radius is changed after the wheel is built, so it has to be read at spawn time. The node's
  // y is 2 + 1.5 = 3.5, while x and z stay those of the centre.
  wheel.radius = 1.5f;
  wheel.SpawnObjectsFromLevelLetters(0);

  ASSERT_THAT(ChildNames(), ElementsAre("Node_0_A"));
  ExpectNear(Children()[0]->transform().position(), {1.0f, 3.5f, 3.0f});
}

TEST_F(PalletWordControllerTest, ShowsAStringOfTwoLettersWholeAndCollectsItsFirst) {
  PalletWordController& wheel = Build({{{"QU", "I", "T"}, {"QUIT"}}});
  wheel.SpawnObjectsFromLevelLetters(0);

  ASSERT_THAT(ChildNames(), ElementsAre("Node_0_QU", "Node_1_I", "Node_2_T"));
  const Node* node = Children()[0]->GetComponent<Node>();
  // NodeChar holds a single UTF-16 unit, so of "QU" it can keep just the Q. The label and the
  // object's name take the whole string.
  EXPECT_EQ(node->NodeChar, u'Q');
  EXPECT_EQ(node->nodeText->text, "QU");
}

TEST_F(PalletWordControllerTest, AnEmptyStringGivesAnUnlabelledNodeWithTheTemplatesCharacter) {
  PalletWordController& wheel = Build({{{"A", "B", "", "D"}, {"BAD"}}});
  wheel.SpawnObjectsFromLevelLetters(0);

  ASSERT_THAT(ChildNames(), ElementsAre("Node_0_A", "Node_1_B", "Node_2_", "Node_3_D"));
  const Node* node = Children()[2]->GetComponent<Node>();
  // An empty string has no first character to store, so the template's '?' stays, while the label
  // is still overwritten with the empty text. The string also keeps its place on the wheel, which
  // is why D is Node_3 and not Node_2.
  EXPECT_EQ(node->NodeChar, u'?');
  EXPECT_EQ(node->nodeText->text, "");
}

TEST_F(PalletWordControllerTest, LabelsTheFirstLabelWhenTheTemplateAssignsNone) {
  PalletWordController& wheel = Build({{{"A", "B"}, {"AB"}}});
  // Builds the usual node and then drops its reference to the label. The label object itself is
  // still among the children, so the wheel has to search for it.
  wheel.objectPrefab = engine::Template<Node>([]() -> Node& {
    Node& root = BoardBuilder::NodePrefab().Build();
    root.nodeText = nullptr;
    return root;
  });
  wheel.SpawnObjectsFromLevelLetters(0);

  const engine::GameObject* node = Children()[1];
  EXPECT_EQ(node->GetComponentInChildren<engine::Label>()->text, "B");
  // The label found by the search is written to but not stored in the node, so the field stays
  // null.
  EXPECT_FALSE(node->GetComponent<Node>()->nodeText);
}

TEST_F(PalletWordControllerTest, RespawnReplacesEveryChildIncludingOnesThatAreNoNodes) {
  PalletWordController& wheel = Build({{{"A", "B", "C"}, {"CAB"}}, {{"D", "O", "G"}, {"DOG"}}});
  wheel.SpawnObjectsFromLevelLetters(0);
  // The stray child has no Node component. A respawn that removed nodes alone would leave it in
  // the list and break the exact match below.
  engine::GameObject::Create("Stray", &wheel.transform());

  wheel.SpawnObjectsFromLevelLetters(1);

  EXPECT_THAT(ChildNames(), ElementsAre("Node_0_D", "Node_1_O", "Node_2_G"));
}

TEST_F(PalletWordControllerTest, ALevelWithoutLettersGivesOneNodePerWordRecord) {
  PalletWordController& wheel = Build({{{}, {"CAT", "ACT"}}});
  wheel.SpawnObjectsFromLevelLetters(0);

  // Without letters the word records are the source, and each contributes the text "WordData"
  // rather than its own word. CAT and ACT therefore give two nodes with the same label, and
  // NodeChar is its first letter, W.
  ASSERT_THAT(ChildNames(), ElementsAre("Node_0_WordData", "Node_1_WordData"));
  const Node* node = Children()[0]->GetComponent<Node>();
  EXPECT_EQ(node->NodeChar, u'W');
  EXPECT_EQ(node->nodeText->text, "WordData");
}

// Every failed respawn logs its reason and leaves the previous level's nodes as they were.
struct FailedRespawnCase {
  const char* name;
  int index;
  // Takes the level data away after the first spawn, so that the failure meets a wheel that
  // already has nodes.
  bool dropLevelData;
  engine::LogLevel level;
  const char* message;
};

class PalletWordControllerFailureTest : public PalletWordControllerTest,
                                        public ::testing::WithParamInterface<FailedRespawnCase> {};

TEST_P(PalletWordControllerFailureTest, KeepsTheNodesItHad) {
  const FailedRespawnCase& c = GetParam();
  // Level 0 fills the wheel. Level 1 has neither letters nor words, which gives the warning case,
  // and since just these two levels exist, 7 and -3 are not found.
  PalletWordController& wheel = Build({{{"A", "B", "C"}, {"CAB"}}, {{}, {}}});
  wheel.SpawnObjectsFromLevelLetters(0);
  const std::vector<engine::GameObject*> before = Children();
  // The pointers in `before` compare identity and order, while these references turn false if an
  // object is destroyed. Together they show that the nodes are the same ones and still alive.
  std::vector<engine::Ref<engine::GameObject>> kept(before.begin(), before.end());
  if (c.dropLevelData) {
    wheel.levelDataManager = nullptr;
  }
  log.Clear();

  wheel.SpawnObjectsFromLevelLetters(c.index);

  // Stops the test here on a mismatch, because the next lines read element 0, which an empty log
  // does not have.
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, c.level);
  EXPECT_EQ(log.Lines()[0].text, c.message);
  EXPECT_EQ(Children(), before);
  for (const auto& node : kept) {
    EXPECT_TRUE(node);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PalletWordControllerFailureTest,
    ::testing::Values(FailedRespawnCase{"NoLevelData", 0, true, engine::LogLevel::Error,
                                        "levelDataManager is null"},
                      FailedRespawnCase{"PastTheLastLevel", 7, false, engine::LogLevel::Error,
                                        "Level 7 not found"},
                      FailedRespawnCase{"NegativeIndex", -3, false, engine::LogLevel::Error,
                                        "Level -3 not found"},
                      FailedRespawnCase{"NoLettersNoWords", 1, false, engine::LogLevel::Warning,
                                        "No letters found in level data"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- reading letters out of a record ----

using Access = PalletWordControllerAccess;

// Fills one record value for the conversion. The kind decides which of the other fields counts:
// text, chars or items.
Access::MemberValue Value(Access::Kind kind, std::string text = {}, std::u16string chars = {},
                          Strings items = {}) {
  Access::MemberValue value;
  value.kind = kind;
  value.text = std::move(text);
  value.chars = std::move(chars);
  value.items = std::move(items);
  return value;
}

// Two kinds of "nothing" are kept apart. An empty Text or Texts is a valid, empty list, whereas
// Nothing, Other and an empty Sequence give no list at all.
TEST(PalletWordControllerConversion, FollowsTheConversionTable) {
  using Kind = Access::Kind;
  EXPECT_EQ(Access::Convert(Value(Kind::Nothing)), std::nullopt);
  // Text is split by character and not by byte: É takes two bytes in UTF-8 but comes out as one
  // string.
  EXPECT_THAT(*Access::Convert(Value(Kind::Text, "QUÉ")), ElementsAre("Q", "U", "É"));
  EXPECT_EQ(Access::Convert(Value(Kind::Text, "")), Strings{});
  // A list of strings passes through unchanged, with "QU" left unsplit and the empty string kept
  // in its place.
  EXPECT_THAT(*Access::Convert(Value(Kind::Texts, {}, {}, {"QU", "", "A"})),
              ElementsAre("QU", "", "A"));
  EXPECT_EQ(Access::Convert(Value(Kind::Texts)), Strings{});
  EXPECT_THAT(*Access::Convert(Value(Kind::Chars, {}, u"AB")), ElementsAre("A", "B"));
  EXPECT_THAT(*Access::Convert(Value(Kind::Sequence, {}, {}, {"WordData"})),
              ElementsAre("WordData"));
  EXPECT_EQ(Access::Convert(Value(Kind::Sequence)), std::nullopt);
  // The kind alone rules this out, although the value does carry a text.
  EXPECT_EQ(Access::Convert(Value(Kind::Other, "7")), std::nullopt);
}

// The letters win as long as there are any, and the word records are read once the letters are
// gone. With both empty, or with a null level, the result is an empty list and not a failure.
TEST(PalletWordControllerConversion, ReadsTheLettersThenTheWordRecordsOfALevel) {
  LevelData level;
  level.letters = {"A", "B"};
  level.words = {WordData{"AB", "x"}};
  EXPECT_THAT(Access::Extract(&level), ElementsAre("A", "B"));
  level.letters.clear();
  EXPECT_THAT(Access::Extract(&level), ElementsAre("WordData"));
  level.words.clear();
  EXPECT_THAT(Access::Extract(&level), ElementsAreArray(Strings{}));
  EXPECT_THAT(Access::Extract(nullptr), ElementsAreArray(Strings{}));
}

}  // namespace
