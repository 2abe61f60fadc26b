// The number-fill scaffold scene.
#include "number_fill/scenes.h"

#include "framework/arrangement.h"
#include "framework/focus.h"
#include "framework/key_shortcuts.h"
#include "framework/scene_kit.h"
#include "framework/screens.h"
#include "number_fill/mf_constant.h"
#include "number_fill/mf_main_grid.h"
#include "number_puzzle/scenes.h"

namespace tapgrid::number_fill {

namespace {

// The sliding puzzle's cell view, marked as a scaffold cell.
Template scaffoldCell() {
  return [cell = number_puzzle::gridElementTemplate()](GameObject& object) {
    cell(object);
    object.addComponent<MF_GridElement>();
  };
}

void buildScaffold(Scene& scene) {
  addBackground(scene);
  GameObject& manager = scene.createObject("Manager");
  manager.setTag(MF_Constant::gameManagerTag);
  auto& controller = manager.addComponent<MF_Manager>();
  // At the origin with unit scale, so the cells stand where the layout rule puts them.
  GameObject& board = scene.createObject(
      "Board", &arrangementOf(scene).addPanel("Board", PanelRole::board, std::nullopt, true));
  board.addComponent<MF_MainGrid>().gridElement = scaffoldCell();
  controller.mf_MainGrid = &board;
  // No buttons yet: Escape is the way back.
  addEscapeToScene(scene.createObject("Keys").addComponent<KeyShortcuts>(), kCollectionSceneName);
}

}  // namespace

GameModule gameModule() {
  GameModule module;
  module.id = "number-fill";
  module.title = "Number Fill";
  module.tagline = "A 16×16 grid of number cells, still to become a game";
  module.accent = {0x0e, 0x7c, 0x74};
  module.landingScene = kScaffoldScene;
  module.scenes = {{kScaffoldScene, buildScaffold}};
  module.listed = false;
  return module;
}

}  // namespace tapgrid::number_fill
