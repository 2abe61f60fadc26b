// JSON output: strings that stay valid JSON whatever bytes they hold, and stable numbers.
#include "platform/json_out.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tapgrid {
namespace {

// Raw literals show the output exactly as written, backslashes included. The nul case passes its
// length, 5, because a plain char pointer would end the string at the zero byte. 0x7f is escaped
// too, while multi-byte UTF-8 and angle brackets pass through unchanged.
TEST(JsonOutTest, EscapesWhatJsonRequiresAndKeepsUtf8) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {"", R"("")"},
      {"Label_Moves", R"("Label_Moves")"},
      {"say \"hi\"", R"("say \"hi\"")"},
      {"back\\slash", R"("back\\slash")"},
      {"a\nb\tc\rd\be\ff", R"("a\nb\tc\rd\be\ff")"},
      {std::string("nul\0x", 5), R"("nul\u0000x")"},
      {"\x01\x1f\x7f", R"("\u0001\u001f\u007f")"},
      {"3×3 ✓ 😀", "\"3×3 ✓ 😀\""},
      {"<color=red>X</color>", R"("<color=red>X</color>")"},
  };
  for (const auto& [text, json] : cases) EXPECT_EQ(jsonString(text), json) << json;
}

// Each byte that cannot be decoded gets its own U+FFFD, not one per broken sequence: the two bytes
// e2 9c give two replacements, and f4 90 80 80 gives four. Valid neighbours such as a and z
// survive.
TEST(JsonOutTest, ReplacesBytesThatAreNotUtf8) {
  const std::string replacement = "\xEF\xBF\xBD";
  const std::vector<std::pair<std::string, std::string>> cases{
      {"\xff", replacement},
      {"a\x80z", "a" + replacement + "z"},
      {"\xe2\x9c", replacement + replacement},                    // cut short
      {"\xc0\xaf", replacement + replacement},                    // overlong '/'
      {"\xed\xa0\x80", replacement + replacement + replacement},  // a lone surrogate
      {"\xf4\x90\x80\x80", replacement + replacement + replacement + replacement},  // > U+10FFFF
  };
  for (const auto& [bytes, expected] : cases) {
    EXPECT_EQ(jsonString(bytes), "\"" + expected + "\"");
  }
}

// Six significant digits are kept, so 160/9 prints as 17.7778 and 0.1f, really 0.10000000149 as a
// double, as 0.1. Tiny values and negative zero collapse to 0, and NaN and infinity, which JSON
// cannot express, become null.
TEST(JsonOutTest, PrintsNumbersCompactlyAndStably) {
  const std::vector<std::pair<double, std::string>> cases{
      {0.0, "0"},
      {-0.0, "0"},
      {1e-7, "0"},
      {-3e-7, "0"},
      {1.0, "1"},
      {-2.5, "-2.5"},
      {static_cast<double>(0.1f), "0.1"},
      {static_cast<double>(-3.2f), "-3.2"},
      {static_cast<double>(160.0f / 9.0f), "17.7778"},
      {100.0, "100"},
      {1234567.0, "1.23457e+06"},
      {std::numeric_limits<double>::quiet_NaN(), "null"},
      {std::numeric_limits<double>::infinity(), "null"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(jsonNumber(value), text) << value;
}

TEST(JsonOutTest, ObjectsKeepTheirKeysInOrder) {
  // integer keeps all ten digits of 2147483647, where jsonNumber's six would give 2.14748e+09. raw
  // puts its text in unquoted.
  const std::string json = JsonObject()
                               .text("name", "Cell_0_1")
                               .boolean("active", false)
                               .number("x", -0.0)
                               .integer("level", 2147483647)
                               .null("picture")
                               .raw("pos", "[1, 2, 3]")
                               .str();
  EXPECT_EQ(json, R"({"name": "Cell_0_1", "active": false, "x": 0, "level": 2147483647, )"
                  R"("picture": null, "pos": [1, 2, 3]})");
  EXPECT_EQ(JsonObject().str(), "{}");
}

}  // namespace
}  // namespace tapgrid
