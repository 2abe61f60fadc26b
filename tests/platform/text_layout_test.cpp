// Line breaking: explicit newlines, word wrapping to a width, colours kept across breaks;
// wrapped text shrinking to fit the height of its box, within bounds.
#include "platform/text_layout.h"

#include <gtest/gtest.h>

#include "fixed_text_metrics.h"

namespace tapgrid {
namespace {

constexpr Rgb kRed{200, 0, 0};
constexpr Rgb kBlue{0, 0, 200};

// Ten pixels a byte: widths are easy to reason about.
int measure(const std::string& text) {
  return static_cast<int>(text.size()) * 10;
}

std::vector<std::string> texts(const std::vector<LaidLine>& lines) {
  std::vector<std::string> result;
  for (const auto& line : lines) {
    std::string text;
    for (const auto& piece : line.pieces) text += piece.text;
    result.push_back(text);
  }
  return result;
}

using Lines = std::vector<std::string>;

TEST(TextLayoutTest, BreaksAtNewlinesAndWrapsWordsToTheWidth) {
  struct Case {
    std::string text;
    int width;
    Lines lines;
  };
  const std::vector<Case> cases{
      {"Level : 3", 90, {"Level : 3"}},
      {"Level : 3", 1000, {"Level : 3"}},
      {"ab\ncd", 1000, {"ab", "cd"}},
      {"a\n\nb", 1000, {"a", "", "b"}},
      {"aaa bbb ccc", 70, {"aaa bbb", "ccc"}},
      {"aaa bbb ccc", 69, {"aaa", "bbb", "ccc"}},
      {"a verylongword b", 50, {"a", "verylongword", "b"}},
      {"one  two   three", 100, {"one two", "three"}},
      {"fits  as  is", 1000, {"fits  as  is"}},
      {"wrap me\nthen this line", 80, {"wrap me", "then", "this", "line"}},
      {"", 100, {""}},
  };
  for (const auto& testCase : cases) {
    SCOPED_TRACE(testCase.text);
    const auto lines = layoutText({{testCase.text, kRed}}, testCase.width, measure);
    EXPECT_EQ(texts(lines), testCase.lines);
    for (const auto& line : lines) {
      int width = 0;
      for (const auto& piece : line.pieces) width += measure(piece.text);
      EXPECT_EQ(line.width, width);
    }
  }
}

TEST(TextLayoutTest, KeepsEveryRunsColourAcrossBreaks) {
  const std::vector<TextRun> runs{{"red1 red2 ", kRed}, {"blue1", kBlue}, {"red3", kRed}};
  const auto lines = layoutText(runs, 100, measure);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].pieces, (std::vector<TextRun>{{"red1 red2", kRed}}));
  // A word made of two colours stays one word.
  EXPECT_EQ(lines[1].pieces, (std::vector<TextRun>{{"blue1", kBlue}, {"red3", kRed}}));
  EXPECT_EQ(lines[1].width, 90);
}

TEST(TextLayoutTest, MergesNeighboursOfOneColour) {
  const auto lines = layoutText({{"X", kRed}, {"O", kRed}, {"\nX", kBlue}}, 1000, measure);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].pieces, (std::vector<TextRun>{{"XO", kRed}}));
  EXPECT_EQ(lines[1].pieces, (std::vector<TextRun>{{"X", kBlue}}));
}

struct FitCase {
  std::string what;
  std::string text;
  float width;
  float height;
  int requested;
  int pixelSize;
  Lines lines;
};
void PrintTo(const FitCase& c, std::ostream* out) {
  *out << c.what;
}

class TextFitTest : public ::testing::TestWithParam<FitCase> {};

// At size s a byte is s/2 wide and lines are s*5/4 apart (integer division).
TEST_P(TextFitTest, ShrinksWrappedTextThatSpillsOutOfItsBox) {
  const FitCase& c = GetParam();
  testing::FixedTextMetrics metrics;
  const FittedText fitted =
      fitText({{c.text, kRed}}, c.width, c.height, c.requested, false, metrics);
  EXPECT_EQ(fitted.pixelSize, c.pixelSize);
  EXPECT_EQ(texts(fitted.lines), c.lines);
  for (const auto& line : fitted.lines) {
    int width = 0;
    for (const auto& piece : line.pieces)
      width += metrics.width(piece.text, fitted.pixelSize, false);
    EXPECT_EQ(line.width, width) << "measured at the fitted size";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextFitTest,
    ::testing::Values(
        FitCase{"OneLineKeepsItsSize", "Level : 3", 200, 10, 20, 20, {"Level : 3"}},
        FitCase{"WrappedButTallEnough", "aaa bbb ccc", 70, 60, 20, 20, {"aaa bbb", "ccc"}},
        // 20 → 2 lines of 25 > 40 … 16 → 2 lines of 20 = 40: fits.
        FitCase{"StepsDownUntilTheLinesFit", "aaa bbb ccc", 70, 40, 20, 16, {"aaa bbb", "ccc"}},
        // At 13 a byte is 6 wide and all 66 pixels fit the 70 of the box.
        FitCase{"StepsDownUntilOneLineIsEnough", "aaa bbb ccc", 70, 10, 20, 13, {"aaa bbb ccc"}},
        FitCase{"NeverBelowSixtyPercent",
                "aa bb cc dd ee ff",
                30,
                30,
                20,
                12,
                {"aa bb", "cc dd", "ee ff"}},
        FitCase{"OwnNewlinesNeverShrink", "a\nb\nc", 100, 20, 20, 20, {"a", "b", "c"}},
        FitCase{"NewlinesAndWrapsShrinkForTheWraps",
                "aaaa bbbb\nc",
                50,
                66,
                20,
                18,
                {"aaaa", "bbbb", "c"}},
        FitCase{"TinyTextStopsAtTwoPixels", "aa bb cc", 1, 1, 3, 2, {"aa", "bb", "cc"}},
        // A caption in a narrow button: at 15 its 8 bytes are 56 of the 60 pixels.
        FitCase{"AWordTooWideShrinksUntilItFitsAcross", "Previous", 60, 100, 20, 15, {"Previous"}},
        FitCase{"AWordStillTooWideStopsAtSixtyPercent", "Previous", 30, 100, 20, 12, {"Previous"}}),
    [](const ::testing::TestParamInfo<FitCase>& info) { return info.param.what; });

}  // namespace
}  // namespace tapgrid
