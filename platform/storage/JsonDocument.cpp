/*
 * Parses JSON text in one pass into a flat array of values and one buffer of keys and strings. The
 * constructor hands the text to nlohmann's event parser, and Builder turns the events into
 * entries, linking each to its parent or previous sibling by index. Index 0 is the root, which is
 * nobody's member, so 0 can stand for "no link". First, Next and Find follow those indexes; Key
 * and Text return views into the buffer, valid only as long as the document.
 */
#include "platform/storage/JsonDocument.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace engine {

// Receives the parser's events and lays the values out as they come.
class JsonDocument::Builder : public nlohmann::json_sax<nlohmann::json> {
 public:
  Builder(JsonDocument& document, int maxDepth) : document_(document), maxDepth_(maxDepth) {}

  bool null() override {
    Add(Type::Null);
    return true;
  }
  bool boolean(bool value) override {
    Add(Type::Boolean).boolean = value;
    return true;
  }
  bool number_integer(number_integer_t value) override {
    Add(Type::Integer).integer = value;
    return true;
  }
  bool number_unsigned(number_unsigned_t value) override {
    Add(Type::Unsigned).unsignedValue = value;
    return true;
  }
  bool number_float(number_float_t value, const string_t& /*text*/) override {
    Add(Type::Float).number = value;
    return true;
  }
  bool string(string_t& text) override {
    // The reference from Add survives Append, which grows text_ and not values_; another Add could
    // move the array and leave it dangling.
    Value& value = Add(Type::String);
    value.textOffset = Append(text);
    value.textLength = static_cast<std::uint32_t>(text.size());
    return true;
  }
  bool binary(binary_t& /*data*/) override { return Fail("binary data"); }
  bool start_object(std::size_t /*size*/) override { return Open(Type::Object); }
  bool key(string_t& text) override {
    // Held for the next Add, which belongs to this key because its value is the next event; keys
    // inside a nested object may then overwrite it.
    keyOffset_ = Append(text);
    keyLength_ = static_cast<std::uint32_t>(text.size());
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t /*size*/) override { return Open(Type::Array); }
  bool end_array() override { return Close(); }
  bool parse_error(std::size_t position, const std::string& /*token*/,
                   const nlohmann::detail::exception& error) override {
    return Fail("not JSON at byte " + std::to_string(position) + ": " + error.what());
  }

 private:
  struct Open_ {
    std::uint32_t container;
    std::uint32_t last;
  };

  // A new value, linked into the container being filled.
  Value& Add(Type type) {
    auto& values = document_.values_;
    const auto index = static_cast<std::uint32_t>(values.size());
    values.emplace_back();
    Value& value = values.back();
    value.type = type;
    if (!open_.empty()) {
      Open_& parent = open_.back();
      // Looked up after emplace_back, since growing the array can move the container.
      Value& container = values[parent.container];
      // For {"a":1,"b":2} the root is 0, a is 1 and b is 2: adding a sets the root's first to 1,
      // and adding b sets a's next to 2.
      if (parent.last == 0) {
        container.first = index;
      } else {
        values[parent.last].next = index;
      }
      parent.last = index;
      ++container.count;
      if (container.type == Type::Object) {
        value.keyOffset = keyOffset_;
        value.keyLength = keyLength_;
      }
    }
    return value;
  }

  bool Open(Type type) {
    // Checked before Add, so a refused container leaves no entry. With a limit of 2, "[[" is
    // accepted and a third "[" stops the parse.
    if (static_cast<int>(open_.size()) >= maxDepth_) {
      return Fail("nested deeper than " + std::to_string(maxDepth_) + " levels");
    }
    // Added before it is pushed, so it links into its parent and not into itself.
    Add(type);
    open_.push_back({static_cast<std::uint32_t>(document_.values_.size() - 1), 0});
    return true;
  }

  bool Close() {
    open_.pop_back();
    return true;
  }

  std::uint32_t Append(const std::string& text) {
    // Fits 32 bits: unescaped text is never longer than its source, whose size the constructor
    // bounds.
    const auto offset = static_cast<std::uint32_t>(document_.text_.size());
    document_.text_ += text;
    return offset;
  }

  bool Fail(std::string message) {
    // The first reason is kept; returning false makes the parser stop.
    if (document_.error_.empty()) {
      document_.error_ = std::move(message);
    }
    return false;
  }

  JsonDocument& document_;
  int maxDepth_;
  std::vector<Open_> open_;
  std::uint32_t keyOffset_ = 0;
  std::uint32_t keyLength_ = 0;
};

JsonDocument::JsonDocument(std::string_view text, int maxDepth) {
  // Offsets are 32-bit; no file of ours comes near that.
  if (text.size() >= std::numeric_limits<std::uint32_t>::max() / 2) {
    error_ = "not JSON: the text is too large";
    return;
  }
  // A value takes at least one byte of text, most take several.
  values_.reserve(text.size() / 8 + 1);
  Builder builder(*this, maxDepth);
  const bool parsed = nlohmann::json::sax_parse(text.data(), text.data() + text.size(), &builder);
  if (!parsed && error_.empty()) {
    error_ = "not JSON";
  }
  // Drops whatever was built before the failure, so no partial document remains.
  if (!ok()) {
    values_.clear();
    text_.clear();
  }
}

const JsonDocument::Value* JsonDocument::First(const Value& container) const {
  return container.first == 0 ? nullptr : &values_[container.first];
}

const JsonDocument::Value* JsonDocument::Next(const Value& member) const {
  return member.next == 0 ? nullptr : &values_[member.next];
}

const JsonDocument::Value* JsonDocument::Find(const Value& object, std::string_view key) const {
  const Value* found = nullptr;
  // Runs to the end and does not stop at a match, so the last of equal keys wins.
  for (const Value* member = First(object); member != nullptr; member = Next(*member)) {
    if (Key(*member) == key) {
      found = member;
    }
  }
  return found;
}

std::string_view JsonDocument::Key(const Value& member) const {
  return std::string_view(text_).substr(member.keyOffset, member.keyLength);
}

std::string_view JsonDocument::Text(const Value& string) const {
  return std::string_view(text_).substr(string.textOffset, string.textLength);
}

const char* JsonDocument::KindOf(const Value& value) {
  switch (value.type) {
    case Type::Integer:
    case Type::Unsigned:
      return "an integer";
    case Type::Float:
      return "a number";
    case Type::Boolean:
      return "a boolean";
    case Type::String:
      return "a string";
    case Type::Array:
      return "an array";
    case Type::Object:
      return "an object";
    case Type::Null:
      break;
  }
  return "null";
}

}  // namespace engine
