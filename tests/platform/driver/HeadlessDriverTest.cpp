/*
 * Feeds small text scripts to a headless driver and checks their effect through the log, the
 * clock, the screen size and saved images. One scene built in code serves the scripts run in
 * process; its probe and button listeners turn input into log lines, so tests can check the order
 * of events as well as their number. A table of failing scripts pins the exact error texts, line
 * numbers included. The last group is compiled when a driver path is defined; it runs the separate
 * tool through a shell and judges it by exit status and output.
 */
#include "platform/driver/HeadlessDriver.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <SDL.h>
#include <SDL_image.h>

#include "platform/device/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/core/Log.h"
#include "platform/ui/UiKit.h"
#include "support/EngineFixture.h"
#include "support/TestCamera.h"

using engine::UiKit;

namespace {

// Logs where the pointer went down and up, and whether the window has focus.
class PointerProbe : public engine::Component {
 protected:
  void OnUpdate() override {
    // Coordinates are cut to whole pixels so that the log lines compare as plain text. Down is
    // tested before up, so a click within a single frame logs both in that order.
    const engine::Vector2 at = engine::Input::mousePosition();
    const std::string where =
        std::to_string(static_cast<int>(at.x)) + " " + std::to_string(static_cast<int>(at.y));
    if (engine::Input::GetMouseButtonDown(0)) {
      engine::Log::Info("down at " + where);
    }
    if (engine::Input::GetMouseButtonUp(0)) {
      engine::Log::Info("up at " + where);
    }
  }
  void OnFocus(bool hasFocus) override { engine::Log::Info(hasFocus ? "focus" : "no focus"); }
};

void BuildDriverScene() {
  // Half the view's height: the view is 8 units high, which the pixel position of Marker rests on.
  TestCamera::Make(4.0f);
  engine::GameObject::Create("Probe").AddComponent<PointerProbe>();
  // Marker gets no button and no label, so it is a plain point for press-on and a failing target
  // for click and expect-text.
  engine::GameObject::Create("Marker").transform().SetPosition({1.0f, -2.0f, 0.0f});
  engine::Canvas& canvas = UiKit::MakeCanvas("Canvas");
  engine::Button& play =
      UiKit::MakeButton(canvas.transform(), "Play", {.position = {0, 400}, .size = {300, 100}});
  play.onClick.AddListener([] { engine::Log::Info("Play clicked"); });
  // The caption is a child of the button, so expect-text finds the same words under either name.
  // The space and the apostrophe show that the text runs to the end of the script line.
  UiKit::MakeLabel(play.transform(), "Caption", {.size = {300, 100}}, {.text = "Let's play"});
  // Inactive from the start: click and press-on do not find it, while the expect steps do and can
  // report its state.
  UiKit::MakeButton(canvas.transform(), "Hidden", {.size = {300, 100}})
      .gameObject()
      .SetActive(false);
  // 300 pixels right of the centre, so its right half hangs out of the window.
  UiKit::MakeImage(canvas.transform(), "OffEdge", {.position = {600, 0}, .size = {200, 100}});
  // Two tiles with a button of the same name each.
  engine::RectTransform& shop = UiKit::MakeRect(canvas.transform(), "Shop", {.size = {1080, 400}});
  for (const std::string tile : {"Skin_1", "Skin_2"}) {
    // A canvas unit is half a pixel in the 540 pixel wide window, so the tiles' centres lie at 270
    // - 135 = 135 and 270 + 135 = 405 pixels, the x values the path test expects.
    engine::RectTransform& rect = UiKit::MakeRect(
        shop, tile, {.position = {tile == "Skin_1" ? -270.0f : 270.0f, 0}, .size = {500, 400}});
    engine::Button& buy = UiKit::MakeButton(rect, "BuyButton", {.size = {300, 100}});
    // The name is captured by value, since the loop variable is gone by the time the button is
    // clicked.
    buy.onClick.AddListener([tile] { engine::Log::Info(tile + " bought"); });
  }
}

class HeadlessDriverTest : public EngineFixture {
 protected:
  // A failed ASSERT here makes GoogleTest skip the test body, so no script runs without its window
  // or scene. The scene has to be registered before it can be loaded by name.
  void SetUp() override {
    ASSERT_TRUE(driver.Open(540, 960));
    engine().RegisterScene("Driven", BuildDriverScene);
    ASSERT_TRUE(driver.LoadScene("Driven"));
  }

