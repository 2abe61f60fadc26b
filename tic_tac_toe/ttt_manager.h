// The tic-tac-toe match controller: turns, the computer's answer, the win highlight, the
// result panel, the function buttons, undo and redo, and the match in progress.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/my_pos_tuple.h"
#include "framework/play_history.h"
#include "framework/saved_games.h"
#include "platform/component.h"
#include "platform/game_context.h"
#include "platform/game_object.h"
#include "platform/routine.h"
#include "tic_tac_toe/ttt_board.h"
#include "tic_tac_toe/ttt_button.h"
#include "tic_tac_toe/ttt_game_info.h"
#include "tic_tac_toe/ttt_main_grid.h"
#include "tic_tac_toe/ttt_match_result.h"

namespace tapgrid::tic_tac_toe {

// The saved game's board codec: refused unless an N x N match in progress, against the
// opponent given, that play can reach; a history only when its boards are one match.
BoardCodec<MatchState> matchCodec(std::int32_t computerPlayerNum);
// Whether the saved match is one the match scene would continue now, at the stored level
// and against the stored opponent; reads only, sets nothing aside.
bool hasMatchToContinue(const GameContext& context);

class TTT_Manager : public Component {
 public:
  // Checks its parts once: a part the builder left out is named in the log, and the
  // controller then ignores every request. Reads the level and the opponent, builds the
  // board, and takes up the match in progress of that level, or starts a fresh one.
  void start() override;

  // One move for the player to move; against the computer its answer comes in the same
  // step. Only an empty cell of the board in a match still in progress takes it.
  void gridElementCLicked(const std::optional<MyPosTuple>& myPos);
  // Turns the line red cell by cell, 0.1 s apart, then opens the result 0.5 s later.
  // A new match ends it.
  Routine winnerStreakAnimation(std::vector<MyPosTuple> wonArr);
  void showResult();
  // A new match on the same board, player 0 first, nothing to undo or continue.
  void resetLevel();
  void ButtonCLicked(TTT_Button_Enum btnType);
  void loadHome();
  void loadNextLevel();
  void verifySolution() {}
  // Takes back the last move: a friend's mark, or the player's mark with the computer's
  // answer. A decided match, or nothing to take back, refuses quietly.
  void undoLastMove();
  // Puts the move back as it was played (the computer's answer is not drawn again).
  void redoLastMove();

  // Symbols of players 0 and 1 only; anything else is no symbol.
  std::string getPlayerSymbolWithoutColor(std::int32_t turn) const;
  std::string getPlayerColor(std::int32_t turn) const;
  std::string getPlayerSymbol(std::int32_t turn) const;
  static std::string createColorfulString(const std::string& text, const std::string& color);
  std::string getTurnString() const;

  // Whether a tap on an empty cell can still make a move.
  bool takesMoves() const { return wired() && matchStatus == TTT_ResultStatus::InProgress; }
  bool wired() const { return parts_.has_value(); }
  std::int32_t getBoardSize() const { return boardSize; }
  // The match value shown: the one owner of the marks and the turn.
  const MatchState& match() const;
  const TTT_Board& board() const { return match().board; }
  std::int32_t valueAt(const MyPosTuple& pos) const { return board().at(pos); }
  std::int32_t getPlayerTurn() const { return match().playerTurn; }
  // Marks standing on the board: an undone move is no longer counted.
  std::int32_t getTotalClicks() const { return board().markCount(); }
  TTT_ResultStatus getMatchStatus() const { return matchStatus; }
  std::int32_t getComputerPlayerNum() const { return match().computerPlayerNum; }
  const PlayHistory<MatchState>* history() const { return play_ ? &*play_ : nullptr; }

  GameObject* ttt_MainGrid = nullptr;  // carries TTT_MainGrid
  GameObject* messageBg = nullptr;     // the result panel, carrying TTT_MatchResult
  TTT_GameInfo* gameInfo = nullptr;

 private:
  // The parts, found once at start.
  struct Parts {
    TTT_MainGrid& board;
    TTT_GameInfo& info;
    GameObject& messageBg;
    TTT_MatchResult& result;
  };
  void findParts();
  // The labels and the closed result panel of a match that is under way.
  void showNewMatch();
  // The cells and the turn label after the match value changed.
  void showMatch();
  // Outlines the mark the shown board added to the one before it.
  void showLastMark();

  std::int32_t boardSize = 4;
  std::int32_t myLevel = 1;
  std::int32_t maxPlayers = 2;
  TTT_ResultStatus matchStatus = TTT_ResultStatus::InProgress;
  std::int32_t matchResultPlayerNumber = -1;
  std::array<std::string, 2> playerSymbol{"X", "O"};
  std::array<std::string, 2> playerColor{"black", "blue"};
  std::optional<Parts> parts_;
  // The match value, its history and the saved game; made at start, with the context.
  std::optional<PlayHistory<MatchState>> play_;
  // Rises with every new match, so a highlight of an earlier one stops.
  std::uint64_t matchNumber = 0;
};

}  // namespace tapgrid::tic_tac_toe
