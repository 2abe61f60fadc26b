// The collection screen, and registering every game with the engine.
#include "collection/collection.h"

#include <algorithm>

#include "framework/focus.h"
#include "framework/info_panel.h"
#include "framework/key_shortcuts.h"
#include "framework/more_games.h"
#include "framework/press_animation.h"
#include "framework/scene_kit.h"
#include "framework/solved_levels.h"
#include "framework/theme_toggle.h"
#include "platform/game_context.h"
#include "platform/key_names.h"

namespace tapgrid {

namespace {

constexpr Rgb kCollectionAccent{0x2f, 0x5d, 0x8a};

// Opens a game's landing screen.
class CollectionEntry final : public Tappable {
 public:
  explicit CollectionEntry(const GameModule& game)
      : Tappable({-0.07f, 0.1f, 0.1f}), game_(std::move(game)) {}

 private:
  void pressAction() override { context().loadScene(game_.landingScene); }

  const GameModule& game_;
};

constexpr const char* kLookScope = "collection";

std::string entryName(const GameModule& game) {
  return "Button_" + camelCaseId(game.id);
}

// "3 solved" at the entry's right end, once the player has solved a level of the game.
void addProgress(Scene& scene, const GameModule& game, float y, float height, Rgb ink) {
  const std::size_t solved = SolvedLevels(scene.context(), game.id).all().size();
  if (solved == 0) return;
  addLabel(scene, entryName(game) + "_Progress", std::to_string(solved) + " solved",
           {2.2f, y, 2.2f, height, -0.01f}, textStyle(0.36f, ink, TextAlign::Right));
}

void buildCollection(Scene& scene) {
  const AccentLooks accent = accentLooks(kLookScope, kCollectionAccent);
  addBackground(scene);
  TextStyle title;
  title.size = 0.8f;
  title.bold = true;
  addLabel(scene, "Label_Title", "tapgrid", {0.0f, 3.6f, 12.0f, 1.4f}, title);
  TextStyle note;
  note.color = kMutedInk;
  note.size = 0.6f;
  addLabel(scene, "Label_Status", "Choose a puzzle", {0.0f, 2.35f, 12.0f, 0.7f}, note);
  std::size_t listed = 0;
  for (const GameModule& game : collectionGames()) listed += game.listed ? 1 : 0;
  // Five games sit 1.25 apart; more share the room down to the bottom edge.
  const float step = listed == 0 ? 0.0f : std::min(1.25f, 6.3f / static_cast<float>(listed));
  const float height = std::min(1.05f, step - 0.15f);
  int row = 0;
  for (const GameModule& game : collectionGames()) {
    if (!game.listed) continue;
    const float y = 1.625f - height * 0.5f - step * static_cast<float>(row++);
    addButton<CollectionEntry>(scene, entryName(game), game.title, {0.0f, y, 7.0f, height},
                               accent.filled, game);
    addProgress(scene, game, y, height, accent.filled.caption);
  }
  addThemeToggle(scene, accent.quiet);
  // Escape on the opening screen quits, as closing the window does.
  MenuFocus& focus = addMenuFocus(scene, looks::kFocusRing);
  auto& keys = focus.gameObject().addComponent<KeyShortcuts>();
  keys.onKeyDo(kKeyEscape, [&keys] {
    keys.context().quit();
    return true;
  });
}

}  // namespace

std::optional<std::string> landingSceneForGame(std::string_view gameId) {
  for (const auto& game : collectionGames()) {
    if (game.id == gameId && game.listed) return game.landingScene;
  }
  return std::nullopt;
}

std::string reopenedScene(std::string_view sceneName) {
  for (const GameModule& game : collectionGames()) {
    if (!isBuilt(game)) continue;
    if (sceneName == game.landingScene) return game.landingScene;
    for (const SceneEntry& scene : game.scenes) {
      if (scene.name == sceneName) return game.landingScene;
    }
  }
  return kCollectionScene;
}

std::vector<std::string> registerAllScenes(Engine& engine) {
  std::vector<std::string> problems;
  if (!registerCommonLooks(engine.looks()))
    problems.push_back("the shared looks are registered twice");
  ScopedLooks looks(engine.looks(), kLookScope, problems);
  registerAccentLooks(looks, kCollectionAccent);
  if (!engine.registerScene(kCollectionScene, buildCollection)) {
    problems.push_back(std::string("the scene \"") + kCollectionScene + "\" is registered twice");
  }
  std::vector<std::string> moreGamesSources;
  for (const GameModule& game : collectionGames()) {
    if (isBuilt(game) && game.leadsToMoreGames) moreGamesSources.push_back(game.landingScene);
  }
  registerMoreGamesScene(engine, std::move(moreGamesSources), kCollectionScene, problems);
  for (const GameModule& game : collectionGames()) {
    for (std::string& problem : registerModule(engine, game)) {
      problems.push_back(game.id + ": " + std::move(problem));
    }
  }
  return problems;
}

}  // namespace tapgrid
