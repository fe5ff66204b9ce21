/*
 * Sends each line to stderr, if echo is on, and then to the attached sinks, all held in one
 * process-wide state. LogCapture is such a sink: it attaches itself on construction, stores copies
 * of the lines and detaches on destruction. No lock guards the state, so calls must not overlap
 * between threads.
 */
#include "platform/core/Log.h"

#include <algorithm>
#include <iostream>
#include <map>

namespace engine {
namespace {

struct LogState {
  // Ordered by id, so sinks run in the order they were attached.
  std::map<int, Log::Sink> sinks;
  int nextId = 1;
  bool echo = true;
};

// Built on first use, so logging works even from another file's static initializers.
LogState& State() {
  static LogState state;
  return state;
}

}  // namespace

void Log::Info(std::string_view text) {
  Write(LogLevel::Info, text);
}
void Log::Warning(std::string_view text) {
  Write(LogLevel::Warning, text);
}
void Log::Error(std::string_view text) {
  Write(LogLevel::Error, text);
}

void Log::Write(LogLevel level, std::string_view text) {
  LogState& state = State();
  if (state.echo) {
    std::cerr << LevelName(level) << ": " << text << '\n';
  }
  // A sink may detach itself while it runs, so walk a copy of the ids.
  std::vector<int> ids;
  ids.reserve(state.sinks.size());
  for (const auto& [id, sink] : state.sinks) {
    ids.push_back(id);
  }
  for (int id : ids) {
    auto it = state.sinks.find(id);
    // An earlier sink may have removed this one during the same line. A sink added meanwhile is
    // not among the ids and first hears the next line.
    if (it != state.sinks.end()) {
      // Called through a copy: removing the sink while it runs would free the running closure.
      const Sink sink = it->second;
      sink(level, text);
    }
  }
}

int Log::AddSink(Sink sink) {
  LogState& state = State();
  int id = state.nextId++;
  state.sinks.emplace(id, std::move(sink));
  return id;
}

void Log::RemoveSink(int id) {
  State().sinks.erase(id);
}

void Log::SetEchoToStderr(bool echo) {
  State().echo = echo;
}

std::string_view Log::LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  // Reached only by a value outside the enum.
  return "info";
}

LogCapture::LogCapture() {
  // The closure holds this, which is why the class cannot be copied and the destructor must detach
  // it. The text is copied because the view need not outlive the call.
  sink_ = Log::AddSink([this](LogLevel level, std::string_view text) {
    lines_.push_back({level, std::string(text)});
  });
}

LogCapture::~LogCapture() {
  Log::RemoveSink(sink_);
}

std::vector<std::string> LogCapture::Texts() const {
  std::vector<std::string> texts;
  texts.reserve(lines_.size());
  for (const LogLine& line : lines_) {
    texts.push_back(line.text);
  }
  return texts;
}

std::vector<std::string> LogCapture::Texts(LogLevel level) const {
  std::vector<std::string> texts;
  for (const LogLine& line : lines_) {
    if (line.level == level) {
      texts.push_back(line.text);
    }
  }
  return texts;
}

bool LogCapture::Contains(std::string_view text) const {
  return Count(text) > 0;
}

// Compares whole lines at every level: "Loaded" does not count "Loaded 3".
int LogCapture::Count(std::string_view text) const {
  return static_cast<int>(std::count_if(lines_.begin(), lines_.end(),
                                        [&](const LogLine& line) { return line.text == text; }));
}

}  // namespace engine
