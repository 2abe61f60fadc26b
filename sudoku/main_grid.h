// The Sudoku board: the one owner of the board value, and the rows whose cells show it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/my_pos_tuple.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/visuals.h"
#include "sudoku/sub_grid.h"
#include "sudoku/sudoku_board.h"
#include "sudoku/sudoku_constants.h"

namespace tapgrid::sudoku {

class MainGrid : public Component {
 public:
  // Fills the whole board from a grid text: every entry and hint is gone.
  void setGridValues(const std::string& temp);
  // The player's entry: the cell takes the value and stays open.
  void updateSpecificGridElement(const MyPosTuple& tuple, std::int32_t value);
  // A hint: the cell takes the value and becomes a given cell.
  void updateSpecificGridElementForHint(const MyPosTuple& tuple, std::int32_t value);
  // Shows another board, every cell of it.
  void show(const SudokuBoard& board);
  // Shows a board that differs from the one shown at most in `changed`.
  void show(const SudokuBoard& board, const MyPosTuple& changed);

  // Tints the row, column and box of the chosen cell and rings the cells holding its digit;
  // none clears them.
  void showFocus(std::optional<MyPosTuple> cell);

  const Grid& getGrid() const { return board_.gridValues; }
  const SudokuBoard& board() const { return board_; }
  // The cell object at a position, or none off the board.
  GameObject* cellObject(const MyPosTuple& tuple) const;

  std::vector<GameObject*> rowObjArr;  // row 0 (top) first

 private:
  // What marking a cell touches, found once rather than on every entry.
  struct CellParts {
    GridElement* cell = nullptr;
    PictureSlot* digit = nullptr;
    MaterialSlot* fill = nullptr;
  };
  SubGrid* rowAt(std::int32_t row) const;
  void setUpCell(const MyPosTuple& tuple) const;
  // Each digit in its style (given, typed, hinted, or clashing with another), the marks
  // around the chosen cell, and the notes.
  void showDigitStyles();
  void showNotes(std::size_t row, std::size_t column, const CellParts& parts);
  const std::vector<CellParts>& cellParts();

  SudokuBoard board_{};
  std::optional<MyPosTuple> focus_;
  std::vector<CellParts> parts_;  // row by row, once the rows are there
  Notes notesShown_{};
};

}  // namespace tapgrid::sudoku
