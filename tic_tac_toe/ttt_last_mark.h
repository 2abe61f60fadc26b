// The mark placed last, read from two boards of a match, so the player sees the reply.
#pragma once

#include <optional>

#include "framework/my_pos_tuple.h"
#include "platform/color_text.h"
#include "tic_tac_toe/ttt_board.h"

namespace tapgrid::tic_tac_toe {

// The game's accent: 4.9:1 on the white cells.
inline constexpr Rgb kLastMarkOutline{0xb4, 0x54, 0x0f};

// The cell marked between `before` and `after`: the computer's answer when a step holds
// the player's mark and the answer, else the one new mark. None when no cell was marked
// (a fresh match) or the boards are not one step apart.
std::optional<MyPosTuple> lastMark(const TTT_Board& before, const TTT_Board& after,
                                   std::int32_t computerPlayerNum);

}  // namespace tapgrid::tic_tac_toe
