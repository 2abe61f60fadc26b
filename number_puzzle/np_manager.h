// The sliding-puzzle play controller: the board size from the stored level, the board value
// with its history and saved game, moves and their count, the solved picture, and the
// function buttons.
#pragma once

#include <cstdint>
#include <optional>

#include "framework/my_pos_tuple.h"
#include "framework/play_history.h"
#include "framework/saved_games.h"
#include "number_puzzle/np_functionalities.h"
#include "number_puzzle/np_game_info.h"
#include "number_puzzle/np_main_grid.h"
#include "platform/component.h"
#include "platform/game_object.h"

namespace tapgrid::number_puzzle {

// A board as its tile order (encodeTiles), refused unless it is a reachable board of the
// level (decodeTiles); a history only when each board is one slide from the one before.
BoardCodec<TileGrid> tileCodec();

class NP_Manager final : public Component {
 public:
  // Checks its parts once: a part the builder left out is named in the log, and the
  // controller then ignores every request. Continues the game in progress of the stored
  // level, if there is one, else deals.
  void start() override;

  // One move: a slide counts and may solve the board; any other tap changes nothing.
  void gridElementCLicked(const MyPosTuple& myPos);
  void ButtonCLicked(NP_GameGunctionalities btnType);
  // A new deal on the same board; the move count goes on, the history is emptied.
  void resetLevel();
  void verify();
  void loadNextLevel();
  void loadPreviousLevel();
  void loadHome();
  // One step back or forward through the boards, counted as a move and judged as a slide
  // is; with nothing to undo or redo, refused quietly.
  void undo();
  void redo();

  std::int32_t getBoardSize() const { return boardSize; }
  std::int32_t getTotalMoves() const { return play_ ? play_->moves() : 0; }
  // The board value; an empty board until the controller has started wired.
  const TileGrid& board() const;
  // The boards since the deal, or none until the controller has started wired.
  const History<TileGrid>* history() const { return play_ ? &play_->history() : nullptr; }
  bool wired() const { return parts_.has_value(); }

  GameObject* np_MainGrid = nullptr;  // carries NP_MainGrid
  GameObject* gameInfo = nullptr;     // carries NP_GameInfo
  GameObject* resultView = nullptr;   // carries NP_MessageView

 private:
  struct Parts {
    NP_MainGrid& board;
    NP_GameInfo& info;
    NP_MessageView& message;
  };
  void findParts();
  void showLabels();
  // After a slide, undo or redo from `before`: the changed cells, the count, and success
  // when the board is now in order.
  void showStep(const TileGrid& before);
  void changeLevel(std::int32_t stored);

  std::int32_t boardSize = 4;
  std::optional<Parts> parts_;
  // The count runs from the scene's start through every new deal, so Reset keeps it; undo
  // and redo with nothing to do are refused and count nothing.
  std::optional<PlayHistory<TileGrid>> play_;
};

}  // namespace tapgrid::number_puzzle
