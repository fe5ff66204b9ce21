// Feeds arbitrary text to the level file reader, as the level data component reads the
// shipped file, and looks up every level it gave.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "GamePlay/LevelDataManager.h"
#include "platform/core/Log.h"
#include "platform/storage/TextAsset.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::Log::SetEchoToStderr(false);
  const engine::TextAsset file("levels.json",
                               std::string(reinterpret_cast<const char*>(data), size));
  const std::vector<LevelData> levels = LevelDataManager::ReadLevels(file);
  for (const LevelData& level : levels) {
    for (const WordData& word : level.words) {
      if (word.word.size() > size || word.definition.size() > size) {
        std::abort();
      }
    }
  }
  return 0;
}
