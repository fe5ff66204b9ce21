/*
 * Checks a logger that is reached through static calls. A written line goes to the captures alive
 * at that moment, which keep it with its level in writing order, so a capture's scope decides what
 * it sees. A sink added by hand covers removal in the middle of a write.
 */
#include "platform/core/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Log;
using engine::LogCapture;
using engine::LogLevel;
using engine::LogLine;
using ::testing::ElementsAre;

namespace {

class LogTest : public ::testing::Test {
 protected:
  LogTest() { Log::SetEchoToStderr(false); }
};

TEST_F(LogTest, CaptureKeepsLinesWithTheirLevelsInOrder) {
  LogCapture capture;

  Log::Info("one");
  Log::Warning("two");
  Log::Error("three");
  Log::Write(LogLevel::Info, "one");

  EXPECT_THAT(capture.Lines(),
              ElementsAre(LogLine{LogLevel::Info, "one"}, LogLine{LogLevel::Warning, "two"},
                          LogLine{LogLevel::Error, "three"}, LogLine{LogLevel::Info, "one"}));
  EXPECT_THAT(capture.Texts(), ElementsAre("one", "two", "three", "one"));
  EXPECT_THAT(capture.Texts(LogLevel::Error), ElementsAre("three"));
  EXPECT_EQ(capture.Count("one"), 2);
  EXPECT_TRUE(capture.Contains("two"));
  // A line has to match as a whole, so the prefix "tw" of "two" doesn't count.
  EXPECT_FALSE(capture.Contains("tw"));

  capture.Clear();
  EXPECT_THAT(capture.Texts(), ElementsAre());
}

TEST_F(LogTest, CaptureSeesOnlyWhatIsWrittenWhileItLives) {
  LogCapture outer;
  Log::Info("before");
  {
    LogCapture inner;
    Log::Info("during");
    EXPECT_THAT(inner.Texts(), ElementsAre("during"));
  }
  Log::Info("after");

  EXPECT_THAT(outer.Texts(), ElementsAre("before", "during", "after"));
}

TEST_F(LogTest, SinkMayRemoveItselfAndOthersWhileWriting) {
  std::vector<std::string> seen;
  int first = 0;
  int second = 0;
  // Both ids are captured by reference because neither is known yet. Writing "a" reaches this sink
  // first; it removes itself and the second sink, which then misses even that line, and "b" finds
  // neither.
  first = Log::AddSink([&](LogLevel, std::string_view text) {
    seen.push_back("first " + std::string(text));
    Log::RemoveSink(first);
    Log::RemoveSink(second);
  });
  second = Log::AddSink(
      [&](LogLevel, std::string_view text) { seen.push_back("second " + std::string(text)); });

  Log::Info("a");
  Log::Info("b");

  EXPECT_THAT(seen, ElementsAre("first a"));
}

TEST_F(LogTest, LevelNames) {
  EXPECT_EQ(Log::LevelName(LogLevel::Info), "info");
  EXPECT_EQ(Log::LevelName(LogLevel::Warning), "warning");
  EXPECT_EQ(Log::LevelName(LogLevel::Error), "error");
}

}  // namespace
