#include "platform/storage/Json.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/core/Text.h"

namespace engine {
namespace {

using ordered = nlohmann::ordered_json;

std::string TypeOf(const ordered& value) {
  if (value.is_number_integer()) {
    return "an integer";
  }
  if (value.is_number()) {
    return "a number";
  }
  if (value.is_boolean()) {
    return "a boolean";
  }
  if (value.is_string()) {
    return "a string";
  }
  if (value.is_array()) {
    return "an array";
  }
  if (value.is_object()) {
    return "an object";
  }
  return "null";
}

}  // namespace

// ---- writing ----

struct JsonWriter::Impl {
  ordered root = ordered::object();
  std::vector<ordered*> stack{&root};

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
  impl_->stack.pop_back();
}

std::string JsonWriter::Text() const {
  // Broken UTF-8 in a string becomes U+FFFD rather than an exception in the middle of a save.
  return impl_->root.dump(-1, ' ', false, ordered::error_handler_t::replace);
}

// ---- reading ----

struct JsonReader::Impl {
  ordered root;
  bool parsed = false;
  std::string error;
  struct Frame {
    const ordered* node;
    std::string path;
  };
  std::vector<Frame> stack;

  std::string PathOf(std::string_view key) const {
    const std::string& base = stack.back().path;
    return base.empty() ? std::string(key) : base + "." + std::string(key);
  }

  void Fail(const std::string& message) {
    if (error.empty()) {
      error = message;
    }
  }

  // The member `key` of the current object, or nullptr when absent.
  const ordered* Find(std::string_view key) const {
    const ordered& top = *stack.back().node;
    auto it = top.find(std::string(key));
    return it == top.end() ? nullptr : &*it;
  }

  void WrongType(std::string_view key, const char* expected, const ordered& found) {
    Fail("at \"" + PathOf(key) + "\": expected " + expected + ", found " + TypeOf(found));
  }

  template <class T, class Check>
  void ReadValue(std::string_view key, T& value, const char* expected, Check check) {
    const ordered* found = Find(key);
    if (found == nullptr) {
      return;
    }
    if (!check(*found)) {
      WrongType(key, expected, *found);
      return;
    }
    value = found->get<T>();
  }

  template <class T, class Check>
  void ReadList(std::string_view key, std::vector<T>& value, const char* expected, Check check) {
    const ordered* found = Find(key);
    if (found == nullptr) {
      return;
    }
    if (!found->is_array()) {
      WrongType(key, "an array", *found);
      return;
    }
    std::vector<T> read;
    for (size_t i = 0; i < found->size(); ++i) {
      const ordered& element = (*found)[i];
      if (!check(element)) {
        WrongType(std::string(key) + "[" + std::to_string(i) + "]", expected, element);
        return;
      }
      read.push_back(element.get<T>());
    }
    value = std::move(read);
  }
};

namespace {

// An integer that an int holds as it is; a larger one would be cut to another number.
bool IsInt(const ordered& v) {
  if (v.is_number_unsigned()) {
    return v.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT_MAX);
  }
  return v.is_number_integer() && v.get<std::int64_t>() >= INT_MIN &&
         v.get<std::int64_t>() <= INT_MAX;
}
// An integer that a long long holds as it is.
bool IsLongLong(const ordered& v) {
  if (v.is_number_unsigned()) {
    return v.get<std::uint64_t>() <= static_cast<std::uint64_t>(LLONG_MAX);
  }
  return v.is_number_integer();
}
bool IsNumber(const ordered& v) {
  return v.is_number();
}
// A number a float holds; a larger one would turn into infinity.
bool IsFloat(const ordered& v) {
  return v.is_number() && std::fabs(v.get<double>()) <= std::numeric_limits<float>::max();
}
bool IsBoolean(const ordered& v) {
  return v.is_boolean();
}
bool IsString(const ordered& v) {
  return v.is_string();
}

}  // namespace

JsonReader::JsonReader(std::string_view text) : impl_(std::make_unique<Impl>()) {
  try {
    impl_->root = ordered::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    impl_->Fail("not JSON at byte " + std::to_string(e.byte) + ": " + e.what());
    return;
  } catch (const nlohmann::json::exception& e) {
    // A number too large for a double is refused by its own error type, with the number.
    impl_->Fail(std::string("not JSON: ") + e.what());
    return;
  }
  if (!impl_->root.is_object()) {
    impl_->Fail("expected a JSON object, found " + TypeOf(impl_->root));
    return;
  }
  impl_->parsed = true;
  impl_->stack.push_back({&impl_->root, ""});
}

JsonReader::~JsonReader() = default;

void JsonReader::operator()(std::string_view key, int& value) {
  impl_->ReadValue(key, value, "a 32-bit integer", IsInt);
}
void JsonReader::operator()(std::string_view key, long long& value) {
  impl_->ReadValue(key, value, "a 64-bit integer", IsLongLong);
}
void JsonReader::operator()(std::string_view key, bool& value) {
  impl_->ReadValue(key, value, "a boolean", IsBoolean);
}
void JsonReader::operator()(std::string_view key, float& value) {
  impl_->ReadValue(key, value, "a 32-bit number", IsFloat);
}
void JsonReader::operator()(std::string_view key, double& value) {
  impl_->ReadValue(key, value, "a number", IsNumber);
}
void JsonReader::operator()(std::string_view key, std::string& value) {
  impl_->ReadValue(key, value, "a string", IsString);
}
void JsonReader::operator()(std::string_view key, std::vector<int>& value) {
  impl_->ReadList(key, value, "a 32-bit integer", IsInt);
}
void JsonReader::operator()(std::string_view key, std::vector<std::string>& value) {
  impl_->ReadList(key, value, "a string", IsString);
}

bool JsonReader::EnterObject(std::string_view key) {
  const ordered* found = impl_->Find(key);
  if (found == nullptr) {
    return false;
  }
  if (!found->is_object()) {
    impl_->WrongType(key, "an object", *found);
    return false;
  }
  impl_->stack.push_back({found, impl_->PathOf(key)});
  return true;
}

int JsonReader::EnterArray(std::string_view key) {
  const ordered* found = impl_->Find(key);
  if (found == nullptr) {
    return -1;
  }
  if (!found->is_array()) {
    impl_->WrongType(key, "an array", *found);
    return -1;
  }
  impl_->stack.push_back({found, impl_->PathOf(key)});
  return static_cast<int>(found->size());
}

bool JsonReader::EnterElement(int index) {
  const Impl::Frame& array = impl_->stack.back();
  const ordered& element = (*array.node)[static_cast<size_t>(index)];
  const std::string path = array.path + "[" + std::to_string(index) + "]";
  if (!element.is_object()) {
    impl_->Fail("at \"" + path + "\": expected an object, found " + TypeOf(element));
    return false;
  }
  impl_->stack.push_back({&element, path});
  return true;
}

void JsonReader::Leave() {
  impl_->stack.pop_back();
}

bool JsonReader::Parsed() const {
  return impl_->parsed;
}

JsonResult JsonReader::Result() const {
  return impl_->error.empty() ? JsonResult{} : JsonResult{false, impl_->error};
}

}  // namespace engine
