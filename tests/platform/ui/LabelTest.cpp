/*
 * Measures labels through the size they would prefer, where axis 0 is the width and axis 1 the
 * height. The fixture makes one label reading "WORD" at font size 40, and tests change its text,
 * font, size or wrapping and measure again. Expectations are ratios to an earlier measurement
 * where possible, so they do not depend on the exact glyph widths of a font.
 */
#include "platform/ui/Label.h"

#include <gtest/gtest.h>

#include "platform/ui/ContentSizeFitter.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiKit.h"
#include "support/EngineFixture.h"

using engine::Label;
using engine::UiKit;

namespace {

class LabelTest : public EngineFixture {
 protected:
  LabelTest() {
    LoadTestScene([] {});
    label = &UiKit::MakeLabel("Label", {.size = {10, 10}}, {.text = "WORD"});
    label->fontSize = 40;
  }

  Label* label = nullptr;
};

TEST_F(LabelTest, PrefersTheSizeOfItsText) {
  const float width = label->PreferredSize(0);
  const float height = label->PreferredSize(1);
  EXPECT_GT(width, 40.0f);
  EXPECT_GT(height, 40.0f);
  EXPECT_LT(height, 60.0f);

  // Twice the letters take about twice the width, while a line break keeps the width of one word
  // and adds a second line of height.
  label->text = "WORDWORD";
  EXPECT_NEAR(label->PreferredSize(0), 2 * width, 4.0f);
  label->text = "WORD\nWORD";
  EXPECT_NEAR(label->PreferredSize(0), width, 0.5f);
  EXPECT_GT(label->PreferredSize(1), 1.8f * height);
}

TEST_F(LabelTest, ItsPreferredSizeFollowsTheFontSize) {
  const float width = label->PreferredSize(0);
  label->fontSize = 80;
  EXPECT_NEAR(label->PreferredSize(0), 2 * width, 0.1f * width);
}

// Without text not even the height of one line is kept.
TEST_F(LabelTest, AnEmptyLabelPrefersNoSize) {
  label->text.clear();
  EXPECT_EQ(label->PreferredSize(0), 0.0f);
  EXPECT_EQ(label->PreferredSize(1), 0.0f);
}

// A silent fallback to the default font would give the same width again, so the difference shows
// that the file was used.
TEST_F(LabelTest, AFontFileOfItsOwnDrawsTheText) {
  const float width = label->PreferredSize(0);
  label->font = WORDWHEEL_DISPLAY_FONT;
  EXPECT_NE(label->PreferredSize(0), width);
  EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
}

// The width has to match the default font exactly. The label is then measured again at another
// size, yet the failed file may be reported only once.
TEST_F(LabelTest, TheDefaultFontStandsInForAFontFileThatCannotBeOpened) {
  const float width = label->PreferredSize(0);
  label->font = "/nowhere/NoSuchFont.ttf";
  EXPECT_EQ(label->PreferredSize(0), width);
  label->fontSize = 80;
  EXPECT_GT(label->PreferredSize(0), width);
  EXPECT_EQ(log.Texts(engine::LogLevel::Error).size(), 1u);
}

// Only the horizontal fit is set, so the height stays at the 10 the label was made with.
TEST_F(LabelTest, AFitterSizesTheLabelToItsText) {
  auto& fitter = label->gameObject().AddComponent<engine::ContentSizeFitter>();
  fitter.horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(label->rectTransform());
  EXPECT_FLOAT_EQ(label->rectTransform().rect().width, label->PreferredSize(0));
  EXPECT_FLOAT_EQ(label->rectTransform().rect().height, 10.0f);
}

}  // namespace

// Three words and two spaces are wider than 2.5 words, while two words and one space fit, so
// wrapping gives two lines. At half a word's width each word takes a line of its own, which makes
// three, and the preferred width stays that of one unbroken word.
TEST_F(LabelTest, AWrappedLabelBreaksAtTheSpacesThatKeepItsLinesInsideItsWidth) {
  const float word = label->PreferredSize(0);
  const float line = label->PreferredSize(1);
  label->text = "WORD WORD WORD";
  label->rectTransform().SetSizeDelta({2.5f * word, 10.0f});
  EXPECT_GT(label->PreferredSize(0), 2.5f * word) << "one line while it does not wrap";

  label->wordWrap = true;
  EXPECT_LT(label->PreferredSize(0), 2.5f * word);
  EXPECT_NEAR(label->PreferredSize(1), 2.0f * line, 0.25f * line);

  label->rectTransform().SetSizeDelta({0.5f * word, 10.0f});
  EXPECT_NEAR(label->PreferredSize(0), word, 0.5f) << "a word wider than the label stays whole";
  EXPECT_NEAR(label->PreferredSize(1), 3.0f * line, 0.25f * line);
}
