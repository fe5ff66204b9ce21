#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// The debug log. Every line goes to stderr (unless silenced) and to every attached sink, so
// tests and the headless driver can read what the game said.
class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);
  static void Write(LogLevel level, std::string_view text);

  // Attaches a sink and returns its id for RemoveSink.
  static int AddSink(Sink sink);
  static void RemoveSink(int id);

  // Whether lines are echoed to stderr; tests and the driver turn it off.
  static void SetEchoToStderr(bool echo);

  // "info", "warning" or "error".
  static std::string_view LevelName(LogLevel level);
};

// One captured log line.
struct LogLine {
  LogLevel level;
  std::string text;
  bool operator==(const LogLine&) const = default;
};

// Collects every log line written while it lives; the tests' window on the log.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  [[nodiscard]] const std::vector<LogLine>& Lines() const { return lines_; }
  // Only the texts, in order.
  [[nodiscard]] std::vector<std::string> Texts() const;
  // Texts of one level only.
  [[nodiscard]] std::vector<std::string> Texts(LogLevel level) const;
  [[nodiscard]] bool Contains(std::string_view text) const;
  [[nodiscard]] int Count(std::string_view text) const;
  void Clear() { lines_.clear(); }

 private:
  std::vector<LogLine> lines_;
  int sink_ = 0;
};

}  // namespace engine
