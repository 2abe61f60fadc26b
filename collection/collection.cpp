// The collection screen and the registry of all games.
#include "collection/collection.h"

#include "framework/info_panel.h"
#include "framework/press_animation.h"
#include "framework/scene_kit.h"
#include "sudoku/scenes.h"

namespace tapgrid {

namespace {

constexpr Rgb kCollectionAccent{0x2f, 0x5d, 0x8a};

// Opens a game's landing screen, or says calmly that the game is still to come.
class CollectionEntry final : public Tappable {
 public:
  CollectionEntry(GameEntry game, GameObject* status)
      : Tappable({-0.07f, 0.1f, 0.1f}), game_(std::move(game)), status_(status) {}

 private:
  void pressAction() override {
    if (engine().hasScene(game_.landingScene)) {
      engine().loadScene(game_.landingScene);
    } else {
      setLabelText(status_, game_.title + " is not built yet. Coming soon!");
    }
  }

  GameEntry game_;
  GameObject* status_;
};

std::string entryName(const GameEntry& game) {
  return "Button_" + camelCaseId(game.id);
}

void buildCollection(Scene& scene) {
  const AccentLooks accent =
      registerAccentLooks(scene.engine().looks(), "collection", kCollectionAccent);
  addBackground(scene);
  TextStyle title;
  title.size = 0.8f;
  title.bold = true;
  addLabel(scene, "Label_Title", "tapgrid", {0.0f, 3.6f, 12.0f, 1.4f}, title);
  TextStyle note;
  note.color = *namedColor("grey");
  note.size = 0.6f;
  GameObject& status =
      addLabel(scene, "Label_Status", "Choose a puzzle", {0.0f, 2.35f, 12.0f, 0.7f}, note);
  const auto& games = collectionGames();
  for (std::size_t i = 0; i < games.size(); ++i) {
    const float y = 1.1f - 1.25f * static_cast<float>(i);
    // Games still to come look quieter, so the player sees at once what is playable.
    const bool built = scene.engine().hasScene(games[i].landingScene);
    addButton<CollectionEntry>(scene, entryName(games[i]), games[i].title, {0.0f, y, 7.0f, 1.05f},
                               built ? accent.filled : accent.quiet, games[i], &status);
  }
}

}  // namespace

const std::vector<GameEntry>& collectionGames() {
  static const std::vector<GameEntry> games{
      {"sudoku", "Sudoku", "SudokuLanding"},
      {"magic-square", "Magic Square", "MS_Landing"},
      {"number-puzzle", "Number Puzzle", "NumPuz_Landing"},
      {"n-queens", "N-Queens", "Scene1"},
      {"tic-tac-toe", "Tic-Tac-Toe", "TicTacToe_Level"},
  };
  return games;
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

std::optional<std::string> landingSceneForGame(std::string_view gameId) {
  for (const auto& game : collectionGames()) {
    if (game.id == gameId) return game.landingScene;
  }
  return std::nullopt;
}

void registerAllScenes(Engine& engine) {
  registerCommonLooks(engine.looks());
  engine.registerScene(kCollectionScene, buildCollection);
  sudoku::registerScenes(engine);
}

}  // namespace tapgrid
