// The tic-tac-toe match controller: turns, the computer's answer, the win highlight, the
// result panel and the function buttons.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/my_pos_tuple.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/routine.h"
#include "tic_tac_toe/ttt_button.h"
#include "tic_tac_toe/ttt_game_info.h"
#include "tic_tac_toe/ttt_main_grid.h"
#include "tic_tac_toe/ttt_match_result.h"

namespace tapgrid::tic_tac_toe {

class TTT_Manager : public Component {
 public:
  // Reads the level and the opponent, builds the board and starts the first match.
  void start() override;

  // One move for the player to move. Only an empty cell of the board in a match still in
  // progress takes it; anything else does nothing.
  void gridElementCLicked(const std::optional<MyPosTuple>& myPos);
  // Passes the turn on; the computer answers at once, in the same step.
  void changePlayerTurn();
  // Turns the line red cell by cell, 0.1 s apart, then opens the result 0.5 s later.
  // A new match ends it.
  Routine winnerStreakAnimation(std::vector<MyPosTuple> wonArr);
  void showResult();
  // A new match on the same board, player 0 first.
  void resetLevel();
  void ButtonCLicked(TTT_Button_Enum btnType);
  void loadHome();
  void loadNextLevel();
  void verifySolution() {}

  // Symbols of players 0 and 1 only; anything else is no symbol.
  std::string getPlayerSymbolWithoutColor(std::int32_t turn) const;
  std::string getPlayerColor(std::int32_t turn) const;
  std::string getPlayerSymbol(std::int32_t turn) const;
  static std::string createColorfulString(const std::string& text, const std::string& color);
  std::string getTurnString() const;

  // Whether a tap on an empty cell can still make a move.
  bool takesMoves() const { return matchStatus == TTT_ResultStatus::InProgress; }
  std::int32_t getBoardSize() const { return boardSize; }
  std::int32_t getPlayerTurn() const { return playerTurn; }
  std::int32_t getTotalClicks() const { return totalClicks; }
  TTT_ResultStatus getMatchStatus() const { return matchStatus; }
  std::int32_t getComputerPlayerNum() const { return computerPlayerNum; }

  GameObject* ttt_MainGrid = nullptr;  // carries TTT_MainGrid
  GameObject* messageBg = nullptr;     // the result panel, carrying TTT_MatchResult
  TTT_GameInfo* gameInfo = nullptr;

 private:
  TTT_MatchResult* matchResultPanel() const;

  std::int32_t boardSize = 4;
  std::int32_t myLevel = 1;
  std::int32_t playerTurn = 0;
  std::int32_t maxPlayers = 2;
  std::int32_t totalClicks = 0;
  TTT_ResultStatus matchStatus = TTT_ResultStatus::InProgress;
  std::int32_t matchResultPlayerNumber = -1;
  TTT_MainGrid* mainGridComponent = nullptr;
  std::array<std::string, 2> playerSymbol{"X", "O"};
  std::array<std::string, 2> playerColor{"black", "blue"};
  std::int32_t computerPlayerNum = -1;
  // Rises with every new match, so a highlight of an earlier one stops.
  std::uint64_t matchNumber = 0;
};

}  // namespace tapgrid::tic_tac_toe
