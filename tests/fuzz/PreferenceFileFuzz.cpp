// Puts arbitrary bytes where the preference store keeps its file and opens the store. What
// it reads must survive a write and a second opening unchanged; what it cannot read must be
// moved aside whole.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "FuzzDirectory.h"
#include "platform/core/Log.h"
#include "platform/storage/PreferenceStore.h"

namespace {

std::string Contents(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::Log::SetEchoToStderr(false);
  static const std::filesystem::path dir = FreshFuzzDirectory("wordwheel-fuzz-prefs");
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::ofstream(dir / "prefs.json", std::ios::binary) << bytes;

  engine::PreferenceStore store(dir);

  if (!std::filesystem::exists(store.filePath())) {
    // Unreadable: moved aside, byte for byte.
    bool kept = false;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
      kept = kept || Contents(entry.path()) == bytes;
    }
    if (!kept) {
      std::abort();
    }
    return 0;
  }
  if (!store.SetString("fuzz.check", "1")) {
    std::abort();
  }
  const std::string written = Contents(store.filePath());
  engine::PreferenceStore again(dir);
  again.SetString("fuzz.check", "1");
  if (Contents(again.filePath()) != written) {
    std::abort();
  }
  return 0;
}
