// The tic-tac-toe cell values of an N x N board, its 2N + 2 lines, and the match as a value.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/my_pos_tuple.h"
#include "tic_tac_toe/ttt_constants.h"

namespace tapgrid::tic_tac_toe {

// Cell values indexed [row][column]: -1 for an empty cell, else the number of the player
// who marked it. Always square.
class TTT_Board {
 public:
  explicit TTT_Board(std::int32_t boardSize = 0);

  std::int32_t size() const { return size_; }
  bool contains(const MyPosTuple& tuple) const;
  // The value at a position; a position off the board reads as empty.
  std::int32_t at(const MyPosTuple& tuple) const;
  // Positions off the board are ignored.
  void set(const MyPosTuple& tuple, std::int32_t value);
  bool isEmpty(const MyPosTuple& tuple) const;
  void clear();
  // How many cells hold a mark.
  std::int32_t markCount() const;
  bool operator==(const TTT_Board&) const = default;

 private:
  std::size_t indexOf(const MyPosTuple& tuple) const;

  std::int32_t size_;
  std::vector<std::int32_t> cells_;
};

// The lines of an N x N board by index: rows 0 .. N-1, columns N .. 2N-1, the main
// diagonal 2N and the anti-diagonal 2N + 1.
std::int32_t lineCount(std::int32_t boardSize);
// The cells of one line in its scan order: rows left to right, columns top to bottom,
// the main diagonal from the top left, the anti-diagonal from the top right. Empty for
// an index outside the board's lines.
std::vector<MyPosTuple> lineCells(std::int32_t boardSize, std::int32_t lineIndex);

enum class TTT_ResultStatus { InProgress = 0, Won = 1, Tied = 2 };

// The match as a value: the marks, the player to move and who, if anyone, the computer is.
// It is all that the history and a saved game keep; the cells only show it.
struct MatchState {
  TTT_Board board;
  std::int32_t playerTurn = 0;
  // The computer's player number (1), or -1 against a friend.
  std::int32_t computerPlayerNum = -1;
  bool operator==(const MatchState&) const = default;
};

// An empty N x N board with player 0 to move.
MatchState freshMatch(std::int32_t boardSize, std::int32_t computerPlayerNum);

}  // namespace tapgrid::tic_tac_toe
