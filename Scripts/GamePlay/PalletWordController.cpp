/*
 * Rebuilds the ring of letter nodes for a level. The level record is first turned into a list of
 * named, loosely typed values; the lookup goes through the accepted names and takes the first
 * value that converts to a list with something in it. That list sets both the number of nodes and
 * their spacing on the circle. The old nodes are removed only once the new letters are in hand.
 */
#include "GamePlay/PalletWordController.h"

#include <cmath>
#include <string>
#include <utility>

#include "Node.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Text.h"
#include "platform/ui/Label.h"

namespace {

// The member names a record's letters are looked for under, in the order they are tried.
constexpr const char* kLetterMembers[] = {"letters", "elements", "words",
                                          "word",    "chars",    "lettersList"};

// Splits by UTF-16 code unit, so "CAT" gives "C", "A" and "T"; empty input gives an empty list.
std::vector<std::string> OneStringPerUnit(const std::u16string& units) {
  std::vector<std::string> strings;
  strings.reserve(units.size());
  for (char16_t unit : units) {
    strings.push_back(engine::Text::ToUtf8(std::u16string(1, unit)));
  }
  return strings;
}

// Ignores case, so a member called "Letters" would match the name "letters".
bool SameName(const std::string& a, const std::string& b) {
  return engine::Text::EqualsIgnoreCase(engine::Text::ToUtf16(a), engine::Text::ToUtf16(b));
}

}  // namespace

void PalletWordController::SpawnObjectsFromLevelLetters(int levelIndex) {
  if (!levelDataManager) {
    engine::Log::Error("levelDataManager is null");
    return;
  }
  const LevelData* level = levelDataManager->GetLevelData(levelIndex + 1);
  if (level == nullptr) {
    engine::Log::Error("Level " + std::to_string(levelIndex) + " not found");
    return;
  }
  const std::vector<std::string> letters = ExtractLetterStringsFromLevel(level);
  if (letters.empty()) {
    engine::Log::Warning("No letters found in level data");
    return;
  }
  // Must come after the checks above, which return with the current wheel untouched, and before
  // the loop below, whose nodes become children of the same transform.
  DestroyAllNodes();

  const int count = static_cast<int>(letters.size());
  const engine::Vector3 centre = transform().position();
  // A full turn in radians shared equally among the nodes; the empty check above keeps the divisor
  // from being zero.
  const float step = 6.2831855f / static_cast<float>(count);
  for (int k = 0; k < count; ++k) {
    // Starts at a quarter turn, the top, and subtracts to go clockwise. With 4 letters the step is
    // 90 degrees and the angles are 90, 0, -90 and -180: top, right, bottom, left.
    const float angle = 1.5707964f - static_cast<float>(k) * step;
    const engine::Vector3 position{
        centre.x + radius * static_cast<float>(std::cos(static_cast<double>(angle))),
        centre.y + radius * static_cast<float>(std::sin(static_cast<double>(angle))), centre.z};
    engine::Ref<Node> node =
        Instantiate(objectPrefab, position, engine::Vector3{0.0f, 0.0f, 0.0f}, &transform());
    engine::GameObject& object = node->gameObject();
    const std::string& letter = letters[static_cast<size_t>(k)];
    object.SetName("Node_" + std::to_string(k) + "_" + letter);
    // An empty string has no first unit to take. For a longer string NodeChar gets only the first
    // unit, while the label below shows the whole string.
    if (!letter.empty()) {
      node->NodeChar = engine::Text::ToUtf16(letter).front();
    }
    // The node's own text reference wins; without one, a label is searched for among the object
    // and its children, and a node with neither simply shows no letter.
    engine::Label* label =
        node->nodeText ? node->nodeText.Get() : object.GetComponentInChildren<engine::Label>();
    if (label != nullptr) {
      label->text = letter;
    }
  }
}

// At once and from the last child to the first, so the new nodes are the only children.
void PalletWordController::DestroyAllNodes() {
  engine::Transform& wheel = transform();
  // Counting down keeps the remaining indices valid while children disappear during the loop.
  for (int i = wheel.childCount() - 1; i >= 0; --i) {
    engine::Object::DestroyImmediate(wheel.GetChild(i).gameObject());
  }
}

std::vector<std::string> PalletWordController::ExtractLetterStringsFromLevel(
    const LevelData* level) {
  if (level == nullptr) {
    return {};
  }
  const std::vector<std::pair<std::string, MemberValue>> members = MembersOf(*level);
  // The names form the outer loop, so their order decides which member wins, not the order of the
  // members in the record.
  for (const char* name : kLetterMembers) {
    for (const auto& [member, value] : members) {
      if (!SameName(member, name)) {
        continue;
      }
      std::optional<std::vector<std::string>> strings = ConvertToStringList(value);
      // A match that converts to nothing or to an empty list does not end the search; the next
      // name is tried.
      if (strings && !strings->empty()) {
        return *strings;
      }
    }
  }
  // The last resort, a "word" or "name" property spelled out letter by letter, finds nothing
  // on a level record: it has fields only.
  return {};
}

std::optional<std::vector<std::string>> PalletWordController::ConvertToStringList(
    const MemberValue& value) {
  using Kind = MemberValue::Kind;
  switch (value.kind) {
    case Kind::Nothing:
      return std::nullopt;
    case Kind::Text:
      return OneStringPerUnit(engine::Text::ToUtf16(value.text));
    case Kind::Texts:
      // May be an empty list, unlike the Sequence case, which turns empty into nothing; the caller
      // tests for both.
      return value.items;
    case Kind::Chars:
      return OneStringPerUnit(value.chars);
    case Kind::Sequence:
      if (value.items.empty()) {
        return std::nullopt;
      }
      return value.items;
    case Kind::Other:
      return std::nullopt;
  }
  return std::nullopt;
}

// A word record's text form is its type's name, as for any record without one of its own.
std::vector<std::pair<std::string, PalletWordController::MemberValue>>
PalletWordController::MembersOf(const LevelData& level) {
  MemberValue number;
  number.kind = MemberValue::Kind::Other;
  MemberValue letters;
  letters.kind = MemberValue::Kind::Texts;
  letters.items = level.letters;
  MemberValue words;
  words.kind = MemberValue::Kind::Sequence;
  words.items.assign(level.words.size(), "WordData");
  return {{"level", number}, {"letters", letters}, {"words", words}};
}
