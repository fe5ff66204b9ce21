#include "GamePlay/LevelDataManager.h"

#include <algorithm>
#include <string>

#include "GamePlay/LevelDataWrapper.h"
#include "platform/core/Log.h"
#include "platform/storage/Json.h"

namespace {

// The level file last read and its levels: every load of the scene is handed the same file,
// which is then read once per run.
struct ParsedFile {
  std::shared_ptr<const engine::TextAsset> file;
  std::vector<LevelData> levels;
};

ParsedFile& LastParsed() {
  static ParsedFile last;
  return last;
}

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

// Lookup by number and access by position agree only for levels numbered 1, 2, 3 and so on;
// a number listed twice or skipped is reported, once for the whole file.
void ReportNumbering(const std::string& fileName, const std::vector<LevelData>& levels) {
  std::vector<int> numbers;
  numbers.reserve(levels.size());
  for (const LevelData& level : levels) {
    numbers.push_back(level.level);
  }
  std::sort(numbers.begin(), numbers.end());
  std::string twice;
  std::string missing;
  long long expected = 1;  // the next number of a file without gaps
  for (size_t i = 0; i < numbers.size(); ++i) {
    const int number = numbers[i];
    if (i > 0 && number == numbers[i - 1]) {
      if (i == 1 || numbers[i - 2] != number) {
        twice += (twice.empty() ? "" : ", ") + std::to_string(number);
      }
      continue;
    }
    if (number < 1) {
      continue;
    }
    // A gap by its ends: a number near the top of the range must not list two billion levels.
    if (number > expected) {
      missing += (missing.empty() ? "" : ", ") + std::to_string(expected);
      if (number - 1 > expected) {
        missing += "-" + std::to_string(number - 1);
      }
    }
    expected = static_cast<long long>(number) + 1;
  }
  if (twice.empty() && missing.empty()) {
    return;
  }
  std::string text = "Level file " + fileName + ":";
  if (!twice.empty()) {
    text += " levels listed more than once: " + twice + ";";
  }
  if (!missing.empty()) {
    text += " levels missing: " + missing + ";";
  }
  text.pop_back();
  engine::Log::Warning(text);
}

}  // namespace

std::vector<LevelData> LevelDataManager::ReadLevels(const engine::TextAsset& file) {
  LevelDataWrapper wrapper;
  const engine::JsonResult result = engine::Json::Read(file.text(), wrapper);
  if (!result) {
    engine::Log::Error("Level file " + file.name() +
                       " is not valid, no levels loaded: " + result.error);
    return {};
  }
  ReportNumbering(file.name(), wrapper.levels);
  return std::move(wrapper.levels);
}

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
  ParsedFile& last = LastParsed();
  if (last.file != jsonFile) {
    last = {jsonFile, ReadLevels(*jsonFile)};
  }
  levels = last.levels;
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
