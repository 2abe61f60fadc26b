// The saved-game text and the store of games in progress.
#include "framework/saved_games.h"

#include <charconv>

#include "platform/settings_store.h"

namespace tapgrid {

namespace {

constexpr std::string_view kHeader = "tapgrid-game 1";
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

std::string encodeSavedGame(const SavedGame& game) {
  std::size_t size = 64;
  for (const std::string& board : game.boards) size += board.size() + 7;
  std::string text;
  text.reserve(size);
  text += kHeader;
  text += "\nlevel ";
  text += std::to_string(game.level);
  text += "\nmoves ";
  text += std::to_string(game.moves);
  text += "\nat ";
  text += std::to_string(game.position);
  for (const std::string& board : game.boards) {
    text += "\nboard ";
    text += board;
  }
  return text;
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
  if (lines.size() < 5 || lines[0] != kHeader) return refuse(error, "it is not a saved game");
  SavedGame game;
  std::int32_t position = 0;
  if (!parseCount(field(lines[1], "level"), game.level) ||
      !parseCount(field(lines[2], "moves"), game.moves) ||
      !parseCount(field(lines[3], "at"), position)) {
    return refuse(error, "its level, moves or position is not a count");
  }
  game.position = static_cast<std::size_t>(position);
  if (lines.size() - 4 > kMaxHistoryBoards) return refuse(error, "it holds too many boards");
  for (std::size_t i = 4; i < lines.size(); ++i) {
    // "board " followed by nothing is an empty board text, which a game may use.
    if (lines[i].substr(0, 6) != "board ") return refuse(error, "a line is not a board");
    game.boards.emplace_back(lines[i].substr(6));
  }
  if (game.position >= game.boards.size()) return refuse(error, "its position is off the boards");
  return game;
}

bool SavedGames::hasGameAt(const std::string& gameId, std::int32_t level) const {
  const std::string text = context_.savedGames().getText(gameId, "");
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
  context_.savedGames().setText(gameId, encodeSavedGame(game));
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
