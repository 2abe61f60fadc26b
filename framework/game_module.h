// A game as the collection sees it: who it is, how it looks and which scenes it brings.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/level_progress.h"
#include "framework/scene_kit.h"
#include "platform/accessible_scene.h"
#include "platform/color_text.h"
#include "platform/looks.h"
#include "platform/scene.h"
#include "platform/vec3.h"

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

// Draws a small picture of a game's board in the game's own looks on `frame`, a square
// object whose world scale is the picture's size: the frame's shape on it, the cells as its
// children. The landing's emblem and the collection's entry both draw it.
using BoardPicture = void (*)(Scene& scene, GameObject& frame);

// The squares of a board picture, measured at the size the landing draws them (scene
// units); at any other size everything scales with the frame.
struct PictureGrid {
  int side = 3;         // cells a side
  float step = 0.56f;   // from one cell's centre to the next
  float tile = 0.5f;    // a cell's width
  float margin = 0.1f;  // the frame's edge around the cells, both sides together
  float frameCorner = 0.12f;
  float tileCorner = 0.06f;
  float size() const { return static_cast<float>(side) * step + margin; }
};

// "<name>", a square `size` across centred at `centre` in the parent's space (or the
// scene's), with `picture` drawn on it; both in scene units, whatever the parent's scale.
GameObject& addBoardPicture(Scene& scene, BoardPicture picture, std::string name, Vec3 centre,
                            float size, GameObject* parent = nullptr);
// The frame's shape and one square a cell in reading order, "<frame>_<index>", each in the
// material `cellMaterial` gives it; returns the squares, for the game's marks.
std::vector<GameObject*> addPictureCells(Scene& scene, GameObject& frame, const PictureGrid& grid,
                                         const char* frameMaterial,
                                         const char* (*cellMaterial)(std::size_t index));

// Where a game keeps its progress, so the collection can show it without opening the game.
// Reading never writes.
struct ProgressSource {
  std::string levelKey;                      // the stored level, in the settings
  const LevelPolicy& (*levels)() = nullptr;  // how the game reads the stored level
  std::int32_t levelCount = 0;               // levels a player can reach
  std::int32_t firstLevel = 1;               // what the level label shows for level index 0
  bool remembersSolved = true;               // solved levels kept under the game's id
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
  BoardPicture boardPicture = nullptr;  // optional
  ProgressSource progress;              // none when levelCount is 0
  bool listed = true;                   // on the collection screen and given a launcher
  bool leadsToMoreGames = false;        // its landing screen opens the more-games screen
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
