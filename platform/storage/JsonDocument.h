#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A JSON text parsed into one flat array of values, for reading records and small files.
// Values are laid out in text order, so a container's members follow it and each member
// links to the next one; text (keys and strings) lives in one shared buffer. That costs a
// fraction of a general JSON tree, which matters for the level file.
//
// Nesting is bounded: a text nested deeper than the limit is refused, so that a hostile file
// of a million "[" costs nothing but its own bytes.
class JsonDocument {
 public:
  // Records nest a few levels; anything past this is not one of ours.
  static constexpr int kDefaultMaxDepth = 64;

  enum class Type : std::uint8_t { Null, Boolean, Integer, Unsigned, Float, String, Array, Object };

  struct Value {
    Type type = Type::Null;
    bool boolean = false;
    std::uint32_t next = 0;   // the next member of the same container; 0 for the last one
    std::uint32_t first = 0;  // a container's first member; 0 when empty
    std::uint32_t count = 0;  // a container's member count
    std::uint32_t keyOffset = 0;
    std::uint32_t keyLength = 0;
    std::uint32_t textOffset = 0;  // a string's text
    std::uint32_t textLength = 0;
    union {
      std::int64_t integer = 0;     // Integer: a negative whole number
      std::uint64_t unsignedValue;  // Unsigned: a whole number from zero up
      double number;                // Float
    };
  };

  // Parses `text`; ok() tells whether it was JSON.
  explicit JsonDocument(std::string_view text, int maxDepth = kDefaultMaxDepth);

  [[nodiscard]] bool ok() const { return error_.empty(); }
  // What was wrong with the text ("not JSON at byte 3: ..."); empty when ok.
  [[nodiscard]] const std::string& error() const { return error_; }

  // The top value; only when ok.
  [[nodiscard]] const Value& root() const { return values_.front(); }
  // A container's first member, or nullptr.
  [[nodiscard]] const Value* First(const Value& container) const;
  // The member after `member` in its container, or nullptr.
  [[nodiscard]] const Value* Next(const Value& member) const;
  // The member of `object` under `key`, or nullptr; of equal keys the last one counts.
  [[nodiscard]] const Value* Find(const Value& object, std::string_view key) const;

  [[nodiscard]] std::string_view Key(const Value& member) const;
  [[nodiscard]] std::string_view Text(const Value& string) const;

  // "an integer", "a string", ...: the kind of a value, for messages.
  [[nodiscard]] static const char* KindOf(const Value& value);

 private:
  class Builder;

  std::vector<Value> values_;
  std::string text_;
  std::string error_;
};

}  // namespace engine
