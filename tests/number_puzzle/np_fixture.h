// A real engine running the sliding-puzzle scenes, with helpers that tap named objects the
// way a finger would and read the board as the player sees it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "collection/collection.h"
#include "number_puzzle/np_main_grid.h"
#include "number_puzzle/np_manager.h"
#include "number_puzzle/np_rules.h"
#include "number_puzzle/scenes.h"
#include "platform/engine.h"
#include "platform/visuals.h"
#include "tests/support/game_fixture.h"

namespace tapgrid::number_puzzle::testing {

// A tile acts 0.14 s after the tap; buttons after 0.2 s.
inline constexpr double kTileTime = 0.14;
inline constexpr double kButtonTime = 0.2;

class NumberPuzzleTest : public tapgrid::testing::GameFixture {
 protected:
  void startPlay(std::optional<int> storedLevel = std::nullopt) {
    if (storedLevel) settings.setInt("Np_Level", *storedLevel);
    ASSERT_TRUE(engine.start(kPlayScene));
  }

  using GameFixture::cellName;
  static std::string cellName(const MyPosTuple& pos) { return cellName(pos.x(), pos.y()); }

  void tapTile(const MyPosTuple& pos) { tapAndWait(cellName(pos), kTileTime); }
  void tapButton(const std::string& name) { tapAndWait(name, kButtonTime); }

  NP_Manager& manager() const { return *object("Manager").getComponent<NP_Manager>(); }
  const TileGrid& values() const { return manager().board(); }
  std::string material(const std::string& name) const {
    return object(name).getComponent<MaterialSlot>()->material();
  }

  // The board as the player reads it off the cells' labels, "" for the hole.
  std::vector<std::vector<std::string>> shownNumbers() const {
    std::vector<std::vector<std::string>> rows;
    const int n = static_cast<int>(values().size());
    for (int i = 0; i < n; ++i) {
      rows.emplace_back();
      for (int j = 0; j < n; ++j) rows.back().push_back(label(cellName(i, j) + "_Number"));
    }
    return rows;
  }
  static std::vector<std::vector<std::string>> asText(const TileGrid& grid) {
    std::vector<std::vector<std::string>> rows;
    for (const auto& row : grid) {
      rows.emplace_back();
      for (const std::int32_t value : row) {
        rows.back().push_back(value < 0 ? std::string() : std::to_string(value));
      }
    }
    return rows;
  }

  MyPosTuple hole() const {
    const TileGrid& grid = values();
    for (std::size_t i = 0; i < grid.size(); ++i) {
      for (std::size_t j = 0; j < grid[i].size(); ++j) {
        if (grid[i][j] < 0) return MyPosTuple(static_cast<int>(i), static_cast<int>(j));
      }
    }
    ADD_FAILURE() << "no hole";
    return MyPosTuple(0, 0);
  }
  // A tile beside the hole: the one above it, or below on the top row.
  MyPosTuple slidable() const {
    const MyPosTuple gap = hole();
    return gap.x() > 0 ? MyPosTuple(gap.x() - 1, gap.y()) : MyPosTuple(gap.x() + 1, gap.y());
  }

  // The tiles to tap, in order, that bring a 3 x 3 board into order: a breadth-first
  // search over positions, each step the real move rule.
  static std::vector<MyPosTuple> solutionTaps(const TileGrid& start) {
    auto key = [](const TileGrid& grid) {
      std::uint64_t packed = 0;
      for (const auto& row : grid) {
        for (const std::int32_t v : row) packed = packed * 16 + static_cast<std::uint64_t>(v + 1);
      }
      return packed;
    };
    struct Step {
      std::uint64_t from;
      MyPosTuple tapped;
    };
    std::unordered_map<std::uint64_t, Step> cameFrom;
    std::deque<TileGrid> frontier{start};
    cameFrom.emplace(key(start), Step{0, MyPosTuple(-1, -1)});
    while (!frontier.empty()) {
      const TileGrid grid = frontier.front();
      frontier.pop_front();
      if (verifySolution(grid)) {
        std::vector<MyPosTuple> taps;
        for (std::uint64_t at = key(grid); at != key(start);) {
          const Step& step = cameFrom.at(at);
          taps.insert(taps.begin(), step.tapped);
          at = step.from;
        }
        return taps;
      }
      for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
          TileGrid next = grid;
          if (!isValidMove(next, MyPosTuple(i, j))) continue;
          if (cameFrom.emplace(key(next), Step{key(grid), MyPosTuple(i, j)}).second) {
            frontier.push_back(next);
          }
        }
      }
    }
    ADD_FAILURE() << "no way to the solved order";
    return {};
  }
};

}  // namespace tapgrid::number_puzzle::testing
