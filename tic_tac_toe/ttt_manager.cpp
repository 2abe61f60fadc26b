// The tic-tac-toe match controller.
#include "tic_tac_toe/ttt_manager.h"

#include "framework/manager_lookup.h"
#include "platform/color_text.h"
#include "platform/game_context.h"
#include "tic_tac_toe/ttt_progress.h"
#include "tic_tac_toe/ttt_scene_names.h"

namespace tapgrid::tic_tac_toe {

namespace {

constexpr float kHighlightStep = 0.1f;
constexpr float kResultDelay = 0.5f;

}  // namespace

void TTT_Manager::start() {
  const SettingsStore& settings = context().settings();
  boardSize = TTT_Progress::getBoardSize(settings);
  myLevel = TTT_Progress::getLevel(settings) + 1;
  computerPlayerNum = TTT_Progress::getComputerPlayerNum(settings);
  mainGridComponent = componentOf<TTT_MainGrid>(ttt_MainGrid);
  if (mainGridComponent != nullptr) {
    mainGridComponent->setGameManager(&gameObject());
    mainGridComponent->createNqueenGrid(boardSize);
  }
  resetLevel();
}

void TTT_Manager::gridElementCLicked(const std::optional<MyPosTuple>& myPos) {
  // The cell was empty when it was tapped, but another tap or the computer may have
  // taken it during the press, and a decided match takes no more marks.
  if (!myPos || !takesMoves() || mainGridComponent == nullptr ||
      !mainGridComponent->board().isEmpty(*myPos)) {
    return;
  }
  totalClicks += 1;
  mainGridComponent->updateElementsForSelectedElement(*myPos, boardSize, playerTurn);
  if (auto wonArr = mainGridComponent->verifyIfPlayerWin(*myPos, boardSize, playerTurn)) {
    matchStatus = TTT_ResultStatus::Won;
    gameObject().startRoutine(winnerStreakAnimation(std::move(*wonArr)));
    return;
  }
  if (totalClicks == boardSize * boardSize) {
    matchStatus = TTT_ResultStatus::Tied;
    showResult();
    return;
  }
  changePlayerTurn();
}

void TTT_Manager::changePlayerTurn() {
  playerTurn = (playerTurn + 1) % maxPlayers;
  if (gameInfo != nullptr) gameInfo->updatePlayerTurn(getTurnString());
  if (playerTurn == computerPlayerNum && mainGridComponent != nullptr) {
    gridElementCLicked(mainGridComponent->checkCompouterNextPos(boardSize, 0, playerTurn));
  }
}

Routine TTT_Manager::winnerStreakAnimation(std::vector<MyPosTuple> wonArr) {
  // The first step runs as the routine starts, within the winning move.
  const std::uint64_t match = matchNumber;
  for (const MyPosTuple& cell : wonArr) {
    if (match != matchNumber) co_return;
    if (mainGridComponent != nullptr) {
      mainGridComponent->updateElementsForSelectedElementForWin(cell, boardSize);
    }
    co_await wait(kHighlightStep);
  }
  co_await wait(kResultDelay);
  if (match != matchNumber) co_return;
  showResult();
}

void TTT_Manager::showResult() {
  matchResultPlayerNumber = playerTurn;
  std::string winner;
  if (matchStatus == TTT_ResultStatus::Tied) {
    winner = getPlayerSymbol(0) + getPlayerSymbol(1);
  } else if (matchStatus == TTT_ResultStatus::Won) {
    winner = getPlayerSymbol(playerTurn);
  }
  if (messageBg != nullptr) messageBg->setActive(true);
  if (TTT_MatchResult* panel = matchResultPanel()) {
    panel->setUpMatchResult(matchStatus, matchResultPlayerNumber, winner);
  }
}

void TTT_Manager::resetLevel() {
  ++matchNumber;
  playerTurn = 0;
  totalClicks = 0;
  // Without this a decided match would leave the next one taking no moves.
  matchStatus = TTT_ResultStatus::InProgress;
  if (mainGridComponent != nullptr) mainGridComponent->resetGrid(boardSize);
  if (gameInfo != nullptr) {
    gameInfo->updateGameLevel(myLevel);
    gameInfo->updatePlayerTurn(getTurnString());
    gameInfo->updatePlayer1Info(getPlayerSymbol(0));
    gameInfo->updatePlayer2Info(getPlayerSymbol(1));
  }
  if (TTT_MatchResult* panel = matchResultPanel()) panel->setGameManager(&gameObject());
  if (messageBg != nullptr) messageBg->setActive(false);
}

void TTT_Manager::ButtonCLicked(TTT_Button_Enum btnType) {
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
  }
}

void TTT_Manager::loadHome() {
  context().loadScene(kMenuScene);
}

void TTT_Manager::loadNextLevel() {
  SettingsStore& settings = context().settings();
  TTT_Progress::saveLevel(settings, TTT_Progress::getLevel(settings) + 1);
  context().loadScene(kMatchScene);
}

std::string TTT_Manager::getPlayerSymbolWithoutColor(std::int32_t turn) const {
  if (turn < 0 || turn >= maxPlayers) return {};
  return playerSymbol[static_cast<std::size_t>(turn)];
}

std::string TTT_Manager::getPlayerColor(std::int32_t turn) const {
  if (turn < 0 || turn >= maxPlayers) return {};
  return playerColor[static_cast<std::size_t>(turn)];
}

std::string TTT_Manager::getPlayerSymbol(std::int32_t turn) const {
  if (turn < 0 || turn >= maxPlayers) return {};
  return createColorfulString(getPlayerSymbolWithoutColor(turn), getPlayerColor(turn));
}

std::string TTT_Manager::createColorfulString(const std::string& text, const std::string& color) {
  return colorTagged(text, color);
}

std::string TTT_Manager::getTurnString() const {
  return createColorfulString(getPlayerSymbolWithoutColor(playerTurn) + "'s Turn",
                              getPlayerColor(playerTurn));
}

TTT_MatchResult* TTT_Manager::matchResultPanel() const {
  return componentOf<TTT_MatchResult>(messageBg);
}

}  // namespace tapgrid::tic_tac_toe
