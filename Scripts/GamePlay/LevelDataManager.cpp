#include "GamePlay/LevelDataManager.h"

#include <string>

#include "GamePlay/LevelDataWrapper.h"
#include "platform/storage/Json.h"
#include "platform/core/Log.h"

namespace {

std::string Joined(const std::vector<std::string>& parts, const std::string& separator) {
  std::string joined;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) {
      joined += separator;
    }
    joined += parts[i];
  }
  return joined;
}

}  // namespace

const LevelData* LevelDataManager::GetLevelData(int level) const {
  for (const LevelData& data : levels) {
    if (data.level == level) {
      return &data;
    }
  }
  return nullptr;
}

void LevelDataManager::OnCreate() {
  LoadData();
  LogFirstLevel();
}

void LevelDataManager::LoadData() {
  if (!jsonFile) {
    engine::Log::Error("JSON file not assigned!");
    return;
  }
  LevelDataWrapper wrapper;
  const engine::JsonResult result = engine::Json::Read(jsonFile->text(), wrapper);
  if (!result) {
    engine::Log::Error("Level file " + jsonFile->name() +
                       " is not valid, no levels loaded: " + result.error);
    levels.clear();
    return;
  }
  levels = std::move(wrapper.levels);
}

void LevelDataManager::LogFirstLevel() const {
  const LevelData* first = GetLevelData(1);
  if (first == nullptr) {
    engine::Log::Error("Level not found!");
    return;
  }
  engine::Log::Info("Level " + std::to_string(first->level));
  engine::Log::Info("Letters: " + Joined(first->letters, ", "));
  for (const WordData& word : first->words) {
    engine::Log::Info("Word: " + word.word + ", Definition: " + word.definition);
  }
}