  // Returns false when a step fails; the reason is then in driver.error(), which the tests print.
  bool Run(const std::string& script) {
    std::istringstream stream(script);
    return driver.RunScript(stream);
  }

  // The base fixture is constructed before this member and destroyed after it, so engine() can be
  // used here.
  engine::HeadlessDriver driver{engine()};
};

TEST_F(HeadlessDriverTest, ClicksANamedButton) {
  // The comment and the blank line have to be passed over without an error.
  ASSERT_TRUE(Run("# a comment\n\nclick Play\n")) << driver.error();
  EXPECT_EQ(log.Count("Play clicked"), 1);
}

TEST_F(HeadlessDriverTest, PressesAndReleasesAtScreenPoints) {
  ASSERT_TRUE(Run("press 10 20\nmove 30 40\nrelease\n")) << driver.error();
  EXPECT_TRUE(log.Contains("down at 10 20"));
  EXPECT_TRUE(log.Contains("up at 30 40"));
}

TEST_F(HeadlessDriverTest, PressesOnTheScreenPointOfANamedObject) {
  // (1, -2) in a view 8 units high on 960 pixels: 120 pixels per unit from the centre.
  ASSERT_TRUE(Run("press-on Marker\nrelease\n")) << driver.error();
  // x is 270 + 1 * 120 = 390 and y is 480 - 2 * 120 = 240, counted upwards from the lower edge.
  EXPECT_TRUE(log.Contains("down at 390 240"));
}

TEST_F(HeadlessDriverTest, PressOnAndReleaseOverAButtonClickIt) {
  // The button stays held over several frames: a click depends on where the press and the release
  // land, not on their sharing a frame.
  ASSERT_TRUE(Run("press-on Play\nframes 3\nrelease\n")) << driver.error();
  EXPECT_EQ(log.Count("Play clicked"), 1);
}

TEST_F(HeadlessDriverTest, RunsFramesAndSecondsAtAFixedStep) {
  const auto before = engine().clock().frameCount();
  ASSERT_TRUE(Run("frames 3\nseconds 0.5\n")) << driver.error();
  // Three single frames plus 30 for the half second, which makes the fixed step 1/60 of a second.
  EXPECT_EQ(engine().clock().frameCount() - before, 33u);
}

TEST_F(HeadlessDriverTest, PassesFocusChanges) {
  ASSERT_TRUE(Run("focus off\nfocus on\n")) << driver.error();
  // Comparing the whole log also shows that opening the window and loading the scene sent no focus
  // change to the probe.
  EXPECT_EQ(log.Texts(), (std::vector<std::string>{"no focus", "focus"}));
}

TEST_F(HeadlessDriverTest, SavesAShot) {
  std::filesystem::create_directories(dataDir());
  const std::string file = (dataDir() / "shot.png").string();
  ASSERT_TRUE(Run("shot " + file + "\n")) << driver.error();
  EXPECT_GT(std::filesystem::file_size(file), 0u);
}

TEST_F(HeadlessDriverTest, ClicksAButtonByItsPathUnderANamedParent) {
  // A path tells the two buttons of the same name apart. It may begin at an object below the root,
  // here at a tile or at Shop.
  ASSERT_TRUE(Run("click Skin_2/BuyButton\nclick Shop/Skin_1/BuyButton\n")) << driver.error();
  // The purchase comes before the "up" line because the button handles the release ahead of the
  // probe's update.
  EXPECT_EQ(log.Texts(),
            (std::vector<std::string>{"down at 405 480", "Skin_2 bought", "up at 405 480",
                                      "down at 135 480", "Skin_1 bought", "up at 135 480"}));
}

TEST_F(HeadlessDriverTest, ExpectationsThatHoldLetTheScriptGoOn) {
  // The closing click proves that the script got past all the expectations before it.
  ASSERT_TRUE(
      Run("expect-active Play\n"
          "expect-inactive Hidden\n"
          "expect-text Play Let's play\n"
          "expect-text Caption Let's play\n"
          "expect-on-screen Play\n"
          "expect-on-screen Shop\n"
          "click Play\n"))
      << driver.error();
  EXPECT_EQ(log.Count("Play clicked"), 1);
}

TEST_F(HeadlessDriverTest, ResizesTheWindowAndShootsItAtItsNewSize) {
  std::filesystem::create_directories(dataDir());
  const std::string file = (dataDir() / "wide.png").string();
  ASSERT_TRUE(Run("size 960x540\nshot " + file + "\nexpect-on-screen Play\n")) << driver.error();
  EXPECT_EQ(engine::Screen::width(), 960);
  EXPECT_EQ(engine::Screen::height(), 540);
  // Reading the file back checks the size of the picture itself, not just the size that Screen
  // reports.
  SDL_Surface* shot = IMG_Load(file.c_str());
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->w, 960);
  EXPECT_EQ(shot->h, 540);
  SDL_FreeSurface(shot);
}

