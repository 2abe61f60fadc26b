// The settings text on its own, strings only: exact round trips, the texts that load and
// the ones that must not (with the line and the reason), and keys that are never written.
#include "platform/settings_format.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace tapgrid {
namespace {

// A literal with NUL bytes in it, all of it.
template <std::size_t N>
std::string bytes(const char (&literal)[N]) {
  // N counts the NUL that ends the literal, so N - 1 drops that one and keeps those inside.
  // Building from the pointer alone would stop at the first NUL.
  return std::string(literal, N - 1);
}

bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Formats a map, parses the text and compares the whole map, so a lost key, a changed byte or a
// number turned into text fails alike.
TEST(SettingsFormatTest, AnyValueReadsBackExactly) {
  const SettingMap values{
      {"SudokuLevel", 3},
      {"N_Queen_Level", 0},
      {"Negative", -17},
      {"Lowest", INT_MIN},
      {"Highest", INT_MAX},
      {"MoreGamesSource", std::string("SudokuLanding")},
      {"Empty", std::string()},
      {"Quotes", std::string("say \"hi\" = \"x\"")},
      {"Backslash", std::string("C:\\games\\")},
      {"Lines", std::string("one\ntwo\r\nthree\n")},
      {"Tab", std::string("a\tb")},
      {"Unicode", std::string("Größe ✓ 🎲 数独")},
      {"Controls", bytes("nul\0byte\x01\x7f")},
      {"NotUtf8", std::string("\xff\xfe\xc0\xaf end")},
      {"Hash", std::string("# not a comment")},
      {"dotted.key-name_2", 1},
  };
  const FormattedSettings formatted = formatSettingsText(values);
  EXPECT_TRUE(formatted.skippedKeys.empty());
  const ParsedSettings parsed = parseSettingsText(formatted.text);
  // An assertion, not an expectation, because the next line dereferences the values; on a refusal
  // the parser's own message is printed.
  ASSERT_TRUE(parsed.values) << parsed.error;
  EXPECT_EQ(*parsed.values, values);

  // A small text a person can read and mend.
  const std::string& text = formatted.text;
  EXPECT_EQ(text.front(), '#');
  // The newlines on both sides show that the entry fills a whole line. The first one can be relied
  // on because the text opens with a '#' line, so no entry comes first.
  EXPECT_TRUE(contains(text, "\nSudokuLevel = 3\n"));
  EXPECT_TRUE(contains(text, "\nMoreGamesSource = \"SudokuLanding\"\n"));
  // Line breaks inside a value are written as escapes, which keeps each entry on one line of the
  // text.
  EXPECT_TRUE(contains(text, "\nLines = \"one\\ntwo\\r\\nthree\\n\"\n"));
  EXPECT_TRUE(contains(text, "\nUnicode = \"Größe ✓ 🎲 数独\"\n"));
  // The one-character string is needed here: a plain "\0" literal would convert to an empty
  // string, which is found in every text.
  EXPECT_FALSE(contains(text, std::string(1, '\0')));
  // A raw 0xff would make the text invalid UTF-8, which the parser refuses, so such bytes have to
  // be written as escapes.
  EXPECT_FALSE(contains(text, "\xff"));
}

TEST(SettingsFormatTest, KeysThatCouldBreakTheTextAreLeftOutAndNamed) {
  // Written as it stands, the key with a newline would leave a line holding just "two", and one
  // bad line makes the parser refuse the whole text. Leaving such keys out saves the good entry
  // beside them.
  const SettingMap values{
      {"SudokuLevel", 5}, {"bad key", 1}, {"two\nlines = 3", std::string("x")}, {"", 3}};
  const FormattedSettings formatted = formatSettingsText(values);
  // The skipped keys come back in sorted order, the empty one first, not in the order they are
  // listed above.
  EXPECT_EQ(formatted.skippedKeys, (std::vector<std::string>{"", "bad key", "two\nlines = 3"}));
  const ParsedSettings parsed = parseSettingsText(formatted.text);
  ASSERT_TRUE(parsed.values) << parsed.error;
  EXPECT_EQ(*parsed.values, (SettingMap{{"SudokuLevel", 5}}));
  for (const char* key : {"SudokuLevel", "a", "dotted.key-name_2"}) {
    EXPECT_TRUE(isStorableKey(key)) << key;
  }
  for (const char* key : {"", "bad key", "a=b", "\"q\"", "é", "#"}) {
    EXPECT_FALSE(isStorableKey(key)) << key;
  }
}

// The first field becomes the test's name through the lambda at the end of the table, so it must
// be unique and made of letters, digits or underscores.
struct GoodText {
  std::string what;
  std::string text;
  SettingMap values;
};
// GoogleTest finds this by argument-dependent lookup and prints the short name for a failing case
// in place of the raw parameter.
void PrintTo(const GoodText& c, std::ostream* out) {
  *out << c.what;
}

class GoodSettingsTextTest : public ::testing::TestWithParam<GoodText> {};

TEST_P(GoodSettingsTextTest, Parses) {
  const ParsedSettings parsed = parseSettingsText(GetParam().text);
  ASSERT_TRUE(parsed.values) << parsed.error;
  EXPECT_EQ(*parsed.values, GetParam().values);
  EXPECT_TRUE(parsed.error.empty());
}

// Leading zeros do not mean octal: 007 reads as 7, and -0 as 0. A carriage return is accepted just
// before a newline, and a byte order mark at the very start. The expected bytes of HexEscapes are
// split into two literals because "\xffA" would be read as one hex escape that swallows the A.
INSTANTIATE_TEST_SUITE_P(
    GoodTexts, GoodSettingsTextTest,
    ::testing::Values(
        GoodText{"Empty", "", {}},
        GoodText{"OnlyComments", "# tapgrid settings\n\n   # indented\n", {}},
        GoodText{"NoFinalNewline", "SudokuLevel = 3", {{"SudokuLevel", 3}}},
        GoodText{"SpacesAndTabs",
                 "  SudokuLevel\t=\t3  \n\tMoreGamesSource=\"x\"\t\n",
                 {{"SudokuLevel", 3}, {"MoreGamesSource", std::string("x")}}},
        GoodText{"WindowsLineEnds",
                 "SudokuLevel = 3\r\nMS_Level = 4\r\n",
                 {{"SudokuLevel", 3}, {"MS_Level", 4}}},
        GoodText{"ByteOrderMark", "\xEF\xBB\xBFSudokuLevel = 3\n", {{"SudokuLevel", 3}}},
        GoodText{"SignsAndZeros",
                 "A = -0\nB = 007\nC = -2147483648\n",
                 {{"A", 0}, {"B", 7}, {"C", INT_MIN}}},
        GoodText{"RawTabAndUnicodeInText", "T = \"a\tb ✓\"\n", {{"T", std::string("a\tb ✓")}}},
        GoodText{"HexEscapes",
                 "T = \"\\x00\\xFF\\x41\"\n",
                 {{"T", bytes("\0\xff"
                              "A")}}},
        GoodText{"HashInsideText", "T = \"#1\" \n", {{"T", std::string("#1")}}}),
    [](const ::testing::TestParamInfo<GoodText>& info) { return info.param.what; });

struct BadText {
  std::string what;
  std::string text;
  std::string error;
};
void PrintTo(const BadText& c, std::ostream* out) {
  *out << c.what;
}

class BadSettingsTextTest : public ::testing::TestWithParam<BadText> {};

TEST_P(BadSettingsTextTest, IsRefusedWithTheLineAndTheReason) {
  const ParsedSettings parsed = parseSettingsText(GetParam().text);
  EXPECT_FALSE(parsed.values);
  // The whole message is compared, so a change to the parser's wording or its line count has to be
  // made in this table too.
  EXPECT_EQ(parsed.error, GetParam().error);
}

// Builds a text in which every line is valid, one entry and then comments, so that size is the
// sole ground for refusing it.
std::string fiveMebibytes() {
  std::string text = "SudokuLevel = 1\n";
  // Each padding line is 2 + 78 + 1 = 81 bytes, so the loop overshoots 5 MiB (5242880 bytes) by at
  // most 80.
  const std::string padding = "# " + std::string(78, 'x') + "\n";
  while (text.size() < 5u << 20) text += padding;
  return text;
}

INSTANTIATE_TEST_SUITE_P(
    BadTexts, BadSettingsTextTest,
    ::testing::Values(
        BadText{"Garbage", "this is not a settings file\n", "line 1: expected key = value"},
        BadText{"BinaryWithNulBytes", bytes("\x7f\x45\x4c\x46\0\0\x01\x02\xff\0\n"),
                "line 1: control character"},
        BadText{"NulInsideText", bytes("MoreGamesSource = \"ab\0c\"\n"),
                "line 1: control character"},
        BadText{"TruncatedText", "SudokuLevel = 1\nMoreGamesSource = \"SudokuLan",
                "line 2: text without its closing quote"},
        BadText{"EscapeAtTheEnd", "MoreGamesSource = \"abc\\",
                "line 1: text without its closing quote"},
        BadText{"UnknownEscape", "MoreGamesSource = \"a\\qb\"\n", "line 1: unknown escape \\q"},
        BadText{"ShortHexEscape", "MoreGamesSource = \"\\x4\"\n",
                "line 1: \\x needs two hex digits"},
        BadText{"DuplicateKey", "SudokuLevel = 1\nSudokuLevel = 2\n",
                "line 2: duplicate key SudokuLevel"},
        BadText{"IntegerAboveRange", "SudokuLevel = 2147483648\n", "line 1: number out of range"},
        BadText{"IntegerBelowRange", "SudokuLevel = -2147483649\n", "line 1: number out of range"},
        BadText{"HugeInteger", "SudokuLevel = 99999999999999999999999999999999\n",
                "line 1: number out of range"},
        BadText{"Fraction", "SudokuLevel = 1.5\n", "line 1: unexpected text after the value"},
        BadText{"NumberWithLetters", "SudokuLevel = 12abc\n",
                "line 1: unexpected text after the value"},
        BadText{"SecondValue", "SudokuLevel = 1 2\n", "line 1: unexpected text after the value"},
        BadText{"TextAfterQuote", "MoreGamesSource = \"a\" b\n",
                "line 1: unexpected text after the value"},
        BadText{"BareWord", "MoreGamesSource = SudokuLanding\n",
                "line 1: value is neither a number nor a quoted text"},
        BadText{"MissingEquals", "SudokuLevel 3\n", "line 1: expected key = value"},
        BadText{"MissingValue", "SudokuLevel =\n", "line 1: missing value"},
        BadText{"MissingKey", "= 3\n", "line 1: expected key = value"},
        BadText{"KeyWithSpace", "Sudoku Level = 3\n", "line 1: expected key = value"},
        BadText{"RawNotUtf8", "MoreGamesSource = \"\xff\"\n", "line 1: text that is not UTF-8"},
        BadText{"OverlongUtf8", "MoreGamesSource = \"\xc0\xaf\"\n",
                "line 1: text that is not UTF-8"},
        BadText{"StrayCarriageReturn", "SudokuLevel = 1\r2\n", "line 1: control character"},
        BadText{"LaterLine", "# fine\n\nA = 1\nB = \"x\"\nC = oops\n",
                "line 5: value is neither a number nor a quoted text"},
        BadText{"FiveMebibytes", fiveMebibytes(), "larger than 1 MiB"}),
    [](const ::testing::TestParamInfo<BadText>& info) { return info.param.what; });

}  // namespace
}  // namespace tapgrid
