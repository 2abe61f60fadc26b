// A game as the collection sees it: who it is, how it looks and which scenes it brings.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/accessible_scene.h"
#include "platform/color_text.h"
#include "platform/looks.h"
#include "platform/scene.h"

namespace tapgrid {

class Engine;

// Registers one game's looks. Every name must start with the game's scope and "_"
// ("<scope>_cell"), so no game can replace another's; a name given twice is refused.
class ScopedLooks {
 public:
  ScopedLooks(LookBook& book, std::string scope, std::vector<std::string>& problems)
      : book_(book), scope_(std::move(scope)), problems_(problems) {}

  void addMaterial(const std::string& name, MaterialLook look);
  void addPicture(const std::string& name, PictureLook look);
  const std::string& scope() const { return scope_; }

 private:
  bool inScope(const std::string& name);
  void refuseDuplicate(bool added, const std::string& name);

  LookBook& book_;
  std::string scope_;
  std::vector<std::string>& problems_;
};

struct SceneEntry {
  std::string name;
  SceneBuilder build;
};

struct GameModule {
  std::string id;       // command-line name, e.g. "magic-square"
  std::string title;    // shown to the player
  std::string tagline;  // one line for launchers and the store listing
  std::vector<std::string> keywords;
  Rgb accent;
  std::string landingScene;        // the first scene of the game
  std::vector<SceneEntry> scenes;  // none for a game still to come
  void (*registerLooks)(ScopedLooks&) = nullptr;
  bool listed = true;             // on the collection screen and given a launcher
  bool leadsToMoreGames = false;  // its landing screen opens the more-games screen
  // Checks a live scene of the game (any other scene passes): one line per broken rule,
  // none when all hold. Soak tests call it after every event.
  std::vector<std::string> (*checkInvariants)(const Scene&) = nullptr;
  // What its cells and controls say to a screen reader (one file in each game's folder).
  AccessibleDescriber speech;
};

// "magic-square" → "magic_square": the prefix of the game's look names.
std::string lookScope(std::string_view gameId);
// "magic-square" → "MagicSquare": the game's part of object and launcher names.
std::string camelCaseId(std::string_view gameId);
bool isBuilt(const GameModule& module);

// Registers the module's accent looks ("<scope>_button", "<scope>_button_quiet"), its own
// looks and its scenes. Returns one line per name that was taken already or out of scope;
// nothing already registered is replaced.
std::vector<std::string> registerModule(Engine& engine, const GameModule& module);

}  // namespace tapgrid