// The name becomes part of the test's name, so it has to be unique and made of letters and digits;
// the error is compared in full.
struct FailingScript {
  const char* name;
  const char* script;
  const char* error;
};

// OffEdge's figures follow from half a pixel per canvas unit: its centre is at x 270 + 300 = 570
// and y 480, and it measures 100 by 50 pixels. That gives x 520 to 620 and y 455 to 505, past the
// right edge at 540.
const FailingScript kFailures[] = {
    {"UnknownStep", "frames 1\njump 3\n", "line 2: unknown step 'jump'"},
    {"UnknownName", "click Nobody\n", "line 1: no active object is named 'Nobody'"},
    {"InactiveName", "press-on Hidden\n", "line 1: no active object is named 'Hidden'"},
    {"NoButton", "click Marker\n", "line 1: 'Marker' has no button"},
    {"BadCount", "frames many\n", "line 1: frames needs a whole number: frames many"},
    {"BadPoint", "press 10\n", "line 1: press needs a screen point X Y"},
    {"BadFocus", "focus maybe\n", "line 1: focus needs on or off: focus maybe"},
    {"BadSize", "size big\n", "line 1: size needs WIDTHxHEIGHT: big"},
    {"NotActive", "expect-active Hidden\n", "line 1: expect-active: 'Hidden' is inactive"},
    {"NotInactive", "expect-inactive Play\n", "line 1: expect-inactive: 'Play' is active"},
    {"NoSuchObject", "expect-inactive Nobody\n", "line 1: no object is named 'Nobody'"},
    {"NoSuchPath", "click Skin_3/BuyButton\n",
     "line 1: no active object is named 'Skin_3/BuyButton'"},
    {"OtherText", "expect-text Play Let's go\n",
     "line 1: expect-text: 'Play' shows 'Let's play', not 'Let's go'"},
    {"NoLabel", "expect-text Marker Here\n", "line 1: expect-text: 'Marker' has no label"},
    {"OffScreen", "expect-on-screen OffEdge\n",
     "line 1: expect-on-screen: the image of 'OffEdge' under 'OffEdge' lies at x 520 to 620, "
     "y 455 to 505, not wholly inside the 540x960 window"},
    {"HiddenIsNotOnScreen", "expect-on-screen Hidden\n",
     "line 1: expect-on-screen: 'Hidden' is inactive, so nothing of it is drawn"},
    {"UnknownExpectation", "expect-nothing Play\n", "line 1: unknown step 'expect-nothing'"},
};

class HeadlessDriverFailure : public HeadlessDriverTest,
                              public ::testing::WithParamInterface<FailingScript> {};

TEST_P(HeadlessDriverFailure, StopsWithAClearMessage) {
  // The added click would show up in the log if the driver went on after the failing line. Scripts
  // in the table must end with a newline, or the click would join their last step.
  EXPECT_FALSE(Run(std::string(GetParam().script) + "click Play\n"));
  EXPECT_EQ(driver.error(), GetParam().error);
  EXPECT_EQ(log.Count("Play clicked"), 0);
}

