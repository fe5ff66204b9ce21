/*
 * Checks application-wide settings, the opening of links and the screen measurements, all of which
 * are reached through static calls. The fixture replaces the link opener with one that records the
 * text it gets, so the tests can tell a link that was passed on from one that was refused.
 * Settings changed under one engine must be back at their defaults when the next one is made,
 * which the last test checks with two engines in a row.
 */
#include "platform/device/Application.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/device/Screen.h"
#include "support/EngineFixture.h"

using engine::Application;
using engine::LogLevel;
using engine::Rect;
using engine::RuntimePlatform;
using engine::Screen;
using ::testing::ElementsAre;

namespace {

// Every test records the links it would open instead of starting a browser.
class ApplicationTest : public EngineFixture {
 protected:
  ApplicationTest() {
    Application::SetLinkOpener([this](const std::string& url) {
      opened_.push_back(url);
      // True stands for a link that was opened, and OpenURL passes this result on to its caller.
      return true;
    });
  }

  std::vector<std::string> opened_;
};

TEST_F(ApplicationTest, VersionIsTheProjectVersion) {
  EXPECT_EQ(Application::version(), "0.1.0");
}

TEST_F(ApplicationTest, PlatformIsTheDesktopUntilSetOtherwise) {
  EXPECT_EQ(Application::platform(), RuntimePlatform::Desktop);

  Application::SetPlatform(RuntimePlatform::Android);

  EXPECT_EQ(Application::platform(), RuntimePlatform::Android);
}

TEST_F(ApplicationTest, TargetFrameRateIsSettable) {
  EXPECT_EQ(Application::targetFrameRate(), -1);

  Application::SetTargetFrameRate(120);

  EXPECT_EQ(Application::targetFrameRate(), 120);
}

class OpenLinkTest : public ApplicationTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(OpenLinkTest, GoodLinksGoToTheOpener) {
  EXPECT_TRUE(Application::IsOpenableLink(GetParam()));

  EXPECT_TRUE(Application::OpenURL(GetParam()));

  // The opener must get the text unchanged and exactly once, including the spaces and shell
  // characters of the last case.
  EXPECT_THAT(opened_, ElementsAre(GetParam()));
  EXPECT_THAT(log.Texts(LogLevel::Error), ElementsAre());
}

INSTANTIATE_TEST_SUITE_P(Good, OpenLinkTest,
                         ::testing::Values("https://example.com/app?id=1&x=2", "http://example.com",
                                           "file:///tmp/page.html",
                                           "https://example.com/a b;$(rm -rf ~)"));

class RefusedLinkTest : public ApplicationTest,
                        public ::testing::WithParamInterface<std::string> {};

TEST_P(RefusedLinkTest, OtherTextIsRefusedAndLogged) {
  EXPECT_FALSE(Application::IsOpenableLink(GetParam()));

  EXPECT_FALSE(Application::OpenURL(GetParam()));

  // A refused link must not reach the opener at all; a false result alone wouldn't show that.
  EXPECT_THAT(opened_, ElementsAre());
  EXPECT_THAT(log.Texts(LogLevel::Error),
              ElementsAre("Refusing to open '" + GetParam() +
                          "': only http, https and file links are opened"));
}

INSTANTIATE_TEST_SUITE_P(Bad, RefusedLinkTest,
                         ::testing::Values("", "-x", "--help", "javascript:alert(1)",
                                           "mailto:a@b.c", "ftp://example.com", "https://",
                                           "example.com", " https://example.com",
                                           "intent://x#Intent;end"));

TEST_F(ApplicationTest, OpenerThatFailsIsReported) {
  // The link itself is acceptable here, so the false result can only come from the opener.
  Application::SetLinkOpener([](const std::string&) { return false; });

  EXPECT_FALSE(Application::OpenURL("https://example.com"));
}

TEST_F(ApplicationTest, ScreenDefaultsAndOverrides) {
  EXPECT_EQ(Screen::width(), 540);
  EXPECT_EQ(Screen::height(), 960);
  EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 540, 960}));

  Screen::SetSize(1080, 2340);
  EXPECT_EQ(Screen::width(), 1080);
  EXPECT_EQ(Screen::height(), 2340);
  // As long as no safe area has been set, it is the whole screen and follows the size.
  EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 1080, 2340}));

  Screen::SetSafeArea(Rect{0, 80, 1080, 2180});
  EXPECT_EQ(Screen::safeArea(), (Rect{0, 80, 1080, 2180}));
  Screen::SetSize(1000, 2000);
  // A safe area that was set stays as it is when the size changes. It isn't clipped either: its
  // width of 1080 is kept on a screen 1000 wide.
  EXPECT_EQ(Screen::safeArea(), (Rect{0, 80, 1080, 2180}));

  // An empty optional removes the override, so the area follows the screen size again.
  Screen::SetSafeArea(std::nullopt);
  EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 1000, 2000}));
}

TEST(ApplicationStateTest, EachEngineStartsFromTheDefaults) {
  // This test doesn't use the fixture because it makes its own engines, so it has to silence the
  // log itself.
  engine::Log::SetEchoToStderr(false);
  {
    // The inner block destroys the first engine before the second is made, so the two never exist
    // together.
    engine::Engine first({.appName = "wordwheel", .dataDirectory = "/nonexistent"});
    Application::SetPlatform(RuntimePlatform::Android);
    Screen::SetSize(1, 1);
  }
  engine::Engine second({.appName = "wordwheel", .dataDirectory = "/nonexistent"});

  EXPECT_EQ(Application::platform(), RuntimePlatform::Desktop);
  EXPECT_EQ(Screen::width(), 540);
}

}  // namespace
