/*
 * Writes and reads JSON by key, with a stack of open objects and arrays that says where the next
 * key belongs. The writer builds a tree through Slot and turns it into text at the end. The reader
 * walks a parsed JsonDocument: an absent key leaves the caller's value alone without an error,
 * while a value of the wrong type leaves it alone and records one. Only the first error is kept,
 * and Result reports it. In both classes a container that was entered must be left again before
 * its parent is used.
 */
#include "platform/storage/Json.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/core/Text.h"
#include "platform/storage/JsonDocument.h"

namespace engine {
namespace {

using ordered = nlohmann::ordered_json;

}  // namespace

// ---- writing ----

struct JsonWriter::Impl {
  ordered root = ordered::object();
  // Points into the tree itself. Only the innermost container may grow: adding to a parent could
  // move its children and leave the pointers above it dangling.
  std::vector<ordered*> stack{&root};

  // Makes the place for the next value. In an array the key is ignored and a null is appended for
  // the caller to overwrite; in an object a key used before gives its old place, so the later
  // value wins.
  ordered& Slot(std::string_view key) {
    ordered& top = *stack.back();
    if (top.is_array()) {
      top.push_back(nullptr);
      return top.back();
    }
    return top[std::string(key)];
  }
};

JsonWriter::JsonWriter() : impl_(std::make_unique<Impl>()) {}
JsonWriter::~JsonWriter() = default;

void JsonWriter::operator()(std::string_view key, const int& value) {
  impl_->Slot(key) = value;
}
void JsonWriter::operator()(std::string_view key, const long long& value) {
  impl_->Slot(key) = value;
}
void JsonWriter::operator()(std::string_view key, const bool& value) {
  impl_->Slot(key) = value;
}
void JsonWriter::operator()(std::string_view key, const float& value) {
  // Through the shortest text, so 0.6f is written 0.6 and not 0.6000000238418579.
  impl_->Slot(key) = std::stod(Text::Of(value));
}
void JsonWriter::operator()(std::string_view key, const double& value) {
  impl_->Slot(key) = value;
}
void JsonWriter::operator()(std::string_view key, const std::string& value) {
  impl_->Slot(key) = value;
}
void JsonWriter::operator()(std::string_view key, const std::vector<int>& value) {
  impl_->Slot(key) = value;
}
void JsonWriter::operator()(std::string_view key, const std::vector<std::string>& value) {
  impl_->Slot(key) = value;
}

void JsonWriter::BeginObject(std::string_view key) {
  // Whatever the slot held is replaced by an empty object, which receives the values that follow
  // until End.
  ordered& slot = impl_->Slot(key);
  slot = ordered::object();
  impl_->stack.push_back(&slot);
}

void JsonWriter::BeginArray(std::string_view key) {
  ordered& slot = impl_->Slot(key);
  slot = ordered::array();
  impl_->stack.push_back(&slot);
}

void JsonWriter::End() {
  // Needs one call for each BeginObject or BeginArray and no more, since Slot relies on the root
  // staying at the bottom.
  impl_->stack.pop_back();
}

std::string JsonWriter::Text() const {
  // Broken UTF-8 in a string becomes U+FFFD rather than an exception in the middle of a save.
  return impl_->root.dump(-1, ' ', false, ordered::error_handler_t::replace);
}

// ---- reading ----

namespace {

using Value = JsonDocument::Value;
using Type = JsonDocument::Type;

// An integer that an int holds as it is; a larger one would be cut to another number.
bool IsInt(const Value& v) {
  // 2147483647 passes and 2147483648 does not. The Integer side checks just the lower limit, so it
  // relies on JsonDocument giving numbers from 0 up as Unsigned.
  return (v.type == Type::Unsigned && v.unsignedValue <= static_cast<std::uint64_t>(INT_MAX)) ||
         (v.type == Type::Integer && v.integer >= INT_MIN);
}
// An integer that a long long holds as it is.
bool IsLongLong(const Value& v) {
  return v.type == Type::Integer ||
         (v.type == Type::Unsigned && v.unsignedValue <= static_cast<std::uint64_t>(LLONG_MAX));
}
bool IsNumber(const Value& v) {
  return v.type == Type::Integer || v.type == Type::Unsigned || v.type == Type::Float;
}
// Callers check IsNumber first, because the default case takes any other type for a Float. A whole
// number beyond 2^53 may be rounded here.
double NumberOf(const Value& v) {
  switch (v.type) {
    case Type::Integer:
      return static_cast<double>(v.integer);
    case Type::Unsigned:
      return static_cast<double>(v.unsignedValue);
    default:
      return v.number;
  }
}
// A number a float holds; a larger one would turn into infinity.
bool IsFloat(const Value& v) {
  // Only the range matters: 1e39 is refused, while 0.1 passes although a float rounds it.
  return IsNumber(v) && std::fabs(NumberOf(v)) <= std::numeric_limits<float>::max();
}
bool IsBoolean(const Value& v) {
  return v.type == Type::Boolean;
}
bool IsString(const Value& v) {
  return v.type == Type::String;
}

}  // namespace

struct JsonReader::Impl {
  explicit Impl(std::string_view text) : document(text) {}

