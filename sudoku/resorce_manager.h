// The scene's Sudoku looks: the digit pictures and the two cell materials.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/scene.h"

namespace tapgrid::sudoku {

class ResorceManager : public Component {
 public:
  // The picture for a digit; past the last picture, the last one; below 1, no picture.
  std::optional<std::string> getNumericSprite(std::int32_t number) const;

  std::vector<std::string> arrayOfNumberSprites;  // picture k shows digit k + 1
  std::string preFilledCellMaterial;
  std::string emptyCellMaterial;
};

// The resource manager of the first object tagged "ResourceManager", or none.
ResorceManager* findResorceManager(const Scene& scene);

}  // namespace tapgrid::sudoku
