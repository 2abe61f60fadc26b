// Registering a game module with the engine.
#include "framework/game_module.h"

#include "framework/scene_kit.h"
#include "platform/engine.h"

namespace tapgrid {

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
    name += upper && c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    upper = false;
  }
  return name;
}

bool isBuilt(const GameModule& module) {
  return !module.scenes.empty();
}

std::vector<std::string> registerModule(Engine& engine, const GameModule& module) {
  std::vector<std::string> problems;
  if (!isBuilt(module)) return problems;
  ScopedLooks looks(engine.looks(), lookScope(module.id), problems);
  registerAccentLooks(looks, module.accent);
  if (module.registerLooks != nullptr) module.registerLooks(looks);
  for (const SceneEntry& scene : module.scenes) {
    if (!engine.registerScene(scene.name, scene.build)) {
      problems.push_back("the scene \"" + scene.name + "\" is registered twice");
    } else {
      engine.setAccessibleDescriber(scene.name, module.speech);
    }
  }
  return problems;
}

}  // namespace tapgrid