  // The frames below point at this document's values, so it has to live as long as they do.
  JsonDocument document;
  std::string error;
  // One open object or array, and how it was reached from its parent: by key, or by index
  // (-1 for a key). Paths are spelled out only for an error.
  struct Frame {
    const Value* node;
    // A view, not a copy: the caller's key text must stay alive until Leave, as an error further
    // down may still spell it out.
    std::string_view key;
    int index = -1;
    const Value* cursor = nullptr;  // an array's next element
  };
  std::vector<Frame> stack;

  // Joins the open frames and then the key, starting at 1 because the root has no name. With
  // "levels" open, its element 2 entered and the key "name", it gives "levels[2].name". An empty
  // key gives the path of the current container.
  std::string PathOf(std::string_view key) const {
    std::string path;
    for (size_t i = 1; i < stack.size(); ++i) {
      if (stack[i].index >= 0) {
        path += "[" + std::to_string(stack[i].index) + "]";
      } else {
        path += (path.empty() ? "" : ".") + std::string(stack[i].key);
      }
    }
    return key.empty() ? path : path + (path.empty() ? "" : ".") + std::string(key);
  }

  void Fail(const std::string& message) {
    // Reading goes on after an error, so later ones must not hide the first.
    if (error.empty()) {
      error = message;
    }
  }

  // The member `key` of the current object, or nullptr when absent.
  const Value* Find(std::string_view key) const { return document.Find(*stack.back().node, key); }

  void WrongType(const std::string& path, const char* expected, const Value& found) {
    Fail("at \"" + path + "\": expected " + expected + ", found " + JsonDocument::KindOf(found));
  }

  // Returns nullptr both for an absent key and for a failed check; the recorded error is what
  // tells them apart.
  template <class Check>
  const Value* FindValue(std::string_view key, const char* expected, Check check) {
    const Value* found = Find(key);
    if (found == nullptr) {
      return nullptr;
    }
    if (!check(*found)) {
      WrongType(PathOf(key), expected, *found);
      return nullptr;
    }
    return found;
  }

