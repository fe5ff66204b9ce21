/*
 * Checks how values become text and how text is converted and compared. Numbers take the shortest
 * form that reads back to the same value, while vectors are written with two decimals. Conversion
 * between UTF-8 and UTF-16 is tested in both directions, with cut-off input turning into
 * replacement characters. The comparison without case works on one UTF-16 unit at a time and knows
 * no language rules.
 */
#include "platform/core/Text.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>

using engine::Text;

namespace {

struct FloatForm {
  float value;
  const char* text;
};

// GoogleTest finds this function by its name and argument types and uses it to print a case, here
// as the expected text.
void PrintTo(const FloatForm& c, std::ostream* out) {
  *out << c.text;
}

class TextFloatTest : public ::testing::TestWithParam<FloatForm> {};

TEST_P(TextFloatTest, ShortestDecimalThatReadsBack) {
  EXPECT_EQ(Text::Of(GetParam().value), GetParam().text);
}

// Negative zero loses its sign. The sum 0.1f + 0.2f rounds to the same float as 0.3f, so "0.3" is
// enough, while 1.4000002f is a different float from 1.4f and needs all its digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextFloatTest,
    ::testing::Values(FloatForm{1.0f, "1"}, FloatForm{0.6f, "0.6"}, FloatForm{0.0f, "0"},
                      FloatForm{-0.0f, "0"}, FloatForm{1.4000002f, "1.4000002"},
                      FloatForm{0.1f + 0.2f, "0.3"}, FloatForm{-3.25f, "-3.25"},
                      FloatForm{100.0f, "100"}, FloatForm{0.016666668f, "0.016666668"},
                      FloatForm{std::numeric_limits<float>::infinity(), "Infinity"},
                      FloatForm{std::numeric_limits<float>::quiet_NaN(), "NaN"}));

TEST(TextTest, BooleansAndWholeNumbers) {
  EXPECT_EQ(Text::Of(true), "True");
  EXPECT_EQ(Text::Of(false), "False");
  EXPECT_EQ(Text::Of(1), "1");
  EXPECT_EQ(Text::Of(-40), "-40");
  EXPECT_EQ(Text::Of(0), "0");
  EXPECT_EQ(Text::Of(1234567890123LL), "1234567890123");
  EXPECT_EQ(Text::Of(0.5), "0.5");
}

TEST(TextTest, Utf16RoundTripWithANonAsciiLetter) {
  const std::string word = "caf\xC3\xA9";  // café

  const std::u16string units = Text::ToUtf16(word);

  EXPECT_EQ(units, u"caf\u00E9");
  // Five bytes become four units, since the last letter takes two bytes in UTF-8 and one unit in
  // UTF-16.
  EXPECT_EQ(units.size(), 4u);
  EXPECT_EQ(Text::ToUtf8(units), word);
}

TEST(TextTest, Utf16RoundTripOfThreeAndFourByteCharacters) {
  const std::string text = "\xE2\x82\xAC \xF0\x9F\x98\x80";  // euro sign, space, a smiley

  const std::u16string units = Text::ToUtf16(text);

  ASSERT_EQ(units.size(), 4u);  // the smiley takes a surrogate pair
  EXPECT_EQ(units[0], u'\u20AC');
  EXPECT_EQ(units[2], 0xD83D);
  EXPECT_EQ(units[3], 0xDE00);
  EXPECT_EQ(Text::ToUtf8(units), text);
}

TEST(TextTest, TruncatedUtf8BecomesAReplacementCharacter) {
  // 0xC3 announces a second byte that never comes, which gives one replacement character. The
  // cut-off three-byte sequence below gives two, one for each byte present.
  EXPECT_EQ(Text::ToUtf16("a\xC3"), u"a\uFFFD");
  EXPECT_EQ(Text::ToUtf16("\xE2\x82"), u"\uFFFD\uFFFD");
}

TEST(TextTest, EqualsIgnoreCaseUpperCasesEachUnitWithoutCulture) {
  EXPECT_TRUE(Text::EqualsIgnoreCase(u"Word", u"wORD"));
  EXPECT_FALSE(Text::EqualsIgnoreCase(u"Word", u"Words"));
  // These two characters are 0x20 apart, just like an ASCII letter and its capital, but neither is
  // a letter. Merely flipping that bit would wrongly match them.
  EXPECT_FALSE(Text::EqualsIgnoreCase(u"@", u"`"));
  EXPECT_TRUE(Text::EqualsIgnoreCase(u"\u00E9t\u00E9", u"\u00C9T\u00C9"));
  // Both forms of the small sigma have the same capital, so they match it alike.
  EXPECT_TRUE(Text::EqualsIgnoreCase(u"\u03C3\u03C2", u"\u03A3\u03A3"));
  // No Turkish rule: dotless i upper-cases to I, and i never becomes a dotted capital.
  EXPECT_TRUE(Text::EqualsIgnoreCase(u"\u0131", u"I"));
  EXPECT_FALSE(Text::EqualsIgnoreCase(u"i", u"\u0130"));
  // Sharp s has no one-unit capital; surrogate halves have no case.
  EXPECT_FALSE(Text::EqualsIgnoreCase(u"\u00DF", u"SS"));
  EXPECT_TRUE(Text::EqualsIgnoreCase(u"\U0001F600", u"\U0001F600"));
  EXPECT_TRUE(Text::EqualsIgnoreCase(u"", u""));
}

TEST(TextTest, VectorsReadWithTwoDecimals) {
  EXPECT_EQ(Text::Of(engine::Vector3{1.5f, -2.0f, 0.0f}), "(1.50, -2.00, 0.00)");
  // -0.001 rounds to zero and is written without a minus sign. The float nearest to 12.345 lies
  // slightly above it, so it rounds up to 12.35.
  EXPECT_EQ(Text::Of(engine::Vector3{-0.001f, 0.006f, 12.345f}), "(0.00, 0.01, 12.35)");
}

}  // namespace
