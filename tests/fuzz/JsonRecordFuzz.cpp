// Feeds arbitrary text to the JSON record reader. Whatever it reads must write back as a
// text that reads into the same record.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/Json.h"

namespace {

struct Item {
  int n = 0;
  std::string s;

  template <class A>
  void Describe(A& a) {
    a("n", n);
    a("s", s);
  }
};

// One field of every kind the reader knows.
struct Record {
  bool flag = false;
  int count = 0;
  long long big = 0;
  float ratio = 0;
  double precise = 0;
  std::string text;
  std::vector<int> numbers;
  std::vector<std::string> words;
  Item item;
  std::vector<Item> items;

  template <class A>
  void Describe(A& a) {
    a("flag", flag);
    a("count", count);
    a("big", big);
    a("ratio", ratio);
    a("precise", precise);
    a("text", text);
    a("numbers", numbers);
    a("words", words);
    a("item", item);
    a("items", items);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Record record;
  if (!engine::Json::Read(text, record)) {
    return 0;
  }
  const std::string written = engine::Json::Write(record);
  Record again;
  if (!engine::Json::Read(written, again) || engine::Json::Write(again) != written) {
    std::abort();
  }
  return 0;
}
