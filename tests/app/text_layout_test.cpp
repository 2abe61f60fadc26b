// Line breaking: explicit newlines, word wrapping to a width, colours kept across breaks.
#include "app/text_layout.h"

#include <gtest/gtest.h>

namespace tapgrid {
namespace {

constexpr Rgb kRed{200, 0, 0};
constexpr Rgb kBlue{0, 0, 200};

// Ten pixels a byte: widths are easy to reason about.
int measure(const std::string& text) {
  // Spaces count like letters, so "aaa bbb" measures 70.
  return static_cast<int>(text.size()) * 10;
}

// Joins the pieces of each line and drops their colours, so a case can be compared as plain
// strings; a line without pieces becomes "".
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
  // A line may fill the width exactly: "aaa bbb" fits in 70 but breaks at 69. A word wider than
  // the limit stays whole on its own line, as the 120 of "verylongword" does at 50. Runs of spaces
  // shrink to one when a line has to wrap, but "fits  as  is" keeps them. Empty text still gives
  // one line.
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
    // The stored width must be that of the pieces kept, so a space dropped at a break may not be
    // counted.
    for (const auto& line : lines) {
      int width = 0;
      for (const auto& piece : line.pieces) width += measure(piece.text);
      EXPECT_EQ(line.width, width);
    }
  }
}

// "red1 red2" takes 90 of the 100. No space parts "blue1" from "red3", so they wrap together as
// one word of 90, and the space before the break disappears.
TEST(TextLayoutTest, KeepsEveryRunsColourAcrossBreaks) {
  const std::vector<TextRun> runs{{"red1 red2 ", kRed}, {"blue1", kBlue}, {"red3", kRed}};
  const auto lines = layoutText(runs, 100, measure);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].pieces, (std::vector<TextRun>{{"red1 red2", kRed}}));
  // A word made of two colours stays one word.
  EXPECT_EQ(lines[1].pieces, (std::vector<TextRun>{{"blue1", kBlue}, {"red3", kRed}}));
  EXPECT_EQ(lines[1].width, 90);
}

// The newline opens the blue run, yet it leaves no empty blue piece at the end of the first line.
TEST(TextLayoutTest, MergesNeighboursOfOneColour) {
  const auto lines = layoutText({{"X", kRed}, {"O", kRed}, {"\nX", kBlue}}, 1000, measure);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].pieces, (std::vector<TextRun>{{"XO", kRed}}));
  EXPECT_EQ(lines[1].pieces, (std::vector<TextRun>{{"X", kBlue}}));
}

}  // namespace
}  // namespace tapgrid
