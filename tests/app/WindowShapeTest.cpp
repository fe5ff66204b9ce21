/*
 * Checks that the settings panel stays on screen, and its dialog clear of the button that toggles
 * it, in portrait and landscape windows. One test opens a fresh window for each shape, while the
 * other keeps one window and resizes it with the panel open. Both drive the scene by text steps
 * and compare boxes in screen coordinates.
 */
#include <gtest/gtest.h>

#include <string>

#include "Scenes.h"
#include "platform/core/GameObject.h"
#include "platform/core/Vector3.h"
#include "platform/driver/HeadlessDriver.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "support/EventBusFixture.h"

namespace {

struct Shape {
  const char* name;
  const char* size;
};

// A phone, a tablet and a landscape window.
const Shape kShapes[] = {
    {"Phone", "540x960"},
    {"Tablet", "768x1024"},
    {"Landscape", "1280x720"},
};

// The main scene in windows of other shapes than a phone's, with the settings panel open.
class WindowShapeTest : public EventBusFixture {
 protected:
  // A failed ASSERT here ends only this helper, not the test that called it. Scenes are registered
  // before the load, which asks for one by name.
  void Open(const std::string& size) {
    const auto parsed = engine::HeadlessDriver::ParseSize(size);
    ASSERT_TRUE(parsed);
    ASSERT_TRUE(driver.Open(parsed->first, parsed->second)) << driver.error();
    RegisterScenes(engine());
    ASSERT_TRUE(driver.LoadScene("Main")) << driver.error();
  }

  void Run(const std::string& step) { ASSERT_TRUE(driver.RunStep(step)) << driver.error(); }

  // Whether the screen boxes of two named rectangles overlap.
  bool Overlap(const std::string& a, const std::string& b) {
    const engine::Rect first = ScreenBox(a);
    const engine::Rect second = ScreenBox(b);
    // Strict comparisons let boxes that merely touch pass as apart: x 0 with width 10 beside x 10
    // gives 10 < 10, which is false.
    return first.x < second.x + second.width && second.x < first.x + first.width &&
           first.y < second.y + second.height && second.y < first.y + first.height;
  }

  engine::Rect ScreenBox(const std::string& name) {
    engine::GameObject* object = scene().FindObject(name);
    EXPECT_NE(object, nullptr) << name;
    if (object == nullptr) {
      return {};
    }
    const auto& rect = dynamic_cast<const engine::RectTransform&>(object->transform());
    const auto* canvas = object->GetComponentInParent<engine::Canvas>();
    engine::Vector3 corners[4];
    rect.GetWorldCorners(corners);
    // Corners 0 and 2 lie diagonally opposite, so these two points are enough to span the box.
    const engine::Vector2 low = canvas->WorldToScreenPoint(corners[0]);
    const engine::Vector2 high = canvas->WorldToScreenPoint(corners[2]);
    return {low.x, low.y, high.x - low.x, high.y - low.y};
  }

  engine::HeadlessDriver driver{engine()};
};

class WindowShape : public WindowShapeTest, public ::testing::WithParamInterface<Shape> {};

TEST_P(WindowShape, TheSettingsPanelLiesWhollyInsideTheWindow) {
  Open(GetParam().size);
  // Outlasts the 2 s loading screen, which would otherwise take the click.
  Run("seconds 2.1");
  Run("click SettingButton");
  Run("expect-active SettingPanel");
  Run("expect-on-screen SettingPanel");
  Run("expect-on-screen SettingButton");
  // As on a phone, the dialog leaves the button that closes it free.
  EXPECT_FALSE(Overlap("Dialog", "SettingButton"));
  Run("click CloseButton");
  Run("expect-inactive SettingPanel");
}

// The shape's name becomes the test's suffix, so it must be unique and hold only letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Shapes, WindowShape, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowShapeTest, ThePanelFollowsTheWindowThroughResizes) {
  Open("540x960");
  Run("seconds 2.1");
  Run("click SettingButton");
  // The first shape equals the opening size, so the real resizes start with the second.
  for (const Shape& shape : kShapes) {
    Run(std::string("size ") + shape.size);
    Run("expect-on-screen SettingPanel");
    EXPECT_FALSE(Overlap("Dialog", "SettingButton")) << shape.name;
  }
  Run("click SettingButton");
  Run("expect-inactive SettingPanel");
}

}  // namespace
