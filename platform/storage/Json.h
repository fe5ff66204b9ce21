#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class JsonWriter;
class JsonReader;

// A plain record that lists its fields, in declaration order, for JSON:
//
//   struct SettingData {
//     bool IsOnMusic = true;
//     template <class Archive> void Describe(Archive& a) { a("IsOnMusic", IsOnMusic); }
//   };
template <class T>
concept JsonRecord = requires(T& record, JsonWriter& writer, JsonReader& reader) {
  record.Describe(writer);
  record.Describe(reader);
};

// The outcome of reading: ok, or what was wrong and where.
struct JsonResult {
  bool ok = true;
  std::string error;
  explicit operator bool() const { return ok; }
};

// Writes a record as compact JSON, its fields in declaration order.
class JsonWriter {
 public:
  JsonWriter();
  ~JsonWriter();
  JsonWriter(const JsonWriter&) = delete;
  JsonWriter& operator=(const JsonWriter&) = delete;

  void operator()(std::string_view key, const int& value);
  void operator()(std::string_view key, const long long& value);
  void operator()(std::string_view key, const bool& value);
  void operator()(std::string_view key, const float& value);
  void operator()(std::string_view key, const double& value);
  void operator()(std::string_view key, const std::string& value);
  void operator()(std::string_view key, const std::vector<int>& value);
  void operator()(std::string_view key, const std::vector<std::string>& value);

  template <JsonRecord R>
  void operator()(std::string_view key, const R& record) {
    BeginObject(key);
    const_cast<R&>(record).Describe(*this);
    End();
  }

  template <JsonRecord R>
  void operator()(std::string_view key, const std::vector<R>& records) {
    BeginArray(key);
    for (const R& record : records) {
      BeginObject({});
      const_cast<R&>(record).Describe(*this);
      End();
    }
    End();
  }

  // The text written so far.
  [[nodiscard]] std::string Text() const;

 private:
  void BeginObject(std::string_view key);  // an empty key inside an array appends
  void BeginArray(std::string_view key);
  void End();

  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Reads a record from JSON by field name. A missing field keeps its value; a value of the
// wrong type is an error (the first one is kept, with its place), the field keeps its value
// and reading goes on. Unknown keys are ignored.
class JsonReader {
 public:
  explicit JsonReader(std::string_view text);
  ~JsonReader();
  JsonReader(const JsonReader&) = delete;
  JsonReader& operator=(const JsonReader&) = delete;

  void operator()(std::string_view key, int& value);
  void operator()(std::string_view key, long long& value);
  void operator()(std::string_view key, bool& value);
  void operator()(std::string_view key, float& value);
  void operator()(std::string_view key, double& value);
  void operator()(std::string_view key, std::string& value);
  void operator()(std::string_view key, std::vector<int>& value);
  void operator()(std::string_view key, std::vector<std::string>& value);

  template <JsonRecord R>
  void operator()(std::string_view key, R& record) {
    if (EnterObject(key)) {
      record.Describe(*this);
      Leave();
    }
  }

  template <JsonRecord R>
  void operator()(std::string_view key, std::vector<R>& records) {
    const int count = EnterArray(key);
    if (count < 0) {
      return;
    }
    std::vector<R> read;
    read.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
      if (EnterElement(i)) {
        R record{};
        record.Describe(*this);
        read.push_back(std::move(record));
        Leave();
      }
    }
    Leave();
    records = std::move(read);
  }

  // Whether the text parsed as a JSON object.
  [[nodiscard]] bool Parsed() const;
  [[nodiscard]] JsonResult Result() const;

 private:
  bool EnterObject(std::string_view key);
  int EnterArray(std::string_view key);  // the element count, or -1 when absent or not an array
  // Elements are entered in order, each once; false (and an error) when it is no object.
  bool EnterElement(int index);
  void Leave();

  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// JSON text for plain records.
class Json {
 public:
  template <JsonRecord R>
  static std::string Write(const R& record) {
    JsonWriter writer;
    const_cast<R&>(record).Describe(writer);
    return writer.Text();
  }

  // Fills `record` from `text`. On an error the fields read before it keep what was read.
  template <JsonRecord R>
  static JsonResult Read(std::string_view text, R& record) {
    JsonReader reader(text);
    if (reader.Parsed()) {
      record.Describe(reader);
    }
    return reader.Result();
  }
};

}  // namespace engine
