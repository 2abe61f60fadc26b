// The sliding-puzzle scenes and their looks.
#include "number_puzzle/scenes.h"

#include <array>
#include <string>
#include <utility>

#include "framework/key_shortcuts.h"
#include "framework/saved_games.h"
#include "framework/scene_button.h"
#include "framework/scene_kit.h"
#include "framework/screens.h"
#include "number_puzzle/np_constants.h"
#include "number_puzzle/np_functionalities.h"
#include "number_puzzle/np_game_info.h"
#include "number_puzzle/np_grid_element.h"
#include "number_puzzle/np_invariants.h"
#include "number_puzzle/np_landing.h"
#include "number_puzzle/np_main_grid.h"
#include "number_puzzle/np_manager.h"
#include "number_puzzle/np_progress.h"
#include "number_puzzle/np_slide_keys.h"
#include "number_puzzle/np_speech.h"
#include "platform/game_context.h"
#include "platform/visuals.h"

namespace tapgrid::number_puzzle {

namespace {

// Builds the landing, how-to-play and play scenes and gathers them with the looks, progress and
// speech into one GameModule. buildPlay() makes the manager, the board and the side column, and
// joins them by setting the three object pointers that NP_Manager::start() looks up its parts
// through. The board gets its cell view from gridElementTemplate(). Some wiring goes by position
// in the side column's label and button lists, so sideColumn() and buildPlay() have to change
// together.
constexpr Rgb kAccent{0x0e, 0x7c, 0x74};
constexpr Rgb kWhite{0xff, 0xff, 0xff};
constexpr float kCellCorner = 0.12f;
constexpr float kFramePad = 0.14f;

// The board stands where its bounds put it (x from -4), so the column left of it is
// narrower than the usual one: from the view's left edge to just short of the board.
constexpr float kColumnX = -6.45f;
// Centred on kColumnX, the column runs from -6.45 - 2.15 = -8.6 to -6.45 + 2.15 = -4.3. The
// board's frame begins at -4 - 0.14 = -4.14, so the two do not touch.
constexpr float kColumnWidth = 4.3f;

AccentLooks accent() {
  return accentLooks(lookScope(kGameId), kAccent);
}

// The cells, the board frame and the board picture ask for these materials by the same looks
// constants, so a material they use has to be registered here.
void registerLooks(ScopedLooks& book) {
  book.addMaterial(looks::kTileMaterial, {kAccent, {0x0a, 0x63, 0x5d}, 0.03f});
  book.addMaterial(looks::kHoleMaterial, {{0xc6, 0xd3, 0xd0}, {0xb4, 0xc3, 0xbf}, 0.03f});
  book.addMaterial(looks::kBoardMaterial, {{0xdc, 0xe5, 0xe3}, {0xdc, 0xe5, 0xe3}, 0.0f});
}

// ---- Play scene ----

// Behind the cells, a little larger than the laid-out board, whose gaps overhang the
// bounds to the right and below.
void addBoardFrame(Scene& scene, GameObject& board, int boardSize) {
  // N cells in a line have N - 1 gaps between them: two on a 3 x 3 board, eight on a 9 x 9 one.
  // The gaps come on top of the bounds, so the frame grows with the level.
  const float overhang = static_cast<float>(boardSize - 1) * NP_Constants::gridSpace;
  const float left = NP_Constants::gridMin_X - kFramePad;
  const float right = NP_Constants::gridMax_X + overhang + kFramePad;
  const float top = NP_Constants::gridMax_Y + kFramePad;
  // The overhang is subtracted here because the rows run downwards while y grows upwards.
  const float bottom = NP_Constants::gridMin_Y - overhang - kFramePad;
  // The panel is placed by its centre and size, so the four edges are turned into midpoints and
  // differences.
  addPanel(scene, "Board_Frame",
           {(left + right) * 0.5f, (top + bottom) * 0.5f, right - left, top - bottom, 0.2f},
           looks::kBoardMaterial, &board, 0.22f);
}

NP_MainGrid& addBoard(Scene& scene) {
  // At the origin with unit scale: the cells stand exactly where the layout rule puts them.
  GameObject& board = scene.createObject("Board");
  auto& grid = board.addComponent<NP_MainGrid>();
  // Must be set before NP_Manager::start() calls createNpGrid(), which makes no board without a
  // cell view.
  grid.gridElement = gridElementTemplate();
  // Reads the size from the same stored level as NP_Manager::start(), so the frame fits the cells
  // laid out later.
  addBoardFrame(scene, board, NP_Progress::getBoardSize(scene.context().settings()));
  return grid;
}

// The function buttons share one behaviour type, NP_Functionalities, and differ in the value it is
// given.
ScreenButton functionButton(const char* name, const char* caption, NP_GameGunctionalities type,
                            bool main = false) {
  return {name, caption, main, behaviour<NP_Functionalities>(type)};
}

SideColumn sideColumn() {
  SideColumn column;
  column.looks = accent();
  column.x = kColumnX;
  column.width = kColumnWidth;
  column.title = "Number Puzzle";
  column.gameId = kGameId;
  // The order counts: buildPlay() takes label 0 for the level and label 1 for the moves. The texts
  // stand until showLabels() sets the real numbers.
  column.labels = {{"Label_Level", "Level : 0"}, {"Label_Moves", "Total Moves : 0"}};
  column.labelColumns = 1;
  // Three a row, so that the seven keep their height in the narrow column.
  column.buttons = {
      functionButton("Button_Verify", "Verify", NP_GameGunctionalities::Verify, true),
      undoButton(behaviour<NP_Functionalities>(NP_GameGunctionalities::Undo)),
      redoButton(behaviour<NP_Functionalities>(NP_GameGunctionalities::Redo)),
      functionButton("Button_Reset", "Reset", NP_GameGunctionalities::Reset),
      functionButton("Button_Previous", "Prev", NP_GameGunctionalities::Previos),
      functionButton("Button_Next", "Next", NP_GameGunctionalities::Next),
      functionButton("Button_Home", "Home", NP_GameGunctionalities::Home),
  };
  // Seven buttons make rows of three, three and one, with Home alone in the last.
  column.buttonColumns = 3;
  column.successCaption = "Solved!";
  column.failureCaption = "Not yet.";
  // The component has to be an NP_MessageView, the type NP_Manager::findParts() looks for on this
  // object; with another type the controller would stay unwired.
  column.messageView = [](GameObject& object) -> MessageView& {
    return object.addComponent<NP_MessageView>();
  };
  return column;
}

void buildPlay(Scene& scene) {
  addBackground(scene);
  GameObject& manager = scene.createObject("Manager");
  manager.setTag(NP_Constants::gameManagerTag);
  auto& controller = manager.addComponent<NP_Manager>();
  // The controller is given objects, not components; it finds the NP_MainGrid on this one when it
  // starts.
  controller.np_MainGrid = &addBoard(scene).gameObject();

  const SideColumnObjects column = buildSideColumn(scene, sideColumn());
  // Added here because the manager looks for NP_GameInfo on the info panel and stays unwired
  // without it.
  auto& info = column.infoPanel->addComponent<NP_GameInfo>();
  info.level = column.labels[0];
  info.totalMoves = column.labels[1];
  controller.gameInfo = column.infoPanel;
  controller.resultView = column.messageView;
  // Buttons 1 and 2 are Undo and Redo by their place in sideColumn(), after Verify at 0. A button
  // put in before them would move these keys to the wrong buttons.
  manager.addComponent<KeyShortcuts>().undoRedoKeys(*column.buttons[1], *column.buttons[2]);
  // Dereferenced without a test, since addBoard() has just added the grid to this object.
  addSlideKeys(scene, *controller.np_MainGrid->getComponent<NP_MainGrid>());
}

// ---- Landing and how-to-play scenes ----

// A small board one move from solved: the landing's emblem and the collection's entry.
void drawBoardPicture(Scene& scene, GameObject& frame) {
  // Read row by row, with -1 for the hole as in a TileGrid: the last row is 7, hole, 8, and
  // sliding the 8 left solves it.
  static constexpr std::array<int, 9> kTiles{1, 2, 3, 4, 5, 6, 7, -1, 8};
  const std::vector<GameObject*> cells = addPictureCells(
      scene, frame, {}, looks::kBoardMaterial,
      [](std::size_t i) { return kTiles[i] < 0 ? looks::kHoleMaterial : looks::kTileMaterial; });
  for (std::size_t i = 0; i < cells.size(); ++i) {
    // The hole keeps its material but gets no number.
    if (kTiles[i] < 0) continue;
    cells[i]->addComponent<TextLabel>(std::to_string(kTiles[i]),
                                      textStyle(0.6f, kWhite, TextAlign::Centre, true));
  }
}

void addEmblem(Scene& scene, float centreY) {
  addBoardPicture(scene, drawBoardPicture, "Emblem", {0.0f, centreY, 0.1f}, PictureGrid{}.size());
}

void buildLanding(Scene& scene) {
  using Option = NP_LandingFunctionalitiesEnum;
  LandingScreen screen;
  screen.looks = accent();
  screen.title = "Number Puzzle";
  screen.tagline = "Slide the numbered tiles back into order, from 3\u00d73 up to 9\u00d79.";
  screen.emblem = addEmblem;
  screen.buttons = {
      {"Button_Play", "Play", true, behaviour<NP_LandingFunctionalities>(Option::play)},
      {"Button_HowToPlay", "How to play", false,
       behaviour<NP_LandingFunctionalities>(Option::howToPlay)},
      {"Button_MoreGames", "More games", false,
       behaviour<NP_LandingFunctionalities>(Option::moreGames)},
  };
  const std::int32_t level = NP_Progress::getLevel(scene.context().settings());
  // Uses the codec NP_Manager plays with, so both judge a saved board by the same rules. Continue
  // is offered for the level stored now.
  if (SavedBoard<TileGrid>(scene.context(), kGameId, tileCodec()).canContinue(level)) {
    screen.continueButton = continueButton(behaviour<SceneButton>(kLandingPress, kPlayScene));
  }
  buildLandingScreen(scene, screen);
}

// The size is written by hand: taking a line out without lowering it would leave a null pointer at
// the end, which buildHowToPlay() would copy with the rest.
constexpr std::array<const char*, 9> kRules{{
    "Put the tiles in order, 1, 2, 3 \u2026 row by row, the gap last.",
    "Tap a tile next to the gap and it slides into the gap.",
    "One tile a tap: up, down, left or right, never diagonally.",
    "Every board can be solved; a solved board shows at once.",
    "Verify checks the board; Reset deals again, the count goes on.",
    "Undo and Redo step through your slides, each a move: u or Ctrl+Z, Ctrl+Y.",
    "Home keeps the game: Continue picks it up, Play deals afresh.",
    "Next and Prev change the board, from 3\u00d73 up to 9\u00d79.",
    "The level shown is the board's size less three: 3\u00d73 is level 0.",
}};

void buildHowToPlay(Scene& scene) {
  HowToPlayScreen screen;
  screen.looks = accent();
  screen.rules.assign(kRules.begin(), kRules.end());
  screen.back = {"Button_Back", "Back", true, behaviour<NP_HowToPlay_Back>()};
  buildHowToPlayScreen(scene, screen);
}

}  // namespace

// Returns the recipe for one cell, run on each object that is to become a cell. The cell starts
// out looking like the hole with an empty number, and NP_GridElement gets both materials so that
// it can show either state.
Template gridElementTemplate() {
  return [](GameObject& cell) {
    cell.addComponent<MaterialSlot>(looks::kHoleMaterial, kCellCorner);
    cell.setTappable(true);
    auto& element =
        cell.addComponent<NP_GridElement>(NP_CellLooks{looks::kTileMaterial, looks::kHoleMaterial});
    // Under the cell's scale, so the number grows with the cell and shrinks with its press.
    GameObject& number = cell.scene().createObject("Number", &cell);
    // Set slightly off the cell's own plane, so the number and the cell's face do not share one
    // depth.
    number.setLocalPosition({0.0f, 0.0f, -0.01f});
    number.addComponent<TextLabel>("", textStyle(0.5f, kWhite, TextAlign::Centre, true));
    // Hands the number's object to the element, which otherwise has no link to the label made
    // here.
    element.myChild = &number;
  };
}

GameModule gameModule() {
  GameModule module;
  module.id = kGameId;
  module.title = "Number Puzzle";
  module.tagline = "Slide numbered tiles back into order on boards from 3×3 to 9×9";
  module.keywords = {"puzzle", "sliding", "numbers", "tiles"};
  module.accent = kAccent;
  module.leadsToMoreGames = true;
  module.landingScene = kLandingScene;
  // Pairs each scene name with its builder. NP_Manager loads the landing and play scenes by these
  // names, so a name it uses must be listed here.
  module.scenes = {
      {kLandingScene, buildLanding}, {kHowToPlayScene, buildHowToPlay}, {kPlayScene, buildPlay}};
  // The same drawing as the landing's emblem, so a change to drawBoardPicture() shows in both
  // places.
  module.boardPicture = drawBoardPicture;
  // The level label shows the index itself: the 3 x 3 board is level 0.
  module.progress = {NP_Constants::npGameCurrentLevel, npLevels, NP_Progress::getTotalLevels(), 0};
  module.registerLooks = registerLooks;
  module.checkInvariants = checkInvariants;
  module.speech = speech();
  return module;
}

}  // namespace tapgrid::number_puzzle
