// Inline colour mark-up: runs and colours, mark-up that does not balance, and the writer.
#include "platform/color_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tapgrid {

// Readable failures: found by argument-dependent look-up from gtest.
void PrintTo(const TextRun& run, std::ostream* out) {
  *out << "\"" << run.text << "\"(" << int(run.color.r) << "," << int(run.color.g) << ","
       << int(run.color.b) << ")";
}

namespace {

// The colour handed to the parser as the surrounding one; text outside a matched colour pair must
// come back in it.
const Rgb kBase{1, 2, 3};
// Looked up by name instead of written out as numbers, so the cases hold for whatever shades the
// names stand for.
const Rgb kRed = *namedColor("red");
const Rgb kBlue = *namedColor("blue");

// One input and the complete list of runs expected from it. The first field also becomes the last
// part of the test's name, so it must be unique in the suite and made of letters, digits or
// underscores.
struct MarkupCase {
  std::string what;
  std::string text;
  std::vector<TextRun> runs;
};
void PrintTo(const MarkupCase& c, std::ostream* out) {
  *out << c.what;
}

class ColorTagTest : public ::testing::TestWithParam<MarkupCase> {};

// Whole vectors are compared, so the number of runs counts as well as their text and colour.
// Neighbouring runs of one colour must be merged and empty ones dropped: x, an empty red pair and
// y give the single run xy.
TEST_P(ColorTagTest, SplitsIntoColouredRuns) {
  EXPECT_EQ(parseColorTags(GetParam().text, kBase), GetParam().runs);
}

INSTANTIATE_TEST_SUITE_P(
    Markup, ColorTagTest,
    ::testing::Values(
        MarkupCase{"Plain", "Level : 3", {{"Level : 3", kBase}}}, MarkupCase{"Empty", "", {}},
        MarkupCase{"OneTag", "<color=red>X</color>", {{"X", kRed}}},
        MarkupCase{"TagInsideText",
                   "Turn <color=blue>O</color> now",
                   {{"Turn ", kBase}, {"O", kBlue}, {" now", kBase}}},
        MarkupCase{"Nested",
                   "a<color=red>b<color=blue>c</color>d</color>e",
                   {{"a", kBase}, {"b", kRed}, {"c", kBlue}, {"d", kRed}, {"e", kBase}}},
        MarkupCase{"UnknownNameKeepsTheColourAround",
                   "<color=red>a<color=chartreuse>b</color></color>",
                   {{"ab", kRed}}},
        MarkupCase{"NamesAreCaseSensitive", "<color=RED>x</color>", {{"x", kBase}}},
        MarkupCase{"UnclosedOpenTag", "<color=red>x", {{"<color=red>x", kBase}}},
        MarkupCase{"OpenTagWithoutBracket", "a<color=red", {{"a<color=red", kBase}}},
        MarkupCase{"StrayCloseTag", "x</color>y", {{"x</color>y", kBase}}},
        MarkupCase{"CloseBeforeOpen", "</color><color=red>x", {{"</color><color=red>x", kBase}}},
        MarkupCase{"StrayLessThan", "1 < 2 <b>", {{"1 < 2 <b>", kBase}}},
        MarkupCase{"LessThanInsideTag", "<color=red>a<b</color>", {{"a<b", kRed}}},
        MarkupCase{"EmptyTagPair", "x<color=red></color>y", {{"xy", kBase}}}),
    [](const ::testing::TestParamInfo<MarkupCase>& info) { return info.param.what; });

TEST(ColorTaggedTest, WritesWhatTheParserReadsBack) {
  EXPECT_EQ(colorTagged("O", "blue"), "<color=blue>O</color>");
  // The untagged word between the two tagged ones shows that the colour goes back to kBase after
  // the first closing tag.
  EXPECT_EQ(
      parseColorTags(colorTagged("X's Turn", "red") + " then " + colorTagged("O", "blue"), kBase),
      (std::vector<TextRun>{{"X's Turn", kRed}, {" then ", kBase}, {"O", kBlue}}));
}

TEST(NamedColorTest, KnownNamesOnly) {
  EXPECT_TRUE(namedColor("white").has_value());
  EXPECT_EQ(namedColor("grey"), namedColor("gray"));
  EXPECT_FALSE(namedColor("").has_value());
  // A hex colour is treated as an unknown name, not parsed.
  EXPECT_FALSE(namedColor("#ff0000").has_value());
}

}  // namespace
}  // namespace tapgrid
