// Solved levels as a short text beside the games in progress.
#include "framework/solved_levels.h"

#include <algorithm>
#include <charconv>

#include "platform/settings_store.h"

namespace tapgrid {

// Keeps a game's solved levels as one text in the saved-games store, with no copy in memory: a
// lookup decodes the text afresh, and adding a level decodes, inserts and writes the whole list
// back. The set keeps the written text ascending and free of duplicates.
std::set<std::int32_t> decodeSolvedLevels(std::string_view text) {
  std::set<std::int32_t> levels;
  std::size_t at = 0;
  while (at < text.size() && levels.size() < kMaxSolvedLevels) {
    // After the last word find gives npos, which min cuts to the text's end; the empty word
    // between two spaces fails to parse and is skipped.
    const std::size_t end = std::min(text.find(' ', at), text.size());
    std::int32_t level = 0;
    const std::string_view word = text.substr(at, end - at);
    const auto [stop, error] = std::from_chars(word.data(), word.data() + word.size(), level);
    if (error == std::errc() && stop == word.data() + word.size() && level >= 0) {
      levels.insert(level);
    }
    at = end + 1;
  }
  return levels;
}

std::string encodeSolvedLevels(const std::set<std::int32_t>& levels) {
  std::string text;
  for (const std::int32_t level : levels) {
    if (!text.empty()) text += ' ';
    text += std::to_string(level);
  }
  return text;
}

bool SolvedLevels::contains(std::int32_t level) const {
  return all().count(level) != 0;
}

void SolvedLevels::add(std::int32_t level) const {
  std::set<std::int32_t> levels = all();
  // With 4096 levels stored, a new one makes 4097 and nothing is written.
  if (level < 0 || !levels.insert(level).second || levels.size() > kMaxSolvedLevels) return;
  context_.savedGames().setText(key_, encodeSolvedLevels(levels));
}

std::set<std::int32_t> SolvedLevels::all() const {
  return decodeSolvedLevels(context_.savedGames().getText(key_, ""));
}

}  // namespace tapgrid
