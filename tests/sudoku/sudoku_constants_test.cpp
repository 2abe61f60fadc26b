// The grid text codec: round trips, short and bad texts, and the one-value parser.
#include "sudoku/sudoku_constants.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "sudoku/sudoku_data.h"

namespace tapgrid::sudoku {
namespace {

// Collects what the codec writes to the debug log and to standard output.
struct RecordedLog {
  std::vector<std::string> debug;
  std::vector<std::string> out;
  // Both callbacks capture this, so the RecordedLog must outlive the sink and must not be moved
  // while the sink is in use.
  CodecLog sink() {
    return {[this](const std::string& line) { debug.push_back(line); },
            [this](const std::string& line) { out.push_back(line); }};
  }
};

// The comma goes in only once text is non-empty, so a leading empty piece would lose its
// separator; callers pass non-empty pieces.
std::string joined(const std::vector<std::string>& pieces) {
  std::string text;
  for (const auto& piece : pieces) text += (text.empty() ? "" : ",") + piece;
  return text;
}

TEST(SudokuCodec, EveryBankTextSurvivesADecodeEncodeRoundTrip) {
  SudokuData data;
  data.loadData();
  // getTotalLevels gives the last level index, 9 for the ten levels, not their count, hence <=.
  for (int level = 0; level <= data.getTotalLevels(); ++level) {
    for (const std::string& text : {data.getProblem(level), data.getAnswer(level)}) {
      EXPECT_EQ(SudokuConstants::convertGridToString(SudokuConstants::getGridFromString(text)),
                text)
          << "level " << level;
    }
  }
}

TEST(SudokuCodec, DecodingLogsTheTextAndItsPieceCount) {
  RecordedLog log;
  // The empty piece between the two commas counts, which makes four pieces.
  SudokuConstants::getGridFromString("1,2,,3", log.sink());
  EXPECT_EQ(log.debug,
            (std::vector<std::string>{"---Question====1,2,,3", "---gridValuesTemp====4"}));
  // The empty piece is not a number.
  EXPECT_EQ(log.out.size(), 1u);
}

TEST(SudokuCodec, PositionsRunRowByRow) {
  std::vector<std::string> pieces;
  // Each value is its position plus 100, so a cell's value tells which piece landed there: [4, 4]
  // is piece 4 * 9 + 4 = 40 and holds 140.
  for (int k = 0; k < 81; ++k) pieces.push_back(std::to_string(k + 100));
  const Grid grid = SudokuConstants::getGridFromString(joined(pieces));
  EXPECT_EQ(grid[0][8], 108);
  EXPECT_EQ(grid[1][0], 109);  // the tenth value
  EXPECT_EQ(grid[4][4], 140);
  EXPECT_EQ(grid[8][8], 180);  // the 81st
  for (const auto& [index, row, column] :
       {std::tuple{0, 0, 0}, {9, 1, 0}, {40, 4, 4}, {80, 8, 8}}) {
    // x() is the row and y() the column: index 40 gives 40 / 9 = 4 and 40 % 9 = 4.
    const MyPosTuple pos = SudokuConstants::get2dIndexFor1dIndex(index);
    EXPECT_EQ(pos.x(), row) << index;
    EXPECT_EQ(pos.y(), column) << index;
  }
}

TEST(SudokuCodec, AShortTextLeavesTheRestAtZero) {
  const Grid grid = SudokuConstants::getGridFromString("1,2,3");
  // The braces set all cells to 0, which is not the same as an empty cell, -1.
  Grid expected{};
  expected[0][0] = 1;
  expected[0][1] = 2;
  expected[0][2] = 3;
  EXPECT_EQ(grid, expected);
  // A zero cell encodes as "0".
  EXPECT_EQ(SudokuConstants::convertGridToString(grid).substr(0, 8), "1,2,3,0,");
}

TEST(SudokuCodec, APieceThatIsNotANumberBecomesEmptyAfterOneOutputLine) {
  RecordedLog log;
  const Grid grid = SudokuConstants::getGridFromString("4,5,6,x,7", log.sink());
  EXPECT_EQ(grid[0][3], -1);
  EXPECT_EQ(grid[0][4], 7);  // decoding goes on
  // Stops the test before log.out[0] is read from an empty vector.
  ASSERT_EQ(log.out.size(), 1u);
  EXPECT_NE(log.out[0].find("\"x\""), std::string::npos) << log.out[0];
}

TEST(SudokuCodec, PiecesPastTheBoardAreIgnored) {
  std::vector<std::string> pieces(100, "5");
  // Index 81 is the first piece past the 81 cells. Parsing it would write an output line, so the
  // empty log below shows it is skipped, not just dropped after parsing.
  pieces[81] = "junk";
  RecordedLog log;
  const Grid grid = SudokuConstants::getGridFromString(joined(pieces), log.sink());
  EXPECT_EQ(grid[8][8], 5);
  EXPECT_TRUE(log.out.empty());
}

TEST(SudokuCodec, AnEmptyBoardEncodesAsEightyOneEmptyValues) {
  Grid grid;
  for (auto& row : grid) row.fill(-1);
  const std::string text = SudokuConstants::convertGridToString(grid);
  EXPECT_EQ(text, joined(std::vector<std::string>(81, "-1")));
}

TEST(SudokuCodec, ParsesOneValueLikeAStandardIntegerParse) {
  struct Case {
    const char* text;
    int value;
    bool complains;
  };
  // Space around the number, one sign and leading zeros are accepted; otherwise the whole text
  // must be a decimal number that fits an int. The smallest int is spelled -2147483647 - 1 because
  // 2147483648 alone does not fit an int.
  const Case cases[] = {
      {"7", 7, false},
      {"-1", -1, false},
      {"+3", 3, false},
      {"  12\t", 12, false},
      {"007", 7, false},
      {"2147483647", 2147483647, false},
      {"-2147483648", -2147483647 - 1, false},
      {"", -1, true},
      {" ", -1, true},
      {"x", -1, true},
      {"1x", -1, true},
      {"1 2", -1, true},
      {"--1", -1, true},
      {"+-1", -1, true},
      {"- 1", -1, true},
      {"0x1A", -1, true},
      {"1.5", -1, true},
      {"2147483648", -1, true},
      {"-2147483649", -1, true},
      {"99999999999999999999999999", -1, true},
  };
  for (const Case& c : cases) {
    RecordedLog log;
    EXPECT_EQ(SudokuConstants::convertStringToInt(c.text, log.sink()), c.value) << c.text;
    // -1 is both a valid value and the result of a failed parse, so only the output line tells the
    // two apart.
    EXPECT_EQ(log.out.size(), c.complains ? 1u : 0u) << c.text;
    EXPECT_TRUE(log.debug.empty());
  }
}

TEST(VerifyIndexForArray, ClampsIntoATenEntrySequence) {
  const std::vector<std::string> levels(10, "level");
  struct Case {
    int index;
    int expected;
  };
  // Ten entries allow indexes 0 to 9: 10 and 12 come down to 9, -5 goes up to 0, and the two int
  // extremes show that the clamp does not overflow.
  for (const Case& c : {Case{-5, 0}, Case{0, 0}, Case{9, 9}, Case{10, 9}, Case{12, 9},
                        Case{-2147483647 - 1, 0}, Case{2147483647, 9}}) {
    EXPECT_EQ(SudokuConstants::verifyIndexForArray(c.index, levels), c.expected)
        << "index " << c.index;
  }
}

TEST(VerifyIndexForArray, WorksOnAnySequenceType) {
  const std::array<int, 3> values{};
  EXPECT_EQ(SudokuConstants::verifyIndexForArray(7, values), 2);
}

TEST(VerifyIndexForArray, EmptySequenceHasNoValidIndex) {
  // Nothing to clamp into: a negative index still gives 0 and any other gives -1,
  // so a caller must never index an empty sequence with the result.
  const std::vector<int> empty;
  EXPECT_EQ(SudokuConstants::verifyIndexForArray(-3, empty), 0);
  // The last index of an empty sequence is 0 - 1 = -1, and any index from 0 up is cut down to
  // that.
  EXPECT_EQ(SudokuConstants::verifyIndexForArray(0, empty), -1);
  EXPECT_EQ(SudokuConstants::verifyIndexForArray(5, empty), -1);
}

}  // namespace
}  // namespace tapgrid::sudoku
