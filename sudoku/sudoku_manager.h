// The Sudoku play controller: level set-up, the number picker, entries, verify, hints
// and the level buttons.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/info_panel.h"
#include "framework/my_pos_tuple.h"
#include "framework/stack_for_implementation.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "sudoku/main_grid.h"
#include "sudoku/sudoku_functionalities.h"
#include "sudoku/sudoku_game_info.h"
#include "sudoku/sudoku_progress.h"

namespace tapgrid::sudoku {

class SudokuManager : public Component {
 public:
  void start() override;

  void openOptionPanel(const MyPosTuple& tuple);
  void userSelectedNumber(std::int32_t value);
  void closeOptionPlane();
  void ButtonCLicked(ButtonType btnType);
  void verifySudoku();
  void provideHint();
  void loadNextLevel();
  void loadPreviosLevel();
  void homeBtnActionAction();
  void resetLevel();
  Grid getGridCurrentValues() const;

  std::int32_t getTotalMoves() const { return totalMoves; }
  const std::optional<MyPosTuple>& getOpenedCell() const { return tupleOpenedOptionPanel; }
  // Every entry is pushed; nothing in Sudoku reads the stack back.
  const StackForImplementation& getMoveStack() const { return stackList; }
  const std::string& getLevelSolution() const { return levelSolution; }
  const std::string& getLevelOriginalProblem() const { return levelOriginalProblem; }

  GameObject* gridObj = nullptr;      // carries MainGrid
  GameObject* optionPlane = nullptr;  // the number picker
  GameObject* messageView = nullptr;  // carries MessageView
  GameObject* gameInfo = nullptr;     // carries Sudoku_GameInfo
  // Marks the cell the picker is open for, so the player sees where the digit goes.
  GameObject* selectionMark = nullptr;

 private:
  MainGrid* board() const;
  Sudoku_GameInfo* infoPanel() const;
  MessageView* message() const;
  void changeLevel(std::int32_t newLevel);
  void markCell(const MyPosTuple& tuple);

  SudokuProgress* sudokuProgress = nullptr;
  std::optional<MyPosTuple> tupleOpenedOptionPanel;
  std::string levelSolution;
  std::string levelOriginalProblem;
  StackForImplementation stackList;
  std::int32_t totalMoves = 0;
};

}  // namespace tapgrid::sudoku
