// The magic-square board: lays out its n x n cells, owns the board value (numbers, hints
// and the keypad's typed entry) that they show, and verifies it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "framework/grid_layout.h"
#include "framework/my_pos_tuple.h"
#include "magic_square/ms_board.h"
#include "magic_square/ms_grid.h"
#include "magic_square/ms_sum_labels.h"
#include "platform/component.h"
#include "platform/scene.h"
#include "platform/vec3.h"

namespace tapgrid::magic_square {

class MS_GridElement;

// Where the laid-out board is shown: it is scaled on each axis to fill a square of
// `size` scene units around `centre`, so cells are square at every order.
struct BoardArea {
  Vec3 centre;
  float size;
};

// The board value lives here and nowhere else; the cells, the running sums and the keypad's
// label display it.
class MS_MainGrid : public Component {
 public:
  // Lays out a fresh boardSize x boardSize board of empty, touchable cells by the grid
  // layout rule (the magic-square bounds at depth 20), then fits it into `area`, with its
  // running sums beside it when `sumLooks` are given.
  void createMsGrid(int boardSize);
  // The player's number; the cell keeps its touchability.
  void updateSpecificGridElement(const MyPosTuple& tuple, std::int32_t value);
  // A hint: the cell shows the number in black and takes no more taps.
  void updateSpecificGridElementForHint(const MyPosTuple& tuple, std::int32_t value);
  // Every cell empty and touchable again.
  void resetGrid(int boardSize);
  // A uniformly drawn empty cell, or none on a full board.
  std::optional<MyPosTuple> findEmptyCell(int boardSize) const;
  // An empty cell whose number in `solution` is on no cell yet, or none.
  std::optional<MyPosTuple> findHintCell(const Grid& solution) const;
  bool verifyMagicSquareGrid(int boardSize, std::int32_t totalExpected) const;
  void setGameManager(GameObject* temp) { gameManager = temp; }

  // The whole board at once: a move, an undo or a restored game. The typed entry stays.
  void showBoard(const MagicBoard& board);
  const MagicBoard& board() const { return board_; }
  const Grid& getGrid() const { return board_.numbers; }
  bool isHintedCell(const MyPosTuple& tuple) const { return isHinted(board_, tuple); }
  std::int32_t valueAt(const MyPosTuple& tuple) const;

  // The keypad's entry: not confirmed, so no move; the keypad's label shows it, and so does
  // the cell it is typed for, dimmed.
  const std::string& typedEntry() const { return typed_; }
  void setTypedEntry(std::string typed);
  // The cell the keypad types into, or none while the keypad is closed.
  void setPreviewCell(std::optional<MyPosTuple> cell);

  MS_GridElement* cellAt(const MyPosTuple& tuple) const;

  Template gridElement;  // the cell template: an MS_GridElement with a number label in myChild
  std::optional<BoardArea> area;
  std::optional<SumLooks> sumLooks;
  // Drawn behind the cells, sized to the laid-out board.
  GameObject* frame = nullptr;

 private:
  void refreshCells();
  void refreshSums();
  void refreshPreview();
  void fitIntoArea(int boardSize);
  void placeSums(int boardSize);

  CellGrid myGridElementArr;
  GameObject* gameManager = nullptr;
  MagicBoard board_;
  std::string typed_;
  SumLabels sums_;
  std::optional<MyPosTuple> previewCell_;
  // The cell showing the typed entry now, so the next change hides it there.
  std::optional<MyPosTuple> previewShown_;
};

}  // namespace tapgrid::magic_square