  template <class T, class Check, class Get>
  void ReadList(std::string_view key, std::vector<T>& value, const char* expected, Check check,
                Get get) {
    const Value* found = Find(key);
    if (found == nullptr) {
      return;
    }
    if (found->type != Type::Array) {
      WrongType(PathOf(key), "an array", *found);
      return;
    }
    // Collected on the side, so one bad element leaves the caller's list as it was. For [1, "x"]
    // read as integers, the error names element [1] and the 1 is dropped too.
    std::vector<T> read;
    read.reserve(found->count);
    int i = 0;
    for (const Value* element = document.First(*found); element != nullptr;
         element = document.Next(*element), ++i) {
      if (!check(*element)) {
        WrongType(PathOf(key) + "[" + std::to_string(i) + "]", expected, *element);
        return;
      }
      read.push_back(get(*element));
    }
    value = std::move(read);
  }
};

JsonReader::JsonReader(std::string_view text) : impl_(std::make_unique<Impl>(text)) {
  const JsonDocument& document = impl_->document;
  if (!document.ok()) {
    // Both failures return with an empty stack, and the reading methods need an open frame, so
    // callers must ask Parsed before they read.
    impl_->Fail(document.error());
    return;
  }
  if (document.root().type != Type::Object) {
    impl_->Fail(std::string("expected a JSON object, found ") +
                JsonDocument::KindOf(document.root()));
    return;
  }
  impl_->stack.push_back({&document.root(), {}});
}

JsonReader::~JsonReader() = default;

void JsonReader::operator()(std::string_view key, int& value) {
  if (const Value* found = impl_->FindValue(key, "a 32-bit integer", IsInt)) {
    // The type decides which of the two fields holds the number. The check has already shown that
    // it fits, so the cast changes nothing.
    value = static_cast<int>(found->type == Type::Integer
                                 ? found->integer
                                 : static_cast<std::int64_t>(found->unsignedValue));
  }
}
void JsonReader::operator()(std::string_view key, long long& value) {
  if (const Value* found = impl_->FindValue(key, "a 64-bit integer", IsLongLong)) {
    value = found->type == Type::Integer ? found->integer
                                         : static_cast<long long>(found->unsignedValue);
  }
}
// Strict: a 0 or 1 in the text is an error, not a boolean.
void JsonReader::operator()(std::string_view key, bool& value) {
  if (const Value* found = impl_->FindValue(key, "a boolean", IsBoolean)) {
    value = found->boolean;
  }
}
void JsonReader::operator()(std::string_view key, float& value) {
  if (const Value* found = impl_->FindValue(key, "a 32-bit number", IsFloat)) {
    value = static_cast<float>(NumberOf(*found));
  }
}
void JsonReader::operator()(std::string_view key, double& value) {
  // Whole numbers are accepted as well, so 3 reads as 3.0.
  if (const Value* found = impl_->FindValue(key, "a number", IsNumber)) {
    value = NumberOf(*found);
  }
}
void JsonReader::operator()(std::string_view key, std::string& value) {
  if (const Value* found = impl_->FindValue(key, "a string", IsString)) {
    value = impl_->document.Text(*found);
  }
}
void JsonReader::operator()(std::string_view key, std::vector<int>& value) {
  impl_->ReadList(key, value, "a 32-bit integer", IsInt, [](const Value& v) {
    return static_cast<int>(v.type == Type::Integer ? v.integer
                                                    : static_cast<std::int64_t>(v.unsignedValue));
  });
}
void JsonReader::operator()(std::string_view key, std::vector<std::string>& value) {
  impl_->ReadList(key, value, "a string", IsString,
                  [this](const Value& v) { return std::string(impl_->document.Text(v)); });
}

// Opens the object only when it returns true, so Leave must follow in that case alone.
bool JsonReader::EnterObject(std::string_view key) {
  const Value* found = impl_->Find(key);
  if (found == nullptr) {
    return false;
  }
  if (found->type != Type::Object) {
    impl_->WrongType(impl_->PathOf(key), "an object", *found);
    return false;
  }
  impl_->stack.push_back({found, key});
  return true;
}

int JsonReader::EnterArray(std::string_view key) {
  const Value* found = impl_->Find(key);
  if (found == nullptr) {
    return -1;
  }
  if (found->type != Type::Array) {
    impl_->WrongType(impl_->PathOf(key), "an array", *found);
    return -1;
  }
  // An empty array is opened too and gives 0, so Leave is due for any result but -1. The frame
  // starts with its cursor on the first element.
  impl_->stack.push_back({found, key, -1, impl_->document.First(*found)});
  return static_cast<int>(found->count);
}

// Elements come in order from the cursor; the index serves error paths and does not choose the
// element. Call it with 0, 1, 2 and so on, at most as often as EnterArray counted, for after the
// last element the cursor is null.
bool JsonReader::EnterElement(int index) {
  Impl::Frame& array = impl_->stack.back();
  const Value& element = *array.cursor;
  // Moved on before the type check, so that a refused element is passed over and the next call
  // gets the one after it. It also has to precede the push below, which may move the frames and
  // end the reference.
  array.cursor = impl_->document.Next(element);
  if (element.type != Type::Object) {
    impl_->WrongType(impl_->PathOf({}) + "[" + std::to_string(index) + "]", "an object", element);
    return false;
  }
  impl_->stack.push_back({&element, {}, index});
  return true;
}

void JsonReader::Leave() {
  impl_->stack.pop_back();
}

bool JsonReader::Parsed() const {
  // Tells whether the text was a JSON object at all; it stays true after a value of the wrong
  // type, which shows in Result.
  return !impl_->stack.empty();
}

JsonResult JsonReader::Result() const {
  // Covers parsing and all reads up to now, so ask for it after the last read.
  return impl_->error.empty() ? JsonResult{} : JsonResult{false, impl_->error};
}

}  // namespace engine
