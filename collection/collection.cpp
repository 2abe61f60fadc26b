// The collection screen, and registering every game with the engine.
#include "collection/collection.h"

#include <algorithm>

#include "collection/game_progress.h"

#include "framework/focus.h"
#include "framework/info_panel.h"
#include "framework/key_shortcuts.h"
#include "framework/more_games.h"
#include "framework/press_animation.h"
#include "framework/scene_kit.h"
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

// The cards share the width between the margins, side by side, below the title; the top
// right corner stays free for a small button.
constexpr float kCardsTop = 2.3f;
constexpr float kCardHeight = 6.6f;
constexpr float kCardGap = 0.22f;
constexpr float kCardsWidth = 17.2f;
constexpr float kWidestCard = 3.4f;
constexpr float kTitleLine = 0.36f;

// A text on a card, placed in scene units; `line` is its line height in scene units.
void addCardText(Scene& scene, std::string name, std::string text, GameObject& card, Box box,
                 float line, Rgb ink, bool bold) {
  addChild(scene, std::move(name), card, box)
      .addComponent<TextLabel>(std::move(text),
                               textStyle(line / box.height, ink, TextAlign::Centre, bold));
}

// A game's card, all one tap target: the picture of its board above the title (the card's
// own caption, at its middle), its progress in its accent and its tagline below.
void addCard(Scene& scene, const GameModule& game, Box box) {
  const AccentLooks looks = accentLooks(lookScope(game.id), game.accent);
  GameObject& card = addPanel(scene, entryName(game), box, looks.quiet.material);
  card.setTappable(true);
  card.addComponent<TextLabel>(game.title,
                               textStyle(kTitleLine / box.height, kInk, TextAlign::Centre, true));
  card.addComponent<CollectionEntry>(game);
  const std::string prefix = "Entry_" + camelCaseId(game.id);
  const float top = box.height * 0.5f;
  if (game.boardPicture != nullptr) {
    // From just under the card's top edge to just above the title.
    const float size = std::min(box.width - 0.5f, top - 0.3f - kTitleLine);
    addBoardPicture(scene, game.boardPicture, prefix + "_Picture",
                    {0.0f, top - 0.3f - size * 0.5f, -0.01f}, size, &card);
  }
  const GameContext& context = scene.context();
  std::string progress = progressText(game, context.settings(), context.savedGames());
  if (!progress.empty()) {
    addCardText(scene, prefix + "_Progress", std::move(progress), card,
                {0.0f, -0.68f, box.width - 0.2f, 0.5f, -0.01f}, 0.33f, looks.quiet.caption, true);
  }
  const float taglineTop = -1.05f;
  const float taglineBottom = -top + 0.3f;
  addCardText(scene, prefix + "_Tagline", game.tagline, card,
              {0.0f, (taglineTop + taglineBottom) * 0.5f, box.width - 0.4f,
               taglineTop - taglineBottom, -0.01f},
              0.3f, kMutedInk, false);
}

void buildCollection(Scene& scene) {
  const AccentLooks accent = accentLooks(kLookScope, kCollectionAccent);
  addBackground(scene);
  TextStyle title;
  title.size = 0.8f;
  title.bold = true;
  addLabel(scene, "Label_Title", "tapgrid", {0.0f, 4.05f, 12.0f, 1.2f}, title);
  TextStyle note;
  note.color = kMutedInk;
  note.size = 0.6f;
  addLabel(scene, "Label_Status", "Choose a puzzle", {0.0f, 3.0f, 12.0f, 0.7f}, note);
  std::size_t listed = 0;
  for (const GameModule& game : collectionGames()) listed += game.listed ? 1 : 0;
  const float count = static_cast<float>(std::max<std::size_t>(listed, 1));
  const float width = std::min(kWidestCard, (kCardsWidth - kCardGap * (count - 1.0f)) / count);
  const float y = kCardsTop - kCardHeight * 0.5f;
  float x = -(width + kCardGap) * (count - 1.0f) * 0.5f;
  for (const GameModule& game : collectionGames()) {
    if (!game.listed) continue;
    const Box box{x, y, width, kCardHeight};
    x += width + kCardGap;
    if (isBuilt(game)) {
      addCard(scene, game, box);
    } else {
      // A game still to come has no looks of its own yet: a plain button.
      addButton<CollectionEntry>(scene, entryName(game), game.title, box, accent.filled, game);
    }
  }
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
