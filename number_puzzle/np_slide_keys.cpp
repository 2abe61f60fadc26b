// The sliding puzzle's arrow keys.
#include "number_puzzle/np_slide_keys.h"

#include <optional>
#include <string>

#include "framework/focus.h"
#include "framework/key_shortcuts.h"
#include "number_puzzle/np_grid_element.h"
#include "number_puzzle/np_main_grid.h"
#include "number_puzzle/np_rules.h"
#include "platform/game_context.h"
#include "platform/key_names.h"

namespace tapgrid::number_puzzle {

namespace {

// Turns the arrow keys into taps on the tile beside the hole. addSlideKeys() works out a Step for
// each key once; on a press, slide() searches the cells for the hole, adds the Step and taps the
// tile found there. The key actions hold references to the grid and to the KeyShortcuts component,
// so both must outlive them.
struct Step {
  int row;
  int column;
};

// Where the tile that moves stands, seen from the hole.
std::optional<Step> tileSideOf(const std::string& key) {
  if (key == kKeyArrowLeft) return Step{0, 1};
  if (key == kKeyArrowRight) return Step{0, -1};
  if (key == kKeyArrowUp) return Step{1, 0};
  if (key == kKeyArrowDown) return Step{-1, 0};
  return std::nullopt;
}

bool slide(KeyShortcuts& keys, const NP_MainGrid& grid, Step side) {
  const auto& cells = grid.getMyGridElementArr();
  const auto size = static_cast<int>(cells.size());
  for (int row = 0; row < size; ++row) {
    const auto columns = static_cast<int>(cells[static_cast<std::size_t>(row)].size());
    for (int column = 0; column < columns; ++column) {
      const NP_GridElement* hole =
          cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
      // A missing cell is skipped, not taken for the hole.
      if (hole == nullptr || hole->getMyValue() != kEmptyGridValue) continue;
      const int tileRow = row + side.row;
      const int tileColumn = column + side.column;
      // With the hole in column 0, ArrowRight gives column -1: no tile to tap, yet the result is
      // true. It is false when no cell shows the hole.
      if (tileRow < 0 || tileRow >= size || tileColumn < 0 || tileColumn >= columns) return true;
      NP_GridElement* tile =
          cells[static_cast<std::size_t>(tileRow)][static_cast<std::size_t>(tileColumn)];
      if (tile != nullptr && tile->gameObject().activeInHierarchy()) {
        keys.context().tapObject(tile->gameObject());
      }
      return true;
    }
  }
  return false;
}

}  // namespace

void addSlideKeys(Scene& scene, const NP_MainGrid& grid) {
  GameObject& object = scene.createObject("SlideKeys");
  auto& keys = object.addComponent<KeyShortcuts>();
  for (const std::string_view key : {kKeyArrowLeft, kKeyArrowRight, kKeyArrowUp, kKeyArrowDown}) {
    // Dereferenced without a test because the loop lists just the four keys tileSideOf() knows.
    const Step side = *tileSideOf(std::string(key));
    keys.onKeyDo(key, [&keys, &grid, side] { return slide(keys, grid, side); });
  }
  addButtonShortcuts(keys, scene);
}

}  // namespace tapgrid::number_puzzle