INSTANTIATE_TEST_SUITE_P(Scripts, HeadlessDriverFailure, ::testing::ValuesIn(kFailures),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HeadlessDriverSize, ParsesWidthByHeight) {
  // A good size compares equal to a pair; a missing height, a zero width or text in place of
  // numbers gives a result that tests false.
  EXPECT_EQ(engine::HeadlessDriver::ParseSize("540x960"), std::make_pair(540, 960));
  EXPECT_FALSE(engine::HeadlessDriver::ParseSize("540"));
  EXPECT_FALSE(engine::HeadlessDriver::ParseSize("0x960"));
  EXPECT_FALSE(engine::HeadlessDriver::ParseSize("axb"));
}

#ifdef WORDWHEEL_DRIVER_PATH
// Runs the real tool on the game's scene with a script file.
class DriverToolTest : public EngineFixture {
 protected:
  // The status stays -1 when no pipe could be opened or the shell did not exit normally, a value
  // no real exit code can take.
  struct Outcome {
    int status = -1;
    std::string output;
  };

  Outcome RunTool(const std::string& script, const std::string& arguments = "") {
    std::filesystem::create_directories(dataDir());
    const std::filesystem::path file = dataDir() / "script.txt";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the tool reads it.
    std::ofstream(file) << script;
    // The arguments stay unquoted so that the shell splits "--size 270x480" into two words, while
    // the paths are quoted to survive spaces. The final 2>&1 merges the error stream into the
    // output that the tests search.
    const std::string command = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy WORDWHEEL_DATA_DIR='" +
                                dataDir().string() + "' '" + WORDWHEEL_DRIVER_PATH + "' " +
                                arguments + " '" + file.string() + "' 2>&1";
    Outcome outcome;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
      return outcome;
    }
    char buffer[512];
    // fgets hands over at most 511 characters at a time; longer lines come together again as the
    // pieces are appended.
    while (fgets(buffer, sizeof(buffer), pipe) != nullptr) {
      outcome.output += buffer;
    }
    const int raw = pclose(pipe);
    // pclose returns a wait status, not an exit code; the code can be taken from it only after a
    // normal exit.
    outcome.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return outcome;
  }
};

TEST_F(DriverToolTest, RunsAScriptOnTheMainScene) {
  const std::string shot = (dataDir() / "main.png").string();
  const Outcome outcome = RunTool("frames 2\nseconds 0.1\nshot " + shot + "\n", "--size 270x480");
  EXPECT_EQ(outcome.status, 0) << outcome.output;
  EXPECT_TRUE(std::filesystem::exists(shot));
  // Looks for logged errors separately from the exit status, so one that did not stop the script
  // would still be noticed.
  EXPECT_EQ(outcome.output.find("error: "), std::string::npos) << outcome.output;
}

TEST_F(DriverToolTest, FailsOnAnUnknownStep) {
  const Outcome outcome = RunTool("frames 1\nwobble\n");
  EXPECT_NE(outcome.status, 0);
  EXPECT_NE(outcome.output.find("line 2: unknown step 'wobble'"), std::string::npos)
      << outcome.output;
}

TEST_F(DriverToolTest, FailsOnANameThatMatchesNoActiveObject) {
  const Outcome outcome = RunTool("click No Such Button\n");
  EXPECT_NE(outcome.status, 0);
  EXPECT_NE(outcome.output.find("no active object is named 'No Such Button'"), std::string::npos)
      << outcome.output;
}

TEST_F(DriverToolTest, FailsWhenAnExpectationDoesNotHold) {
  const Outcome outcome = RunTool("frames 1\nexpect-active SettingPanel\n", "--size 270x480");
  EXPECT_EQ(outcome.status, 1);
  EXPECT_NE(outcome.output.find("line 2: expect-active: 'SettingPanel' is inactive"),
            std::string::npos)
      << outcome.output;
}

TEST_F(DriverToolTest, RejectsABadCommandLine) {
  // Status 2 stands for an argument that cannot be parsed, status 1 for a well-formed command line
  // that could not be carried out.
  EXPECT_EQ(RunTool("frames 1\n", "--size big").status, 2);
  const Outcome unknown = RunTool("frames 1\n", "--scene Nowhere");
  EXPECT_EQ(unknown.status, 1);
  // The engine's own complaint comes through the log, printed with its level.
  EXPECT_NE(unknown.output.find("error: No scene is registered under the name 'Nowhere'\n"),
            std::string::npos)
      << unknown.output;
}
#endif

}  // namespace
