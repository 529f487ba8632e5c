// The three value readers of the JSON form: what they make of every kind of JSON value.
#include "ModelTestUtil.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

struct StrCase {
  const char* json;
  const char* expected;
};

class JsonStrTest : public ::testing::TestWithParam<StrCase> {};

TEST_P(JsonStrTest, ReadsValueText) {
  const TJson obj = ParseJson(GetParam().json);
  EXPECT_EQ(JsonStr(obj, "v", "DEF"), QString::fromUtf8(GetParam().expected)) << GetParam().json;
}

INSTANTIATE_TEST_SUITE_P(Values, JsonStrTest,
                         ::testing::Values(StrCase{R"({})", "DEF"},          // absent
                                           StrCase{R"({"V": "x"})", "DEF"},  // keys are case-sensitive
                                           StrCase{R"({"v": null})", "DEF"}, StrCase{R"({"v": ""})", ""},
                                           StrCase{R"({"v": "Büro \"1\""})", "Büro \"1\""},
                                           StrCase{R"({"v": 42})", "42"}, StrCase{R"({"v": -7})", "-7"},
                                           StrCase{R"({"v": 2.5})", "2.5"}, StrCase{R"({"v": true})", "true"},
                                           StrCase{R"({"v": false})", "false"}, StrCase{R"({"v": [1, 2]})", ""},
                                           StrCase{R"({"v": {"a": 1}})", ""}));

struct IntCase {
  const char* json;
  int expected;
};

class JsonIntTest : public ::testing::TestWithParam<IntCase> {};

TEST_P(JsonIntTest, ReadsWholeNumbers) {
  const TJson obj = ParseJson(GetParam().json);
  EXPECT_EQ(JsonInt(obj, "v", -99), GetParam().expected) << GetParam().json;
}

INSTANTIATE_TEST_SUITE_P(
    Values, JsonIntTest,
    ::testing::Values(IntCase{R"({})", -99}, IntCase{R"({"v": null})", -99}, IntCase{R"({"v": 7})", 7},
                      IntCase{R"({"v": 0})", 0}, IntCase{R"({"v": -3})", -3},
                      IntCase{R"({"v": 2147483647})", 2147483647}, IntCase{R"({"v": -2147483648})", -2147483647 - 1},
                      IntCase{R"({"v": "2"})", 2}, IntCase{R"({"v": "-12"})", -12}, IntCase{R"({"v": "x"})", -99},
                      IntCase{R"({"v": ""})", -99}, IntCase{R"({"v": "2.5"})", -99},  // text that is no integer
                      IntCase{R"({"v": true})", -99}, IntCase{R"({"v": [3]})", -99}, IntCase{R"({"v": {}})", -99}));

class JsonIntErrorTest : public ::testing::TestWithParam<const char*> {};

// Numbers with a fraction, an exponent or outside the 32-bit range fail the whole load.
TEST_P(JsonIntErrorTest, RaisesConversionError) {
  const TJson obj = ParseJson(GetParam());
  EXPECT_THROW(JsonInt(obj, "v", 0), ERackoraError) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Numbers, JsonIntErrorTest,
                         ::testing::Values(R"({"v": 2.5})", R"({"v": 2.0})", R"({"v": 1e3})", R"({"v": 2147483648})",
                                           R"({"v": -2147483649})", R"({"v": 18446744073709551615})",
                                           R"({"v": 1e30})"));

TEST(JsonIntError, MessageIsNotEmpty) {
  try {
    JsonInt(ParseJson(R"({"v": 2.5})"), "v", 0);
    FAIL() << "no exception";
  } catch (const ERackoraError& e) {
    EXPECT_FALSE(e.Message().isEmpty());
  }
}

struct FloatCase {
  const char* json;
  double expected;
};

class JsonFloatTest : public ::testing::TestWithParam<FloatCase> {};

TEST_P(JsonFloatTest, ReadsNumbersAndDotTexts) {
  const TJson obj = ParseJson(GetParam().json);
  EXPECT_DOUBLE_EQ(JsonFloat(obj, "v", -1.0), GetParam().expected) << GetParam().json;
}

INSTANTIATE_TEST_SUITE_P(Values, JsonFloatTest,
                         ::testing::Values(FloatCase{R"({})", -1.0}, FloatCase{R"({"v": null})", -1.0},
                                           FloatCase{R"({"v": 0.25})", 0.25}, FloatCase{R"({"v": 3})", 3.0},
                                           FloatCase{R"({"v": 1.7})", 1.7}, FloatCase{R"({"v": "0.25"})", 0.25},
                                           FloatCase{R"({"v": "0,25"})", -1.0},  // only "." separates decimals
                                           FloatCase{R"({"v": "abc"})", -1.0}, FloatCase{R"({"v": true})", -1.0},
                                           FloatCase{R"({"v": []})", -1.0}));

// A German default locale must not turn "0.25" into a failure or accept "0,25".
TEST(JsonFloatLocale, DotSeparatorIndependentOfDefaultLocale) {
  const QLocale previous;
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  const double dot = JsonFloat(ParseJson(R"({"v": "0.25"})"), "v", -1.0);
  const double comma = JsonFloat(ParseJson(R"({"v": "0,25"})"), "v", -1.0);
  QLocale::setDefault(previous);
  EXPECT_DOUBLE_EQ(dot, 0.25);
  EXPECT_DOUBLE_EQ(comma, -1.0);
}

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
