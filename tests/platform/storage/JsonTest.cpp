/*
 * Checks writing records to JSON text and reading them back. A record lists its fields once in a
 * Describe template, which serves both directions: Json passes in a visitor, and the record calls
 * it with each name and field. Writing gives compact text in that order, while reading matches by
 * name and leaves fields that are missing or of the wrong type at their former values. Failures
 * come back in a JsonResult with a message that names the place, and not as exceptions.
 */
#include "platform/storage/Json.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using engine::Json;
using engine::JsonResult;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// The defaults differ from zero and empty, so a test can tell a field that kept its default from
// one that was reset.
struct Inner {
  int n = 7;
  std::string s = "x";

  template <class A>
  void Describe(A& a) {
    a("n", n);
    a("s", s);
  }
};

// Has a field of each kind the tests cover: flags, integers of two widths, both floating types,
// text, a nested record, and lists of numbers, texts and records.
struct Record {
  bool a = true;
  int b = 3;
  std::string c = "hi";
  std::vector<int> list{1, 2};
  Inner inner;
  float f = 0.6f;
  std::vector<std::string> words{"ab", "cd"};
  std::vector<Inner> items;
  long long big = 0;
  double d = 0.25;

  // The order of the calls is the order of the keys in the written text, which the tests compare
  // literally. Fields are passed by reference so that reading can assign them.
  template <class A>
  void Describe(A& a) {
    // The visitor parameter hides the member of the same name, so this one field needs the
    // explicit this.
    a("a", this->a);
    a("b", b);
    a("c", c);
    a("list", list);
    a("inner", inner);
    a("f", f);
    a("words", words);
    a("items", items);
    a("big", big);
    a("d", d);
  }
};

struct OneFloat {
  float value = 0;
  template <class A>
  void Describe(A& a) {
    a("v", value);
  }
};

TEST(JsonWriteTest, FieldsInDeclarationOrderCompact) {
  Record record;
  record.items = {{1, "p"}, {2, "q"}};
  // 2 to the 40th is 1099511627776, too large for 32 bits, so a narrowing on the way would show.
  record.big = 1LL << 40;

  EXPECT_EQ(Json::Write(record),
            R"({"a":true,"b":3,"c":"hi","list":[1,2],"inner":{"n":7,"s":"x"},"f":0.6,)"
            R"("words":["ab","cd"],"items":[{"n":1,"s":"p"},{"n":2,"s":"q"}],)"
            R"("big":1099511627776,"d":0.25})");
}

