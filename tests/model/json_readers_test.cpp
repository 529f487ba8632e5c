// The three value readers of the JSON form: what they make of every kind of JSON value.
#include "ModelTestUtil.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

struct StrCase {
  const char* Name;
  const char* json;
  const char* expected;
};

class JsonStrTest : public ::testing::TestWithParam<StrCase> {};

// "DEF" is a default that no case contains as its value, so a result of "DEF" can only mean that
// the default was used.
TEST_P(JsonStrTest, ReadsValueText) {
  const TJson obj = ParseJson(GetParam().json);
  // The expected bytes are UTF-8 and are decoded explicitly, which matters for the umlaut case.
  EXPECT_EQ(JsonStr(obj, "v", "DEF"), QString::fromUtf8(GetParam().expected)) << GetParam().json;
}

// Absent and null give the default, but an empty text is a value and stays empty. Numbers and
// truth values become their JSON spelling. Arrays and objects give an empty text, not the default,
// so callers cannot use the default to detect them.
INSTANTIATE_TEST_SUITE_P(
    Values, JsonStrTest,
    ::testing::Values(StrCase{"Absent", R"({})", "DEF"},
                      StrCase{"KeyInOtherCase", R"({"V": "x"})", "DEF"},  // keys are case-sensitive
                      StrCase{"Null", R"({"v": null})", "DEF"}, StrCase{"Empty", R"({"v": ""})", ""},
                      StrCase{"QuotesAndUmlaut", R"({"v": "Büro \"1\""})", "Büro \"1\""},
                      StrCase{"Integer", R"({"v": 42})", "42"}, StrCase{"NegativeInteger", R"({"v": -7})", "-7"},
                      StrCase{"Fraction", R"({"v": 2.5})", "2.5"}, StrCase{"True", R"({"v": true})", "true"},
                      StrCase{"False", R"({"v": false})", "false"}, StrCase{"Array", R"({"v": [1, 2]})", ""},
                      StrCase{"Object", R"({"v": {"a": 1}})", ""}),
    CaseName());

struct IntCase {
  const char* Name;
  const char* json;
  int expected;
};

class JsonIntTest : public ::testing::TestWithParam<IntCase> {};

// The default -99 lies outside the readable values of the table, so it cannot be confused with a
// number that was really read.
TEST_P(JsonIntTest, ReadsWholeNumbers) {
  const TJson obj = ParseJson(GetParam().json);
  EXPECT_EQ(JsonInt(obj, "v", -99), GetParam().expected) << GetParam().json;
}

// Text is accepted if it is a whole number; any other text gives the default, as do truth values
// and containers. True is not read as 1. The smallest value is written as -2147483647 - 1 because
// 2147483648 by itself does not fit an int before the minus applies.
INSTANTIATE_TEST_SUITE_P(
    Values, JsonIntTest,
    ::testing::Values(IntCase{"Absent", R"({})", -99}, IntCase{"Null", R"({"v": null})", -99},
                      IntCase{"Positive", R"({"v": 7})", 7}, IntCase{"Zero", R"({"v": 0})", 0},
                      IntCase{"Negative", R"({"v": -3})", -3}, IntCase{"Max", R"({"v": 2147483647})", 2147483647},
                      IntCase{"Min", R"({"v": -2147483648})", -2147483647 - 1}, IntCase{"Text", R"({"v": "2"})", 2},
                      IntCase{"NegativeText", R"({"v": "-12"})", -12}, IntCase{"Letters", R"({"v": "x"})", -99},
                      IntCase{"EmptyText", R"({"v": ""})", -99},
                      IntCase{"FractionText", R"({"v": "2.5"})", -99},  // text that is no integer
                      IntCase{"True", R"({"v": true})", -99}, IntCase{"Array", R"({"v": [3]})", -99},
                      IntCase{"Object", R"({"v": {}})", -99}),
    CaseName());

struct IntErrorCase {
  const char* Name;
  const char* json;
};

class JsonIntErrorTest : public ::testing::TestWithParam<IntErrorCase> {};

// Numbers with a fraction, an exponent or outside the 32-bit range fail the whole load.
TEST_P(JsonIntErrorTest, RaisesConversionError) {
  // Parsed outside the check, so that the exception can only come from JsonInt and not from the
  // parser.
  const TJson obj = ParseJson(GetParam().json);
  EXPECT_THROW(JsonInt(obj, "v", 0), ERackoraError) << GetParam().json;
}

