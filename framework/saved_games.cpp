// The saved-game text and the store of games in progress.
#include "framework/saved_games.h"

#include <algorithm>
#include <charconv>

#include "platform/settings_store.h"

namespace tapgrid {

namespace {

// Version 1 wrote every board whole; version 2 writes the first whole and each next one as
// an edit of the one before, so a long history stays small and cheap to save.
constexpr std::string_view kHeaderV1 = "tapgrid-game 1";
constexpr std::string_view kHeader = "tapgrid-game 2";
constexpr const char* kSetAsideSuffix = ".set-aside";

// A count from 0 to int32's highest, written in plain digits.
bool parseCount(std::optional<std::string_view> text, std::int32_t& value) {
  if (!text || text->empty()) return false;
  const char* end = text->data() + text->size();
  const auto [ptr, ec] = std::from_chars(text->data(), end, value);
  return ec == std::errc() && ptr == end && value >= 0;
}

// The value after "name " on `line`, or nullopt when the line is not that.
std::optional<std::string_view> field(std::string_view line, std::string_view name) {
  if (line.size() <= name.size() || line.substr(0, name.size()) != name ||
      line[name.size()] != ' ') {
    return std::nullopt;
  }
  return line.substr(name.size() + 1);
}

std::optional<SavedGame> refuse(std::string* error, const std::string& reason) {
  if (error != nullptr) *error = reason;
  return std::nullopt;
}

}  // namespace

namespace {

// One replacement: the `count` characters at `at` become `text`.
struct Replacement {
  std::size_t at = 0;
  std::size_t count = 0;
  std::string_view text;
};

// Equal boards but for a few cells and a marker (the usual move) give a few short
// replacements; a gap this short between two is cheaper to rewrite than to skip.
constexpr std::size_t kShortestSkippedRun = 8;
// More replacements than this for one board are not ours.
constexpr std::size_t kMostReplacements = 8;

std::vector<Replacement> replacementsBetween(std::string_view previous, std::string_view next) {
  std::vector<Replacement> runs;
  if (previous.size() == next.size()) {
    for (std::size_t i = 0; i < next.size(); ++i) {
      if (previous[i] == next[i]) continue;
      if (!runs.empty() && i - (runs.back().at + runs.back().count) < kShortestSkippedRun) {
        runs.back().count = i + 1 - runs.back().at;
      } else {
        runs.push_back({i, 1, {}});
      }
    }
    for (Replacement& run : runs) run.text = next.substr(run.at, run.count);
    if (runs.size() <= kMostReplacements) return runs;
  }
  // Otherwise one replacement between the common start and the common end.
  std::size_t prefix = 0;
  const std::size_t shorter = std::min(previous.size(), next.size());
  while (prefix < shorter && previous[prefix] == next[prefix]) ++prefix;
  std::size_t suffix = 0;
  while (suffix < shorter - prefix &&
         previous[previous.size() - 1 - suffix] == next[next.size() - 1 - suffix]) {
    ++suffix;
  }
  return {{prefix, previous.size() - prefix - suffix,
           next.substr(prefix, next.size() - prefix - suffix)}};
}

}  // namespace

// `next` as edits of `previous`: "edit P N TEXT" replaces the N characters at P by TEXT,
// and each "also P N TEXT" after it does the same to the board so made.
std::string editLines(std::string_view previous, std::string_view next) {
  std::string text;
  const std::vector<Replacement> runs = replacementsBetween(previous, next);
  for (std::size_t i = 0; i < runs.size(); ++i) {
    text += i == 0 ? "\nedit " : "\nalso ";
    text += std::to_string(runs[i].at);
    text += ' ';
    text += std::to_string(runs[i].count);
    text += ' ';
    text += runs[i].text;
  }
  if (runs.empty()) text += "\nedit 0 0 ";
  return text;
}

namespace {

// Applies "P N TEXT" to `board`; false when it does not fit.
bool applyReplacement(std::string_view fields, std::string& board) {
  const std::size_t firstSpace = fields.find(' ');
  if (firstSpace == std::string_view::npos) return false;
  const std::size_t secondSpace = fields.find(' ', firstSpace + 1);
  std::int32_t at = 0;
  std::int32_t count = 0;
  if (secondSpace == std::string_view::npos || !parseCount(fields.substr(0, firstSpace), at) ||
      !parseCount(fields.substr(firstSpace + 1, secondSpace - firstSpace - 1), count) ||
      static_cast<std::size_t>(at) + static_cast<std::size_t>(count) > board.size()) {
    return false;
  }
  const std::string_view text = fields.substr(secondSpace + 1);
  if (board.size() - static_cast<std::size_t>(count) + text.size() > kMaxBoardTextBytes) {
    return false;
  }
  board.replace(static_cast<std::size_t>(at), static_cast<std::size_t>(count), text);
  return true;
}

void appendHeader(std::string& text, std::int32_t level, std::int32_t moves, std::size_t position) {
  text += kHeader;
  text += "\nlevel ";
  text += std::to_string(level);
  text += "\nmoves ";
  text += std::to_string(moves);
  text += "\nat ";
  text += std::to_string(position);
}

}  // namespace

std::string encodeSavedGame(std::int32_t level, std::int32_t moves, std::size_t position,
                            const std::vector<std::string>& boards) {
  EncodedBoards encoded;
  for (const std::string& board : boards) encoded.push_back(board);
  return encoded.savedText(level, moves, position);
}

void EncodedBoards::push_back(std::string text) {
  if (!texts_.empty()) edits_ += editLines(texts_.back(), text);
  texts_.push_back(std::move(text));
  ends_.push_back(edits_.size());
}

void EncodedBoards::truncate(std::size_t count) {
  if (count == 0) {
    clear();
  } else if (count < texts_.size()) {
    texts_.resize(count);
    ends_.resize(count);
    edits_.resize(ends_.back());
  }
}

void EncodedBoards::pop_front() {
  texts_.pop_front();
  ends_.pop_front();
  if (texts_.empty()) {
    clear();
    return;
  }
  // The lines no board needs any more go once they are half of the text, so a full
  // history's save after save costs no more than a copy of what it writes.
  const std::size_t unused = ends_.front();
  if (unused > edits_.size() / 2) {
    edits_.erase(0, unused);
    for (std::size_t& end : ends_) end -= unused;
  }
}

void EncodedBoards::clear() {
  texts_.clear();
  edits_.clear();
  ends_.clear();
}

std::string EncodedBoards::savedText(std::int32_t level, std::int32_t moves,
                                     std::size_t position) const {
  std::string text;
  if (texts_.empty()) {
    appendHeader(text, level, moves, position);
    return text;
  }
  const std::string_view later = std::string_view(edits_).substr(ends_.front());
  text.reserve(64 + texts_.front().size() + later.size());
  appendHeader(text, level, moves, position);
  text += "\nboard ";
  text += texts_.front();
  text += later;
  return text;
}

std::string encodeSavedGame(const SavedGame& game) {
  return encodeSavedGame(game.level, game.moves, game.position, game.boards);
}

std::optional<SavedGame> decodeSavedGame(std::string_view text, std::string* error) {
  if (text.size() > kMaxSavedGameBytes) return refuse(error, "it is too large");
  std::vector<std::string_view> lines;
  for (std::size_t begin = 0;;) {
    const std::size_t end = text.find('\n', begin);
    lines.push_back(text.substr(begin, end == std::string_view::npos ? end : end - begin));
    if (end == std::string_view::npos) break;
    begin = end + 1;
  }
  if (lines.size() < 5 || (lines[0] != kHeader && lines[0] != kHeaderV1)) {
    return refuse(error, "it is not a saved game");
  }
  const bool withEdits = lines[0] == kHeader;
  SavedGame game;
  std::int32_t position = 0;
  if (!parseCount(field(lines[1], "level"), game.level) ||
      !parseCount(field(lines[2], "moves"), game.moves) ||
      !parseCount(field(lines[3], "at"), position)) {
    return refuse(error, "its level, moves or position is not a count");
  }
  game.position = static_cast<std::size_t>(position);
  std::size_t replacements = 0;
  for (std::size_t i = 4; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    if (withEdits && line.substr(0, 5) == "also ") {
      if (game.boards.size() < 2 || ++replacements > kMostReplacements ||
          !applyReplacement(line.substr(5), game.boards.back())) {
        return refuse(error, "a line is not a board");
      }
      continue;
    }
    if (game.boards.size() == kMaxHistoryBoards) return refuse(error, "it holds too many boards");
    replacements = 1;
    // "board " followed by nothing is an empty board text, which a game may use.
    if (line.substr(0, 6) == "board ") {
      if (line.size() - 6 > kMaxBoardTextBytes) return refuse(error, "a board is too long");
      game.boards.emplace_back(line.substr(6));
    } else if (withEdits && !game.boards.empty() && line.substr(0, 5) == "edit ") {
      std::string board = game.boards.back();
      if (!applyReplacement(line.substr(5), board)) return refuse(error, "a line is not a board");
      game.boards.push_back(std::move(board));
    } else {
      return refuse(error, "a line is not a board");
    }
  }
  if (game.position >= game.boards.size()) return refuse(error, "its position is off the boards");
  return game;
}

std::string SavedGames::text(const std::string& gameId) const {
  return context_.savedGames().getText(gameId, "");
}

bool SavedGames::hasGameAt(const std::string& gameId, std::int32_t level) const {
  const std::string text = this->text(gameId);
  if (text.empty()) return false;
  const std::optional<SavedGame> game = decodeSavedGame(text);
  return game && game->level == level;
}

std::optional<SavedGame> SavedGames::load(const std::string& gameId, std::int32_t level) const {
  const std::string text = context_.savedGames().getText(gameId, "");
  if (text.empty()) return std::nullopt;
  std::string error;
  std::optional<SavedGame> game = decodeSavedGame(text, &error);
  if (!game) {
    setAside(gameId, error);
    return std::nullopt;
  }
  if (game->level != level) {
    setAside(gameId, "it was played at level index " + std::to_string(game->level) +
                         ", not the stored " + std::to_string(level));
    return std::nullopt;
  }
  return game;
}

void SavedGames::save(const std::string& gameId, const SavedGame& game) const {
  save(gameId, game.level, game.moves, game.position, game.boards);
}

void SavedGames::save(const std::string& gameId, std::int32_t level, std::int32_t moves,
                      std::size_t position, const std::vector<std::string>& boards) const {
  context_.savedGames().setText(gameId, encodeSavedGame(level, moves, position, boards));
}

void SavedGames::save(const std::string& gameId, std::int32_t level, std::int32_t moves,
                      std::size_t position, const EncodedBoards& boards) const {
  context_.savedGames().setText(gameId, boards.savedText(level, moves, position));
}

void SavedGames::drop(const std::string& gameId) const {
  SettingsStore& store = context_.savedGames();
  // Only a change is written: dropping what is not there costs no write.
  if (!store.getText(gameId, "").empty()) store.setText(gameId, "");
}

void SavedGames::setAside(const std::string& gameId, const std::string& reason) const {
  SettingsStore& store = context_.savedGames();
  const std::string aside = gameId + kSetAsideSuffix;
  store.setText(aside, store.getText(gameId, ""));
  store.setText(gameId, "");
  context_.debugLog("the saved " + gameId + " game is set aside under " + aside + ": " + reason);
}

}  // namespace tapgrid
