// The scene's Sudoku looks.
#include "sudoku/resorce_manager.h"

#include <algorithm>

#include "framework/manager_lookup.h"
#include "sudoku/sudoku_constants.h"

namespace tapgrid::sudoku {

// Chooses the picture for a digit and finds, by tag, the component that holds the pictures.
std::optional<std::string> ResorceManager::getNumericSprite(std::int32_t number) const {
  if (number < 1 || arrayOfNumberSprites.empty()) return std::nullopt;
  // With nine pictures, digit 1 takes index 0, and both 9 and 12 take index 8.
  const std::size_t index =
      std::min(static_cast<std::size_t>(number) - 1, arrayOfNumberSprites.size() - 1);
  return arrayOfNumberSprites[index];
}

ResorceManager* findResorceManager(const Scene& scene) {
  GameObject* object = findFirstTagged(scene, SudokuConstants::resourceManagerTag);
  return object != nullptr ? object->getComponent<ResorceManager>() : nullptr;
}

}  // namespace tapgrid::sudoku