// 2.0 and 1e3 are whole in value, but the notation makes them floating-point numbers, and those
// are refused. The limits are tested one step outside the range. Cut to 32 bits,
// 18446744073709551615 would turn into -1 and look valid, so the check has to come before the
// conversion.
INSTANTIATE_TEST_SUITE_P(Numbers, JsonIntErrorTest,
                         ::testing::Values(IntErrorCase{"Fraction", R"({"v": 2.5})"},
                                           IntErrorCase{"WholeWithPoint", R"({"v": 2.0})"},
                                           IntErrorCase{"Exponent", R"({"v": 1e3})"},
                                           IntErrorCase{"AboveMax", R"({"v": 2147483648})"},
                                           IntErrorCase{"BelowMin", R"({"v": -2147483649})"},
                                           IntErrorCase{"Unsigned64Max", R"({"v": 18446744073709551615})"},
                                           IntErrorCase{"HugeExponent", R"({"v": 1e30})"}),
                         CaseName());

TEST(JsonIntError, MessageIsNotEmpty) {
  try {
    JsonInt(ParseJson(R"({"v": 2.5})"), "v", 0);
    // Reached only if JsonInt returns normally; without it the test would pass when no exception
    // is raised.
    FAIL() << "no exception";
  } catch (const ERackoraError& e) {
    EXPECT_FALSE(e.Message().isEmpty());
  }
}

struct FloatCase {
  const char* Name;
  const char* json;
  double expected;
};

class JsonFloatTest : public ::testing::TestWithParam<FloatCase> {};

// No case raises an error here: what is not a number gives the default, whereas JsonInt throws for
// numbers it cannot hold.
TEST_P(JsonFloatTest, ReadsNumbersAndDotTexts) {
  const TJson obj = ParseJson(GetParam().json);
  EXPECT_DOUBLE_EQ(JsonFloat(obj, "v", -1.0), GetParam().expected) << GetParam().json;
}

// Whole numbers are accepted and widened, so 3 gives 3.0. The comma text is refused as a whole and
// not read up to the comma, which would give 0.
INSTANTIATE_TEST_SUITE_P(
    Values, JsonFloatTest,
    ::testing::Values(FloatCase{"Absent", R"({})", -1.0}, FloatCase{"Null", R"({"v": null})", -1.0},
                      FloatCase{"Quarter", R"({"v": 0.25})", 0.25}, FloatCase{"Integer", R"({"v": 3})", 3.0},
                      FloatCase{"NotExactInBinary", R"({"v": 1.7})", 1.7},
                      FloatCase{"TextWithPoint", R"({"v": "0.25"})", 0.25},
                      FloatCase{"TextWithComma", R"({"v": "0,25"})", -1.0},  // only "." separates decimals
                      FloatCase{"Letters", R"({"v": "abc"})", -1.0}, FloatCase{"True", R"({"v": true})", -1.0},
                      FloatCase{"Array", R"({"v": []})", -1.0}),
    CaseName());

// A German default locale must not turn "0.25" into a failure or accept "0,25".
TEST(JsonFloatLocale, DotSeparatorIndependentOfDefaultLocale) {
  // A default-constructed QLocale takes the current default, kept here so it can be put back.
  const QLocale previous;
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  const double dot = JsonFloat(ParseJson(R"({"v": "0.25"})"), "v", -1.0);
  const double comma = JsonFloat(ParseJson(R"({"v": "0,25"})"), "v", -1.0);
  // The default locale applies to the whole process. It is restored before the results are
  // checked, so that later tests do not run with German settings.
  QLocale::setDefault(previous);
  EXPECT_DOUBLE_EQ(dot, 0.25);
  EXPECT_DOUBLE_EQ(comma, -1.0);
}

// A null pointer covers both a missing key and a value of another type, so callers need one check
// for both. An empty array still gives a pointer: empty and absent stay distinguishable. Nothing
// is converted, and an object is not accepted as an array.
TEST(JsonContainers, CountOnlyWhenOfThatType) {
  const TJson obj = ParseJson(R"({"a": [], "o": {}, "s": "x", "n": null})");
  EXPECT_NE(JsonArray(obj, "a"), nullptr);
  EXPECT_EQ(JsonArray(obj, "o"), nullptr);
  EXPECT_EQ(JsonArray(obj, "s"), nullptr);
  EXPECT_EQ(JsonArray(obj, "missing"), nullptr);
  EXPECT_NE(JsonObject(obj, "o"), nullptr);
  EXPECT_EQ(JsonObject(obj, "a"), nullptr);
  EXPECT_EQ(JsonObject(obj, "n"), nullptr);
}

}  // namespace
