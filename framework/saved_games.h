// Games in progress: one saved game per game id in the context's store of its own (beside
// the settings), its text format, and the typed save and restore of a board history.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/history.h"
#include "platform/game_context.h"

namespace tapgrid {

// A saved game bigger than this is not ours and is never parsed.
inline constexpr std::size_t kMaxSavedGameBytes = std::size_t{256} << 10;
// No board of any game is written longer; a longer one read back is not ours either, and
// the cap keeps a hand-made text of edits from growing into a huge history in memory.
inline constexpr std::size_t kMaxBoardTextBytes = std::size_t{4} << 10;

// A game in progress as text: the level it was played at, the move count, the history's
// boards (each encoded by the game, on one line) and the index of the board shown.
struct SavedGame {
  std::int32_t level = 0;
  std::int32_t moves = 0;
  std::vector<std::string> boards;
  std::size_t position = 0;
  bool operator==(const SavedGame&) const = default;
};

// Versioned: a first line "tapgrid-game 2", then "level N", "moves N", "at N", the first
// board as "board TEXT" and each next one as "edit P N TEXT": the board before with the N
// characters at P replaced by TEXT. A board text must not hold a line break. Version 1,
// with every board whole, is still read.
std::string encodeSavedGame(const SavedGame& game);
std::string encodeSavedGame(std::int32_t level, std::int32_t moves, std::size_t position,
                            const std::vector<std::string>& boards);
// Nullopt, with the reason in `error` when given, for anything but that exact form: another
// version, a missing or repeated line, a negative count, an index off the boards, more
// boards than a history keeps, or a text over kMaxSavedGameBytes.
std::optional<SavedGame> decodeSavedGame(std::string_view text, std::string* error = nullptr);

// The saved games of one run, under each game's id. What does not parse or does not fit is
// set aside under "<id>.set-aside" with one log line, so it never shows a wrong board and
// is never lost.
class SavedGames {
 public:
  explicit SavedGames(const GameContext& context) : context_(context) {}

  // A saved game that parses and was played at `level`; for the landing's Continue.
  bool hasGameAt(const std::string& gameId, std::int32_t level) const;
  // The saved game of `level`. One that does not parse is set aside; one of another level
  // (the level was changed by hand) too.
  std::optional<SavedGame> load(const std::string& gameId, std::int32_t level) const;
  void save(const std::string& gameId, const SavedGame& game) const;
  // The same from boards already encoded, without copying them.
  void save(const std::string& gameId, std::int32_t level, std::int32_t moves, std::size_t position,
            const std::vector<std::string>& boards) const;
  void drop(const std::string& gameId) const;
  void setAside(const std::string& gameId, const std::string& reason) const;

 private:
  const GameContext& context_;
};

// A game's board as text: `decode` refuses (nullopt) what is not a board of `level`.
template <class Board>
struct BoardCodec {
  std::function<std::string(const Board&)> encode;
  std::function<std::optional<Board>(std::string_view text, std::int32_t level)> decode;
};

template <class Board>
struct GameInProgress {
  std::int32_t moves = 0;
  History<Board> history;
};

// The typed face a game's manager uses: save after every move, restore at start, drop on
// a solved board, Next, Previous, Reset and Play.
template <class Board>
class SavedBoard {
 public:
  SavedBoard(const GameContext& context, std::string gameId, BoardCodec<Board> codec)
      : games_(context), gameId_(std::move(gameId)), codec_(std::move(codec)) {}

  void save(std::int32_t level, std::int32_t moves, const History<Board>& history) const {
    games_.save(gameId_, level, moves, history.position(), encodeAll(history));
  }
  // From the boards' texts, kept by the caller beside the history so a move encodes one.
  void save(std::int32_t level, std::int32_t moves, std::size_t position,
            const std::vector<std::string>& texts) const {
    games_.save(gameId_, level, moves, position, texts);
  }
  std::string encode(const Board& board) const { return codec_.encode(board); }
  std::vector<std::string> encodeAll(const History<Board>& history) const {
    std::vector<std::string> texts;
    texts.reserve(history.boards().size());
    for (const Board& board : history.boards()) texts.push_back(codec_.encode(board));
    return texts;
  }
  // The game saved at `level`; nullopt (the saved text set aside when it is there but
  // wrong) when there is none to continue.
  std::optional<GameInProgress<Board>> load(std::int32_t level) const {
    std::optional<SavedGame> game = games_.load(gameId_, level);
    if (!game) return std::nullopt;
    std::vector<Board> boards;
    boards.reserve(game->boards.size());
    for (const std::string& text : game->boards) {
      std::optional<Board> board = codec_.decode(text, level);
      if (!board) {
        games_.setAside(gameId_, "a board does not fit level " + std::to_string(level));
        return std::nullopt;
      }
      boards.push_back(std::move(*board));
    }
    std::optional<History<Board>> history =
        History<Board>::restore(std::move(boards), game->position);
    if (!history || game->moves < 0) {
      games_.setAside(gameId_, "its history does not hold together");
      return std::nullopt;
    }
    return GameInProgress<Board>{game->moves, std::move(*history)};
  }
  void drop() const { games_.drop(gameId_); }

 private:
  SavedGames games_;
  std::string gameId_;
  BoardCodec<Board> codec_;
};

}  // namespace tapgrid
