#pragma once

#include <optional>
#include <string>
#include <vector>

#include "GamePlay/LevelData.h"
#include "GamePlay/LevelDataManager.h"
#include "Node.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"

// The letter wheel: for each level it places one node per letter string of the level on a
// circle of `radius` around its own object, the first at the top and the rest clockwise. The
// wheel's object holds nothing but nodes, since a respawn destroys all of its children. A
// respawn that cannot find its level or its letters logs why and leaves the old nodes alone.
class PalletWordController : public engine::Component {
 public:
  // The node template.
  engine::Template<Node> objectPrefab;
  // Distance of every node's centre from the wheel's centre, in world units.
  float radius = 5.0f;
  engine::Ref<LevelDataManager> levelDataManager;

  // Rebuilds the wheel for the level at the 0-based index (level number levelIndex + 1).
  void SpawnObjectsFromLevelLetters(int levelIndex);

 private:
  friend struct PalletWordControllerAccess;

  // One member's value of a level record, as the letter lookup reads it.
  struct MemberValue {
    enum class Kind {
      Nothing,   // no value
      Text,      // a string: `text`
      Texts,     // a sequence of strings: `items`
      Chars,     // a sequence of characters: `chars`
      Sequence,  // a sequence of anything else: `items` holds the present elements' text forms
      Other,     // a single value that is no text
    };
    Kind kind = Kind::Nothing;
    std::string text;
    std::u16string chars;
    std::vector<std::string> items;
  };

  // The record's letter strings: the first member of the names the wheel knows, in their
  // order, whose value gives at least one string; an empty list when none does.
  [[nodiscard]] static std::vector<std::string> ExtractLetterStringsFromLevel(
      const LevelData* level);
  // One member value as a list of strings, or nothing.
  [[nodiscard]] static std::optional<std::vector<std::string>> ConvertToStringList(
      const MemberValue& value);
  // The public members of a level record by name, with their values.
  [[nodiscard]] static std::vector<std::pair<std::string, MemberValue>> MembersOf(
      const LevelData& level);
  void DestroyAllNodes();
};
