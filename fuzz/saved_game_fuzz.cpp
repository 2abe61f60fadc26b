// A saved game in progress: any text is refused or decodes to a game that reads back the
// same from its own encoding, its N-queens boards are refused or reachable on their level's
// board, its sliding-puzzle boards are refused or solvable and written back as read, and its
// Sudoku boards are refused or keep the level's givens and are written back as read.
#include <cstddef>
#include <cstdint>
#include <string>

#include "framework/constants.h"
#include "framework/saved_games.h"
#include "fuzz/fuzz_check.h"
#include "n_queens/n_queen_progress.h"
#include "n_queens/queen_board.h"
#include "number_puzzle/np_rules.h"
#include "sudoku/sudoku_board.h"
#include "sudoku/sudoku_constants.h"
#include "sudoku/sudoku_data.h"

using tapgrid::fuzz::require;

namespace {

struct SudokuLevel {
  tapgrid::sudoku::Grid problem;
  tapgrid::sudoku::Grid answer;
};

const SudokuLevel& sudokuLevel() {
  static const SudokuLevel level = [] {
    tapgrid::sudoku::SudokuData bank;
    bank.loadData();
    using tapgrid::sudoku::SudokuConstants;
    return SudokuLevel{SudokuConstants::getGridFromString(bank.getProblem(0)),
                       SudokuConstants::getGridFromString(bank.getAnswer(0))};
  }();
  return level;
}

void checkSudokuBoard(const std::string& text) {
  const SudokuLevel& level = sudokuLevel();
  const auto board = tapgrid::sudoku::decodeSudokuBoard(text, level.problem, level.answer);
  if (!board) return;
  require(tapgrid::sudoku::encodeSudokuBoard(*board) == text, "a Sudoku board encodes back");
  for (std::size_t row = 0; row < level.problem.size(); ++row) {
    for (std::size_t column = 0; column < level.problem[row].size(); ++column) {
      const bool given = level.problem[row][column] != tapgrid::kEmptyGridValue;
      require(!given || board->gridValues[row][column] == level.problem[row][column],
              "a Sudoku board keeps its givens");
      require(board->notes[row][column] == 0 ||
                  board->gridValues[row][column] == tapgrid::kEmptyGridValue,
              "only empty Sudoku cells hold notes");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const auto game = tapgrid::decodeSavedGame(text);
  if (game) {
    // An older version or another choice of edits may say it otherwise, never differently.
    require(tapgrid::decodeSavedGame(tapgrid::encodeSavedGame(*game)) == game,
            "a saved game reads back from its own text");
    require(game->position < game->boards.size(), "the position is one of the boards");
    const std::int32_t boardSize = tapgrid::n_queens::boardSizeOf(game->level);
    for (const std::string& board : game->boards) {
      const auto queens = tapgrid::n_queens::decodeQueens(board, boardSize);
      if (!queens) continue;
      require(tapgrid::n_queens::isReachablePlacement(*queens, boardSize),
              "decoded queens are reachable");
      require(tapgrid::n_queens::encodeQueens(*queens) == board, "queens encode back");
    }
    for (const std::string& board : game->boards) {
      const auto tiles = tapgrid::number_puzzle::decodeTiles(board, game->level + 3);
      if (!tiles) continue;
      require(tapgrid::number_puzzle::isSolvable(*tiles), "decoded tiles are solvable");
      require(tapgrid::number_puzzle::encodeTiles(*tiles) == board, "tiles encode back");
    }
    for (const std::string& board : game->boards) checkSudokuBoard(board);
  }
  // Any piece of the text as one board.
  for (const std::int32_t boardSize : {4, 8, 20}) {
    if (const auto queens = tapgrid::n_queens::decodeQueens(text, boardSize)) {
      require(tapgrid::n_queens::encodeQueens(*queens) == text, "queens encode back");
    }
  }
  for (const int boardSize : {3, 4, 9}) {
    if (const auto tiles = tapgrid::number_puzzle::decodeTiles(text, boardSize)) {
      require(tapgrid::number_puzzle::encodeTiles(*tiles) == text, "tiles encode back");
    }
  }
  checkSudokuBoard(text);
  return 0;
}
