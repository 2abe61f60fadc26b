// The number-fill scaffold's grid and controller.
#include "number_fill/mf_main_grid.h"

#include "framework/grid_layout.h"
#include "framework/manager_lookup.h"
#include "number_fill/mf_constant.h"
#include "number_puzzle/np_grid_element.h"

namespace tapgrid::number_fill {

namespace {
// Lays out a square of cells that show the hole and links each one to the manager object. `start`
// sets the size, finds the grid component, hands it the manager and then asks for the cells. The
// cells take the manager pointer while they are being made, so it must be set first.
constexpr int kScaffoldSize = 16;
}  // namespace

void MF_MainGrid::createGrid(int boardSize) {
  // The rows must exist before the layout runs, because the callback indexes them by `pos.x()`.
  myGridElementArr.assign(boardSize > 0 ? static_cast<std::size_t>(boardSize) : 0, {});
  if (boardSize <= 0) return;
  layoutGrid(scene(), gridElement, gameObject(), boardSize, MF_Constant::bounds,
             MF_Constant::gridSpace, 0.0f, [this](GameObject& cell, const MyPosTuple& pos) {
               if (auto* element = cell.getComponent<number_puzzle::NP_GridElement>()) {
                 element->setGameManager(gameManager);
                 element->setMyValue(MF_Constant::emptyGridValue);
                 element->setMyPos(pos);
                 number_puzzle::nameCell(*element, pos);
               }
               myGridElementArr[static_cast<std::size_t>(pos.x())].push_back(&cell);
             });
}

void MF_Manager::start() {
  boardSize = kScaffoldSize;
  mainGridComponent = componentOf<MF_MainGrid>(mf_MainGrid);
  if (mainGridComponent == nullptr) return;
  mainGridComponent->setGameManager(&gameObject());
  mainGridComponent->createGrid(boardSize);
}

}  // namespace tapgrid::number_fill