TEST(JsonWriteTest, EmptyListsAndTextsThatNeedEscaping) {
  Record record;
  record.list.clear();
  record.words.clear();
  // The bytes C3 A9 are é in UTF-8 and are written as they are; the quotes, the newline and the
  // backslash are escaped.
  record.c = "say \"\xC3\xA9\"\n\\";

  const std::string text = Json::Write(record);

  EXPECT_THAT(text, HasSubstr(R"("c":"say \"é\"\n\\")"));
  EXPECT_THAT(text, HasSubstr(R"("list":[])"));
  EXPECT_THAT(text, HasSubstr(R"("words":[])"));
  EXPECT_THAT(text, HasSubstr(R"("items":[])"));
}

TEST(JsonWriteTest, BrokenUtf8IsReplacedNotThrown) {
  Record record;
  // The byte FF never occurs in valid UTF-8. It is written as U+FFFD, the replacement character,
  // whose UTF-8 bytes are EF BF BD.
  record.c = "bad \xFF end";

  std::string text;
  EXPECT_NO_THROW(text = Json::Write(record));

  Record back;
  EXPECT_TRUE(Json::Read(text, back));
  EXPECT_EQ(back.c, "bad \xEF\xBF\xBD end");
}

struct FloatCase {
  float value;
  const char* text;
};

// GoogleTest calls this to show the parameter in its messages.
void PrintTo(const FloatCase& c, std::ostream* out) {
  *out << c.text;
}

class JsonFloatTest : public ::testing::TestWithParam<FloatCase> {};

TEST_P(JsonFloatTest, WrittenShortestAndReadBackExactly) {
  OneFloat record{GetParam().value};

  const std::string text = Json::Write(record);

  EXPECT_EQ(text, std::string(R"({"v":)") + GetParam().text + "}");
  OneFloat back;
  ASSERT_TRUE(Json::Read(text, back));
  // Compared exactly and not within a tolerance: the shortest text must still have enough digits
  // to give back the same float.
  EXPECT_EQ(back.value, GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Cases, JsonFloatTest,
                         ::testing::Values(FloatCase{0.6f, "0.6"}, FloatCase{0.1f, "0.1"},
                                           FloatCase{1.4000002f, "1.4000002"},
                                           FloatCase{-2.5f, "-2.5"},
                                           FloatCase{0.3333333f, "0.3333333"},
                                           FloatCase{1e-7f, "1e-07"}));

TEST(JsonReadTest, RoundTripGivesTheSameRecord) {
  Record record;
  record.a = false;
  record.b = -12;
  record.c = "\xC3\xA9t\xC3\xA9";
  record.list = {5, 6, 7};
  record.inner = {9, "nine"};
  record.f = 1.4000002f;
  record.words = {"x"};
  record.items = {{3, "c"}};
  record.big = -(1LL << 50);
  // Far beyond the range of a float, so the value survives only if it stays a double all the way.
  record.d = 1e100;

  Record back;
  back.list.clear();
  ASSERT_TRUE(Json::Read(Json::Write(record), back));

  // Record has no equality operator, so the two are compared through their written text.
  EXPECT_EQ(Json::Write(back), Json::Write(record));
  EXPECT_EQ(back.items.size(), 1u);
  EXPECT_EQ(back.items[0].s, "c");
}

TEST(JsonReadTest, ReadsByNameAndKeepsDefaultsOfMissingFields) {
  Record record;

  // The keys come in another order than in Describe, and the unknown one holds nested values that
  // must be skipped whole.
  JsonResult result =
      Json::Read(R"({"inner":{"s":"deep"},"b":40,"unknown":[1,{"x":2}],"c":"yo"})", record);

  ASSERT_TRUE(result) << result.error;
  EXPECT_EQ(record.b, 40);
  EXPECT_EQ(record.c, "yo");
  EXPECT_EQ(record.inner.s, "deep");
  EXPECT_EQ(record.inner.n, 7);
  EXPECT_TRUE(record.a);
  EXPECT_THAT(record.list, ElementsAre(1, 2));
  EXPECT_FLOAT_EQ(record.f, 0.6f);
}

TEST(JsonReadTest, NestingUpToTheLimitIsRead) {
  Record record;
  // The record is the first level; the unknown member holds the other 63.
  const std::string deep = R"({"b":5,"x":)" + std::string(63, '[') + std::string(63, ']') + "}";

  JsonResult result = Json::Read(deep, record);

  ASSERT_TRUE(result) << result.error;
  EXPECT_EQ(record.b, 5);
}

TEST(JsonReadTest, MillionsOfBracketsAreRefusedAtTheLimit) {
  Record record;

  // The brackets are never closed, yet the error must be about depth: reading stops at the limit
  // and does not go on to the end of the text. Recursion without a limit could exhaust the stack
  // here.
  JsonResult result = Json::Read(std::string(4'000'000, '['), record);

  EXPECT_THAT(result.error, HasSubstr("nested deeper than 64 levels"));
}

TEST(JsonReadTest, OfKeysGivenTwiceTheLastCounts) {
  Record record;

  ASSERT_TRUE(Json::Read(R"({"b":1,"c":"x","b":2})", record));

  EXPECT_EQ(record.b, 2);
}

TEST(JsonReadTest, WholeNumberReadsIntoAFloat) {
  OneFloat record;

  // The reverse is refused: a fraction for an integer field is one of the bad cases below.
  ASSERT_TRUE(Json::Read(R"({"v":2})", record));

  EXPECT_EQ(record.value, 2.0f);
}

TEST(JsonReadTest, WrongTypeKeepsTheFieldAndReadingGoesOn) {
  Record record;

  JsonResult result = Json::Read(R"({"a":false,"b":"x","c":"yo","list":[1,"x"]})", record);

  EXPECT_FALSE(result);
  EXPECT_THAT(result.error, HasSubstr("\"b\""));
  EXPECT_FALSE(record.a);
  EXPECT_EQ(record.b, 3);
  EXPECT_EQ(record.c, "yo");
  // The list keeps its old content as a whole. The valid 1 before the wrong element must not leave
  // it half replaced as a list of one.
  EXPECT_THAT(record.list, ElementsAre(1, 2));
}

// A text that is not a record of the right shape, and a piece of the error it must give.
struct BadCase {
  std::string name;
  std::string text;
  std::string place;
};

void PrintTo(const BadCase& c, std::ostream* out) {
  *out << c.name;
}

class JsonBadInputTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(JsonBadInputTest, GivesAnErrorWithThePlace) {
  Record record;

  JsonResult result;
  // Bad text must be reported through the result, so an exception fails the test even if its
  // message is right.
  ASSERT_NO_THROW(result = Json::Read(GetParam().text, record));

  EXPECT_FALSE(result);
  EXPECT_FALSE(result.ok);
  EXPECT_THAT(result.error, HasSubstr(GetParam().place));
}

// Bytes count from 1, and text that ends too soon is reported just past its end: a lone brace
// fails at byte 2. In TrailingText the object takes bytes 1 to 10 and a space the 11th, so the x
// is byte 12. The two large numbers fail differently: 1e400 does not fit a double and is refused
// as JSON, while 1e39 does but exceeds a float's maximum of about 3.4e38, so the error names the
// field.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonBadInputTest,
    ::testing::Values(
        BadCase{"Empty", "", "not JSON at byte 1"},
        BadCase{"OnlyABrace", "{", "not JSON at byte 2"},
        BadCase{"Truncated", R"({"a":tr)", "not JSON at byte"},
        BadCase{"TruncatedString", R"({"c":"abc)", "not JSON at byte"},
        BadCase{"TrailingText", R"({"a":true} x)", "not JSON at byte 12"},
        BadCase{"Array", "[]", "expected a JSON object, found an array"},
        BadCase{"Null", "null", "expected a JSON object, found null"},
        BadCase{"Number", "42", "expected a JSON object, found an integer"},
        BadCase{"StringForInt", R"({"b":"x"})", R"(at "b": expected)"},
        BadCase{"FloatForInt", R"({"b":1.5})", R"(at "b": expected)"},
        BadCase{"IntForBool", R"({"a":1})", R"(at "a": expected a boolean, found an integer)"},
        BadCase{"NullForString", R"({"c":null})", R"(at "c": expected a string, found null)"},
        BadCase{"StringInIntList", R"({"list":[1,"x"]})", R"(at "list[1]": expected)"},
        BadCase{"NumberForList", R"({"list":5})", R"(at "list": expected an array)"},
        BadCase{"NumberForRecord", R"({"inner":5})", R"(at "inner": expected an object)"},
        BadCase{"NestedWrongType", R"({"inner":{"n":"7"}})", R"(at "inner.n": expected)"},
        BadCase{"ListElementNotARecord", R"({"items":[{"n":1},3]})",
                R"(at "items[1]": expected an object, found an integer)"},
        BadCase{"WrongTypeInListElement", R"({"items":[{"n":1},{"s":2}]})",
                R"(at "items[1].s": expected a string, found an integer)"},
        BadCase{"NumberTooLarge", R"({"f":1e400})", "not JSON"},
        BadCase{"NumberTooLargeForAFloat", R"({"f":1e39})", R"(at "f": expected)"},
        BadCase{"StringForFloat", R"({"f":"0.5"})", R"(at "f": expected)"},
        BadCase{"BrokenUtf8", "{\"c\":\"\xFF\"}", "not JSON"},
        BadCase{"NestedPastTheLimit", std::string(65, '[') + std::string(65, ']'),
                "nested deeper than 64 levels"},
        BadCase{"DeepInsideARecord",
                R"({"inner":)" + std::string(70, '[') + "0" + std::string(70, ']') + "}",
                "nested deeper than 64 levels"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
