// Registering a game module with the engine.
#include "framework/game_module.h"

#include <algorithm>

#include "framework/scene_kit.h"
#include "platform/engine.h"
#include "platform/visuals.h"

namespace tapgrid {

// Brings a game's looks and scenes into the engine and draws small pictures of its board.
// registerModule wraps the engine's look book in a ScopedLooks, which writes its refusals into the
// same list that registerModule adds scene clashes to and returns. ScopedLooks holds that list and
// the book by reference, so both must outlive it. A refused name is reported and skipped, and the
// remaining names are still tried. addBoardPicture makes the square frame and then hands it to a
// drawing function, which can fill it with addPictureCells.
bool ScopedLooks::inScope(const std::string& name) {
  if (name.rfind(scope_ + "_", 0) == 0) return true;
  problems_.push_back("the look \"" + name + "\" of " + scope_ + " must start with \"" + scope_ +
                      "_\"");
  return false;
}

void ScopedLooks::refuseDuplicate(bool added, const std::string& name) {
  if (!added) problems_.push_back("the look \"" + name + "\" is registered twice");
}

void ScopedLooks::addMaterial(const std::string& name, MaterialLook look) {
  if (inScope(name)) refuseDuplicate(book_.addMaterial(name, look), name);
}

void ScopedLooks::addPicture(const std::string& name, PictureLook look) {
  if (inScope(name)) refuseDuplicate(book_.addPicture(name, std::move(look)), name);
}

std::string lookScope(std::string_view gameId) {
  std::string scope(gameId);
  for (char& c : scope) {
    if (c == '-') c = '_';
  }
  return scope;
}

std::string camelCaseId(std::string_view gameId) {
  std::string name;
  bool upper = true;
  for (const char c : gameId) {
    if (c == '-') {
      upper = true;
      continue;
    }
    // A capital is made only from a to z; any other character is kept as it is but still uses up
    // the pending capital, so "a-2b" gives "A2b".
    name += upper && c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    upper = false;
  }
  return name;
}

GameObject& addBoardPicture(Scene& scene, BoardPicture picture, std::string name, Vec3 centre,
                            float size, GameObject* parent) {
  GameObject* frame = nullptr;
  if (parent != nullptr) {
    frame = &addChild(scene, std::move(name), *parent, {centre.x, centre.y, size, size, centre.z});
  } else {
    frame = &scene.createObject(std::move(name));
    frame->setLocalPosition(centre);
    frame->setLocalScale({size, size, 1.0f});
  }
  // Drawn only once the frame is placed and scaled, because addPictureCells reads the frame's
  // world scale.
  if (picture != nullptr) picture(scene, *frame);
  return *frame;
}

std::vector<GameObject*> addPictureCells(Scene& scene, GameObject& frame, const PictureGrid& grid,
                                         const char* frameMaterial,
                                         const char* (*cellMaterial)(std::size_t index)) {
  // The grid is measured in the landing's units; corners are drawn in scene units.
  const float size = grid.size();
  // With the default grid, size is 3 x 0.56 + 0.1 = 1.78, so a frame 0.89 wide gives 0.5 and the
  // frame corner of 0.12 is drawn as 0.06.
  const float toScene = frame.worldScale().x / size;
  frame.addComponent<MaterialSlot>(frameMaterial, grid.frameCorner * toScene);
  // A negative side becomes 0, so the loop below does not run and nothing is divided by a zero
  // side.
  const auto side = static_cast<std::size_t>(std::max(grid.side, 0));
  const float middle = static_cast<float>(grid.side - 1) * 0.5f;
  std::vector<GameObject*> cells;
  cells.reserve(side * side);
  for (std::size_t i = 0; i < side * side; ++i) {
    std::string name = frame.name();
    name += '_';
    name += std::to_string(i);
    GameObject& cell = scene.createObject(std::move(name), &frame);
    const float column = static_cast<float>(i % side) - middle;
    const float row = static_cast<float>(i / side) - middle;
    // Positions and scales are fractions of the frame, which is already scaled to the picture's
    // size. Row is negated so that index 0 is at the top: with three cells a side it has column
    // and row -1 and sits at about (-0.315, 0.315).
    cell.setLocalPosition({grid.step * column / size, -grid.step * row / size, -0.01f});
    cell.setLocalScale({grid.tile / size, grid.tile / size, 1.0f});
    cell.addComponent<MaterialSlot>(cellMaterial(i), grid.tileCorner * toScene);
    cells.push_back(&cell);
  }
  return cells;
}

bool isBuilt(const GameModule& module) {
  return !module.scenes.empty();
}

std::vector<std::string> registerModule(Engine& engine, const GameModule& module) {
  std::vector<std::string> problems;
  if (!isBuilt(module)) return problems;
  ScopedLooks looks(engine.looks(), lookScope(module.id), problems);
  // The accent looks go in before the game's own, so a game look that reuses one of their names is
  // the one refused.
  registerAccentLooks(looks, module.accent);
  if (module.registerLooks != nullptr) module.registerLooks(looks);
  for (const SceneEntry& scene : module.scenes) {
    if (!engine.registerScene(scene.name, scene.build)) {
      problems.push_back("the scene \"" + scene.name + "\" is registered twice");
    } else {
      // Set only for a scene this module got registered, so a clash leaves the describer of the
      // earlier scene alone.
      engine.setAccessibleDescriber(scene.name, module.speech);
    }
  }
  return problems;
}

}  // namespace tapgrid
