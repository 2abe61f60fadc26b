// The sliding puzzle's rules over plain values: the deal, the move rule, the swap, the
// solved test, and the board as text for a saved game.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/my_pos_tuple.h"
#include "platform/services.h"

namespace tapgrid::number_puzzle {

// The board value: an N x N board indexed [row][column], tile numbers 1 .. N*N-1 and -1
// for the hole. Its tile order is all that the history and a saved game keep.
using TileGrid = std::vector<std::vector<std::int32_t>>;

// N x N cells, all empty.
TileGrid emptyTileGrid(int boardSize);

// Whether `pos` names a cell of the board.
bool isOnBoard(const TileGrid& grid, const MyPosTuple& pos);

// A fresh deal: every tile once in random order, the hole bottom-right, never solved and
// always solvable. The tiles are drawn one cell at a time in reading order; an odd order
// (half of all draws, none of them solvable) has its first two cells swapped, which maps
// the odd orders one to one onto the even ones, so every solvable order stays equally
// likely. A solved order is drawn again.
TileGrid fillValue(int boardSize, RandomSource& random);

// The cell next to `pos` that holds the hole, looked for below, above, right and left in
// that order; none for the hole itself, for a tile with no empty neighbour and for a
// position off the board.
std::optional<MyPosTuple> emptyNeighbour(const TileGrid& grid, const MyPosTuple& pos);

// One slide: when a neighbour of `pos` is empty, the tile at `pos` moves there and the
// result is where it went; otherwise nothing changes and the result is empty.
std::optional<MyPosTuple> isValidMove(TileGrid& grid, const MyPosTuple& pos);

// A slide as a function of the board: the board after the tile at `pos` moved into the
// hole beside it, or nullopt when it has no empty neighbour.
std::optional<TileGrid> slideTile(const TileGrid& board, const MyPosTuple& pos);

// Whether `next` is `board` after exactly one slide: two neighbouring cells exchanged, one
// of them the hole.
bool isOneSlideApart(const TileGrid& board, const TileGrid& next);

// Exchanges two cells' values; positions off the board change nothing.
void swapValues(TileGrid& grid, const MyPosTuple& pos1, const MyPosTuple& pos2);

// Cell (i, j) holds i*N + j + 1 and the bottom-right cell is empty.
bool verifySolution(const TileGrid& grid);

// Pairs of tiles out of order, read row by row with the hole left out.
std::int64_t inversionCount(const TileGrid& grid);

// The usual test: for odd N an even inversion count; for even N the inversion count plus
// the rows between the hole and the bottom row is even. False for a board that does not
// hold each tile once and one hole.
bool isSolvable(const TileGrid& grid);

// "1 2 3/4 5 6/7 8 0": the rows from the top split by '/', the tiles of a row by ' ', the
// hole written as 0, the one number no tile carries.
std::string encodeTiles(const TileGrid& board);
// The board a text encodes, or nullopt unless it is exactly that form for an N x N board
// that holds each tile once and one hole in an order the slides can reach from a deal
// (isSolvable): every other order is one no player could have made.
std::optional<TileGrid> decodeTiles(std::string_view text, int boardSize);

}  // namespace tapgrid::number_puzzle
