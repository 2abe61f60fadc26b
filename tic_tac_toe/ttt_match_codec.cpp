// The saved line of a match value.
#include "tic_tac_toe/ttt_match_codec.h"

#include "tic_tac_toe/ttt_rules.h"

namespace tapgrid::tic_tac_toe {

namespace {

// Turns a match value into one line of text and back, with the same mode words and mark letters in
// both directions. Reading checks the total length first, so the later indexing stays inside the
// text, then fills a fresh match cell by cell and finally asks the rules whether play can reach
// it. A failure at any step gives nullopt, so a partly filled match does not get out.
constexpr std::string_view kComputer = "computer";
constexpr std::string_view kFriend = "friend";
constexpr std::int32_t kLargestBoard = 7;

char markOf(std::int32_t value) {
  return value == 0 ? 'X' : value == 1 ? 'O' : '.';
}

std::optional<std::int32_t> valueOf(char mark) {
  if (mark == 'X') return 0;
  if (mark == 'O') return 1;
  if (mark == '.') return TTT_Constants::emptyGridValue;
  return std::nullopt;
}

}  // namespace

// Written after every move, so it builds the text in one buffer.
std::string encodeMatch(const MatchState& match) {
  const std::int32_t n = match.board.size();
  std::string text;
  // Enough for the longer mode word: a 3 x 3 match against the computer takes 22 characters and 24
  // are reserved.
  text.reserve(static_cast<std::size_t>(n * (n + 1)) + 12);
  text += match.computerPlayerNum == 1 ? kComputer : kFriend;
  text += ' ';
  text += markOf(match.playerTurn);
  text += ' ';
  for (std::int32_t r = 0; r < n; ++r) {
    if (r > 0) text += '/';
    for (std::int32_t c = 0; c < n; ++c) text += markOf(match.board.at({r, c}));
  }
  return text;
}

std::optional<MatchState> decodeMatch(std::string_view text, std::int32_t boardSize,
                                      std::int32_t computerPlayerNum) {
  if (boardSize < 1 || boardSize > kLargestBoard) return std::nullopt;
  const std::string_view mode = computerPlayerNum == 1 ? kComputer : kFriend;
  const auto n = static_cast<std::size_t>(boardSize);
  // The mode, a space, the turn, a space and the rows with their separators.
  if (text.size() != mode.size() + 3 + n * n + n - 1 || text.substr(0, mode.size()) != mode ||
      text[mode.size()] != ' ' || text[mode.size() + 2] != ' ') {
    return std::nullopt;
  }
  MatchState match = freshMatch(boardSize, computerPlayerNum);
  const std::optional<std::int32_t> turn = valueOf(text[mode.size() + 1]);
  // A dot is a valid cell but no player, so it is refused as a turn.
  if (!turn || *turn == TTT_Constants::emptyGridValue) return std::nullopt;
  match.playerTurn = *turn;
  const std::string_view rows = text.substr(mode.size() + 3);
  for (std::size_t r = 0; r < n; ++r) {
    // Row r follows r rows of n letters and r separators: for n = 3, row 1 begins at 4 and its '/'
    // is at 3.
    const std::size_t begin = r * (n + 1);
    if (r > 0 && rows[begin - 1] != '/') return std::nullopt;
    for (std::size_t c = 0; c < n; ++c) {
      const std::optional<std::int32_t> value = valueOf(rows[begin + c]);
      if (!value) return std::nullopt;
      match.board.set({static_cast<std::int32_t>(r), static_cast<std::int32_t>(c)}, *value);
    }
  }
  // Well-formed text can still be impossible: "friend X XX./.../..." has two X and no O.
  if (!isReachableInProgress(match)) return std::nullopt;
  return match;
}

}  // namespace tapgrid::tic_tac_toe
