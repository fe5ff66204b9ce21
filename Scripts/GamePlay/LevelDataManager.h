#pragma once

#include <memory>
#include <vector>

#include "GamePlay/LevelData.h"
#include "platform/core/Component.h"
#include "platform/storage/TextAsset.h"

// Holds every level of the game. At creation it takes the levels of the level file assigned
// to `jsonFile` into `levels` and logs level 1 as a check; afterwards the table and the wheel
// look levels up by number and the hints read `levels` by position. The list is set once per
// scene and never changed after that, so the records it hands out stay valid while the scene
// lives. The file is parsed once per run: a reloaded scene that is handed the same file takes
// the levels read the first time.
//
// A level file that cannot be read (not JSON, a value of the wrong type) is reported once,
// with the file's name and the place of the fault, and yields no levels at all: a partly
// read file would put wrong words in front of the player. Level numbers listed twice or
// skipped are reported in one warning.
class LevelDataManager : public engine::Component {
 public:
  // The level file; assigned by the scene before creation.
  std::shared_ptr<const engine::TextAsset> jsonFile;
  // Every level, in file order; the entry at position n - 1 is level n.
  std::vector<LevelData> levels;

  // The first level whose number is `level`, or nullptr; the record stays owned here.
  [[nodiscard]] const LevelData* GetLevelData(int level) const;

  // The levels of a level file, logging what is wrong with it; none when it cannot be read.
  [[nodiscard]] static std::vector<LevelData> ReadLevels(const engine::TextAsset& file);

 protected:
  void OnCreate() override;

 private:
  void LoadData();
  void LogFirstLevel() const;
};
