// The tic-tac-toe match controller.
#include "tic_tac_toe/ttt_manager.h"

#include <utility>

#include "framework/celebration.h"
#include "framework/manager_lookup.h"
#include "framework/wiring.h"
#include "platform/color_text.h"
#include "tic_tac_toe/ttt_last_mark.h"
#include "tic_tac_toe/ttt_match_codec.h"
#include "tic_tac_toe/ttt_progress.h"
#include "tic_tac_toe/ttt_rules.h"
#include "tic_tac_toe/ttt_scene_names.h"

namespace tapgrid::tic_tac_toe {

namespace {

// Runs a match from the start of the scene to its result. start finds the parts, sets up play_,
// which holds the current board and its history, and lays out the cells. A cell's tap arrives in
// gridElementCLicked: playMark works out the next match value, play_ takes it and showMatch
// repaints. A draw leads straight to showResult, a win by way of winnerStreakAnimation. The
// function buttons arrive in ButtonCLicked. matchNumber changes with a new match, which tells an
// animation still waiting that its own match is gone.
constexpr float kHighlightStep = 0.1f;
constexpr float kResultDelay = 0.5f;

// Levels count from 0: level 0 is played on 3 x 3, level 4 on 7 x 7.
std::int32_t boardSizeOfLevel(std::int32_t level) {
  return level + 3;
}

}  // namespace

// Decoding needs more than the text: the board size follows from the level, and the opponent is
// captured by value, so the codec can be used after this call.
BoardCodec<MatchState> matchCodec(std::int32_t computerPlayerNum) {
  return {encodeMatch,
          [computerPlayerNum](std::string_view text, std::int32_t level) {
            return decodeMatch(text, boardSizeOfLevel(level), computerPlayerNum);
          },
          // Each board may fit, yet together be no match an undo could walk back.
          [](const std::vector<MatchState>& boards, std::int32_t) { return isOneMatch(boards); }};
}

// Uses the same game id and codec as start, so both judge a saved match by the same rules.
bool hasMatchToContinue(const GameContext& context) {
  const SettingsStore& settings = context.settings();
  return SavedBoard<MatchState>(context, kGameId,
                                matchCodec(TTT_Progress::getComputerPlayerNum(settings)))
      .canContinue(TTT_Progress::getLevel(settings));
}

void TTT_Manager::start() {
  findParts();
  if (!parts_) return;
  const SettingsStore& settings = context().settings();
  const std::int32_t level = TTT_Progress::getLevel(settings);
  boardSize = boardSizeOfLevel(level);
  myLevel = level + 1;
  const std::int32_t computer = TTT_Progress::getComputerPlayerNum(settings);
  // Must come before the layout below, because each cell reads the match while it is being
  // created.
  play_.emplace(context(), kGameId, matchCodec(computer), freshMatch(boardSize, computer),
                EmptyUndo::refused);
  parts_->board.setGameManager(&gameObject());
  parts_->board.createNqueenGrid(boardSize);
  // The current board may change here, after the cells were painted, so showNewMatch paints them
  // again.
  play_->continueAt(level);
  ++matchNumber;
  matchStatus = TTT_ResultStatus::InProgress;
  showNewMatch();
}

// parts_ is filled as a whole or not at all, so one test of it covers every part.
void TTT_Manager::findParts() {
  auto* board = componentOf<TTT_MainGrid>(ttt_MainGrid);
  auto* result = componentOf<TTT_MatchResult>(messageBg);
  if (!partsWired(context(), "TTT_Manager",
                  {{"ttt_MainGrid", board}, {"gameInfo", gameInfo}, {"messageBg", result}})) {
    return;
  }
  parts_.emplace(Parts{*board, *gameInfo, *messageBg, *result});
}

void TTT_Manager::gridElementCLicked(const std::optional<MyPosTuple>& myPos) {
  // The cell was empty when it was tapped, but another tap, an undo or the computer may
  // have changed it during the press, and a decided match takes no more marks.
  if (!myPos || !takesMoves()) return;
  RandomSource& random = context().random();
  std::optional<MarkOutcome> outcome =
      playMark(match(), *myPos, [&random](std::int32_t count) { return random.range(0, count); });
  // Without an outcome the history, the status and the view stay as they were.
  if (!outcome) return;
  // The player's mark and the computer's answer are one step of the history.
  play_->play(std::move(outcome->next));
  matchStatus = outcome->status;
  showMatch();
  if (matchStatus == TTT_ResultStatus::InProgress) return;
  play_->finished();
  if (matchStatus == TTT_ResultStatus::Won) {
    // A player's win is celebrated, the computer's is not.
    const MatchState& won = match();
    // The cells of the line hold the winner's number, so the first one tells who won: a line of 0
    // against computer 1 is celebrated.
    if (outcome->wonLine.empty() || won.board.at(outcome->wonLine.front()) != won.computerPlayerNum)
      celebrateWin(gameObject());
    // The line is moved into the routine, so outcome->wonLine must not be read after this.
    gameObject().startRoutine(winnerStreakAnimation(std::move(outcome->wonLine)));
  } else {
    showResult();
  }
}

// Takes the cells by value because the routine goes on after its caller has returned; a reference
// would dangle.
Routine TTT_Manager::winnerStreakAnimation(std::vector<MyPosTuple> wonArr) {
  // The first step runs as the routine starts, within the winning move.
  const std::uint64_t match = matchNumber;
  for (const MyPosTuple& cell : wonArr) {
    // A reset during the wait has begun another match, whose cells must not turn red.
    if (match != matchNumber) co_return;
    if (parts_) parts_->board.updateElementsForSelectedElementForWin(cell, boardSize);
    co_await wait(kHighlightStep);
  }
  // For a line of 3 the waits add up to 3 x 0.1 + 0.5 = 0.8 before the result.
  co_await wait(kResultDelay);
  if (match != matchNumber) co_return;
  showResult();
}

void TTT_Manager::showResult() {
  if (!parts_) return;
  // The turn does not pass on after the winning mark, so for a win this is the winner's number.
  matchResultPlayerNumber = getPlayerTurn();
  std::string winner;
  if (matchStatus == TTT_ResultStatus::Tied) {
    // A draw has no winner, so both symbols are shown.
    winner = getPlayerSymbol(0) + getPlayerSymbol(1);
  } else if (matchStatus == TTT_ResultStatus::Won) {
    winner = getPlayerSymbol(getPlayerTurn());
  }
  parts_->messageBg.setActive(true);
  parts_->result.setUpMatchResult(matchStatus, matchResultPlayerNumber, winner);
}

void TTT_Manager::resetLevel() {
  if (!parts_) return;
  // Ends a streak animation that is still waiting, which would otherwise show the old result over
  // the new match.
  ++matchNumber;
  // The opponent is taken from the match being replaced, not from the settings.
  play_->restart(freshMatch(boardSize, match().computerPlayerNum));
  // Without this a decided match would leave the next one taking no moves.
  matchStatus = TTT_ResultStatus::InProgress;
  showNewMatch();
}

// Uses parts_ without a test, so callers must have made sure of it.
void TTT_Manager::showNewMatch() {
  parts_->board.resetGrid(boardSize);
  showLastMark();
  parts_->info.updateGameLevel(myLevel);
  parts_->info.updatePlayerTurn(getTurnString());
  parts_->info.updatePlayer1Info(getPlayerSymbol(0));
  parts_->info.updatePlayer2Info(getPlayerSymbol(1));
  parts_->result.setGameManager(&gameObject());
  parts_->messageBg.setActive(false);
}

// Leaves the level and the players' symbols alone, as they stay the same during a match.
void TTT_Manager::showMatch() {
  parts_->board.resetGrid(boardSize);
  showLastMark();
  parts_->info.updatePlayerTurn(getTurnString());
}

void TTT_Manager::showLastMark() {
  if (!play_) return;
  const auto& history = play_->history();
  const std::size_t at = history.position();
  // The first board has none before it to compare with. At position 2, boards()[1] is compared
  // with the current board.
  parts_->board.showLastMark(
      at == 0 ? std::nullopt
              : lastMark(history.boards()[at - 1].board, match().board, match().computerPlayerNum));
}

void TTT_Manager::ButtonCLicked(TTT_Button_Enum btnType) {
  if (!parts_) return;
  switch (btnType) {
    case TTT_Button_Enum::verify:
      verifySolution();
      return;
    case TTT_Button_Enum::home:
      loadHome();
      return;
    case TTT_Button_Enum::reset:
      resetLevel();
      return;
    case TTT_Button_Enum::next:
      loadNextLevel();
      return;
    case TTT_Button_Enum::undo:
      undoLastMove();
      return;
    case TTT_Button_Enum::redo:
      redoLastMove();
      return;
  }
}

void TTT_Manager::undoLastMove() {
  // takesMoves is asked first, so a decided match is not undone; the view is repainted only if a
  // step was taken back.
  if (takesMoves() && play_->undo()) showMatch();
}

void TTT_Manager::redoLastMove() {
  // Every board after the one shown is a match in progress: a decided match takes no
  // undo, so there is nothing to judge again.
  if (takesMoves() && play_->redo()) showMatch();
}

void TTT_Manager::loadHome() {
  context().loadScene(kMenuScene);
}

void TTT_Manager::loadNextLevel() {
  // Runs while the settings still hold the old level. saveNextLevel then moves the level on, and
  // start reads it when the match scene loads again.
  if (play_) play_->restart(freshMatch(boardSize, match().computerPlayerNum));
  TTT_Progress::saveNextLevel(context().settings());
  context().loadScene(kMatchScene);
}

const MatchState& TTT_Manager::match() const {
  // Gives callers a valid reference to return even before play_ exists.
  static const MatchState none;
  return play_ ? play_->current() : none;
}

std::string TTT_Manager::getPlayerSymbolWithoutColor(std::int32_t turn) const {
  // A value that is no player's number gives empty text instead of an index outside the symbols.
  if (turn < 0 || turn >= maxPlayers) return {};
  return playerSymbol[static_cast<std::size_t>(turn)];
}

std::string TTT_Manager::getPlayerColor(std::int32_t turn) const {
  if (turn < 0 || turn >= maxPlayers) return {};
  return playerColor[static_cast<std::size_t>(turn)];
}

std::string TTT_Manager::getPlayerSymbol(std::int32_t turn) const {
  // Tested here as well, since colouring an empty symbol would still leave the tags.
  if (turn < 0 || turn >= maxPlayers) return {};
  return createColorfulString(getPlayerSymbolWithoutColor(turn), getPlayerColor(turn));
}

std::string TTT_Manager::createColorfulString(const std::string& text, const std::string& color) {
  return colorTagged(text, color);
}

// checkInvariants compares the turn label with this text, so the label must be filled from here.
std::string TTT_Manager::getTurnString() const {
  return createColorfulString(getPlayerSymbolWithoutColor(getPlayerTurn()) + "'s Turn",
                              getPlayerColor(getPlayerTurn()));
}

}  // namespace tapgrid::tic_tac_toe
