// The last mark of a step.
#include "tic_tac_toe/ttt_last_mark.h"

#include <vector>

namespace tapgrid::tic_tac_toe {

// Compares two boards of equal size cell by cell and collects the cells that went from empty to
// marked. A single one is the result; of two, the one holding the computer's number is. Any other
// count gives none.
std::optional<MyPosTuple> lastMark(const TTT_Board& before, const TTT_Board& after,
                                   std::int32_t computerPlayerNum) {
  if (before.size() != after.size()) return std::nullopt;
  std::vector<MyPosTuple> marked;
  for (std::int32_t r = 0; r < after.size(); ++r) {
    for (std::int32_t c = 0; c < after.size(); ++c) {
      const MyPosTuple cell(r, c);
      if (before.isEmpty(cell) && !after.isEmpty(cell)) marked.push_back(cell);
    }
  }
  if (marked.size() == 1) return marked.front();
  if (marked.size() == 2) {
    for (const MyPosTuple& cell : marked) {
      if (after.at(cell) == computerPlayerNum) return cell;
    }
  }
  return std::nullopt;
}

}  // namespace tapgrid::tic_tac_toe
