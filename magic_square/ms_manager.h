// The magic-square play controller: level set-up, cell taps and keyboard entries, hints,
// verification, messages and the level buttons.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "framework/my_pos_tuple.h"
#include "magic_square/ms_buttons.h"
#include "magic_square/ms_grid.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/routine.h"

namespace tapgrid::magic_square {

class MS_MainGrid;
class MS_Keyboard;
class MS_GameInfo;
class MS_Error;
class MS_ResultView;

class MS_Manager : public Component {
 public:
  void start() override;

  void gridElementCLicked(const MyPosTuple& myPos, std::int32_t value);
  void numberSelectedFromKeyboard(const std::string& keyboardVal);
  void ButtonCLicked(MS_ButtonFunctionalties btnType);

  int getBoardSize() const { return boardSize; }
  std::int32_t getTotalMoves() const { return totalMoves; }
  int getHintCount() const { return hintCount; }
  std::int32_t getSumOfMagicSquare() const { return sumOfMagicSquare; }
  const Grid& getSolutionMatrix() const { return solutionMatrix; }
  const std::optional<MyPosTuple>& getOpenedCell() const { return tupleOpenedOptionPanel; }
  // The numbers on the board: read from the cells, so they can never drift from them.
  std::set<std::int32_t> numbersUsed() const;
  MS_MainGrid* board() const { return mainGridComponent; }

  GameObject* mainGrid = nullptr;       // carries MS_MainGrid
  GameObject* resultView = nullptr;     // carries MS_ResultView
  GameObject* errorView = nullptr;      // carries MS_Error
  GameObject* gameInfo = nullptr;       // carries MS_GameInfo
  GameObject* keyboardPlane = nullptr;  // carries MS_Keyboard
  // Marks the cell the keyboard types into.
  GameObject* selectionMark = nullptr;

 private:
  void initialSetUp();
  void verifyMS();
  void provideHint();
  void loadNextLevel();
  void loadPreviosLevel();
  void homeBtnActionAction();
  void resetLevel();
  Routine calculateSolution();
  void showError(std::string errorMsg);
  Routine hideErrorLater(std::uint64_t message);

  void closeKeyboard();
  void countMove();
  MS_GameInfo* infoPanel() const;
  MS_Keyboard* keyboard() const;
  void markCell(const MyPosTuple& tuple);

  int boardSize = 6;
  MS_MainGrid* mainGridComponent = nullptr;
  std::optional<MyPosTuple> tupleOpenedOptionPanel;
  Grid solutionMatrix;
  std::int32_t sumOfMagicSquare = 0;
  std::int32_t totalMoves = 0;
  int hintCount = 0;
  // Each message gets a number; only the latest one's timer hides the view.
  std::uint64_t messagesShown = 0;
};

}  // namespace tapgrid::magic_square
