// The N-queens scenes and their looks.
#include "n_queens/scenes.h"

#include <array>
#include <optional>
#include <string>
#include <utility>

#include "framework/focus.h"
#include "framework/key_shortcuts.h"
#include "framework/saved_games.h"
#include "framework/scene_button.h"
#include "framework/screens.h"
#include "n_queens/landing_buttons.h"
#include "n_queens/n_queen_constants.h"
#include "n_queens/n_queen_functionalities.h"
#include "n_queens/n_queen_game_info.h"
#include "n_queens/n_queen_grid_element.h"
#include "n_queens/n_queen_invariants.h"
#include "n_queens/n_queen_main_grid.h"
#include "n_queens/n_queen_manager.h"
#include "n_queens/n_queen_progress.h"
#include "n_queens/n_queen_resource_manager.h"
#include "n_queens/n_queen_solution_grid.h"
#include "n_queens/n_queen_speech.h"
#include "platform/key_names.h"
#include "platform/visuals.h"

namespace tapgrid::n_queens {

namespace {

// Builds the landing, how-to-play and play scenes and hands them to the framework as one module,
// together with the looks, level range and speech. Each build function creates objects, gives them
// components and links them by pointer, so an object has to exist before anything refers to it.
// The play scene holds most of the wiring: cell templates for both boards, the side column, the
// hint board and the controller. It picks labels and buttons by their position in the side
// column's lists, so the lists and the picks must change together.
constexpr Rgb kAccent{0xa3, 0x27, 0x3f};
constexpr Rgb kQueenInk{0x5c, 0x16, 0x26};

// Added on every side by frameOf, so a frame is 0.28 wider and higher than its area.
constexpr float kFramePad = 0.14f;
constexpr float kCellCorner = 0.06f;
// Just behind the hint cells, which stand at -3.4, and still in front of the play board.
constexpr float kHintBackdropDepth = -3.3f;
constexpr float kQueenShare = 0.88f;  // of the cell: the queen's disc keeps a margin

AccentLooks accent() {
  return accentLooks(lookScope(kGameId), kAccent);
}

void registerLooks(ScopedLooks& book) {
  const Rgb white{0xff, 0xff, 0xff};
  // Attacked cells stand 3:1 from free ones; the queen's dark disc still stands 3:1 on them.
  const Rgb attacked{0xbf, 0x75, 0x84};
  const Rgb frame{0x3a, 0x22, 0x28};
  const Rgb hint{0xfb, 0xf0, 0xf2};
  book.addMaterial(looks::kEmptyCellMaterial, {white, white, 0.0f});
  book.addMaterial(looks::kFilledCellMaterial, {attacked, attacked, 0.0f});
  book.addMaterial(looks::kBoardFrameMaterial, {frame, frame, 0.0f});
  book.addMaterial(looks::kHintCellMaterial, {hint, hint, 0.0f});
  book.addMaterial(looks::kHintBackdropMaterial, {kAccent, kAccent, 0.0f});
  book.addMaterial(looks::kUnavailableButtonMaterial, {white, {0xc4, 0xbf, 0xb4}, 0.04f});
  // A white queen on a dark disc: it reads at a glance even on the smallest board.
  book.addPicture(looks::kQueenPicture, {"\u265b", white, kQueenInk, 0.95f});
  // The same sign as a played queen but on the accent colour, which tells a hinted queen from a
  // placed one.
  book.addPicture(looks::kHintQueenPicture, {"\u265b", white, kAccent, 0.95f});
}

Box frameOf(Box area, float z) {
  return {area.x, area.y, area.width + 2 * kFramePad, area.height + 2 * kFramePad, z};
}

// ---- Play scene ----

// A cell: the material, the tap, and the queen picture as a hidden child.
void queenCell(GameObject& cell) {
  cell.setTappable(true);
  cell.addComponent<MaterialSlot>(looks::kEmptyCellMaterial, kCellCorner);
  auto& element = cell.addComponent<N_Queen_GridElement>();
  GameObject& queen = cell.scene().createObject("Queen", &cell);
  // Lower z is nearer the viewer, so the small negative step puts the picture in front of the
  // cell's face instead of level with it.
  queen.setLocalPosition({0.0f, 0.0f, -0.01f});
  queen.setLocalScale({kQueenShare, kQueenShare, 1.0f});
  queen.addComponent<PictureSlot>(looks::kQueenPicture);
  queen.setActive(false);
  element.myChild = &queen;
}

// Built like queenCell, but it is not made tappable and uses the hint looks. The link to the
// picture at the end is required: setMyValue does nothing while myChild is null.
void hintCell(GameObject& cell) {
  cell.addComponent<MaterialSlot>(looks::kHintCellMaterial, kCellCorner);
  auto& element = cell.addComponent<N_Queen_Solution_Element>();
  GameObject& queen = cell.scene().createObject("Queen", &cell);
  queen.setLocalPosition({0.0f, 0.0f, -0.01f});
  queen.setLocalScale({kQueenShare, kQueenShare, 1.0f});
  queen.addComponent<PictureSlot>(looks::kHintQueenPicture);
  queen.setActive(false);
  element.myChild = &queen;
}

// The stored level and the materials go on the manager first; buildPlay adds the controller to the
// same object later, once the objects it points to exist.
GameObject& addManager(Scene& scene) {
  GameObject& manager = scene.createObject("Manager");
  manager.setTag(N_Queen_Constants::gameManagerTag);
  manager.addComponent<N_Queen_Progress>(scene.context().settings());
  auto& resources = manager.addComponent<N_Queen_Resource_Manager>();
  resources.filledCellMaterial = looks::kFilledCellMaterial;
  resources.emptyCellMaterial = looks::kEmptyCellMaterial;
  return manager;
}

GameObject& addBoard(Scene& scene) {
  addPanel(scene, "Board_Frame", frameOf(kBoardArea, 0.2f), looks::kBoardFrameMaterial, nullptr,
           0.2f);
  GameObject& board = scene.createObject("Board");
  auto& grid = board.addComponent<N_Queen_MainGrid>();
  // A recipe, not a cell: the grid component uses this function to furnish its cells, and none are
  // made here.
  grid.gridElement = queenCell;
  grid.area = kBoardArea;
  return board;
}

// Over the play board, in front of it; its backdrop takes every tap that lands on it, so
// no queen is placed unseen. The close button sits in the side column's free place.
GameObject& addHintBoard(Scene& scene, GameObject& closeButton) {
  GameObject& hintBoard = scene.createObject("HintBoard");
  auto& grid = hintBoard.addComponent<N_Queen_Solution_Grid>();
  grid.solutionElement = hintCell;
  grid.area = kBoardArea;
  GameObject& backdrop =
      addPanel(scene, "HintBoard_Backdrop", frameOf(kBoardArea, kHintBackdropDepth),
               looks::kHintBackdropMaterial, &hintBoard, 0.2f);
  backdrop.setTappable(true);
  grid.solutionGridBg = &backdrop;
  // The button was made with the side column; as a child of the hint board it is shown and hidden
  // together with it.
  closeButton.setParent(&hintBoard);
  // Must be set before createNqueenGrid runs, which passes the list to both the clearing and the
  // fitting of the board; a child left out of it could be moved or scaled with the cells.
  grid.pinned = {&backdrop, &closeButton};
  return hintBoard;
}

ScreenButton functionButton(const char* name, const char* caption, NqueenButtonType type,
                            bool main = false) {
  // One component type serves these buttons, and the enum value it is given tells their presses
  // apart.
  return {name, caption, main, behaviour<N_Queen_Functionalities>(type)};
}

SideColumn sideColumn() {
  SideColumn column;
  column.looks = accent();
  column.title = "N-Queens";
  column.gameId = kGameId;
  // buildPlay reads these by position: 0 level, 1 moves, 2 max queens, 3 placed.
  column.labels = {{"Label_Level", "Level : 1"},
                   {"Label_Moves", "Moves : 0"},
                   {"Label_MaxQueens", "Max Queens : 4"},
                   {"Label_Placed", "Total Placed : 0"}};
  // Three a row; the hint and its close button share the last row.
  column.buttons = {
      functionButton("Button_Verify", "Verify", NqueenButtonType::verify, true),
      undoButton(behaviour<N_Queen_Functionalities>(NqueenButtonType::undo)),
      redoButton(behaviour<N_Queen_Functionalities>(NqueenButtonType::redo)),
      functionButton("Button_Reset", "Reset", NqueenButtonType::reset),
      functionButton("Button_Previous", "Previous", NqueenButtonType::previous),
      functionButton("Button_Next", "Next", NqueenButtonType::next),
      functionButton("Button_Home", "Home", NqueenButtonType::home),
      functionButton("Button_Hint", "Hint", NqueenButtonType::hint),
      functionButton("Button_CloseHint", "Close", NqueenButtonType::closeHint),
  };
  // Nine buttons fill three rows exactly; a tenth would start a fourth.
  column.buttonColumns = 3;
  column.successCaption = "Solved! Well done.";
  column.failureCaption = "Not solved yet.";
  column.messageView = [](GameObject& object) -> MessageView& {
    return object.addComponent<N_Queen_MessageView>();
  };
  return column;
}

void buildPlay(Scene& scene) {
  addBackground(scene);
  GameObject& manager = addManager(scene);
  GameObject& board = addBoard(scene);
  // Has to come before addHintBoard, which takes over the close button made here.
  const SideColumnObjects column = buildSideColumn(scene, sideColumn());
  auto& info = column.infoPanel->addComponent<N_Queen_Game_Info>();
  info.levelNumber = column.labels[0];
  info.totalMoves = column.labels[1];
  info.maxQueens = column.labels[2];
  info.plcaedQueens = column.labels[3];
  // Positions in sideColumn's button list: 1 is undo, 2 is redo and 8 is the hint's close button.
  // A button inserted ahead of one of them shifts it, and the keys below would then press the
  // wrong one.
  GameObject& undo = *column.buttons[1];
  GameObject& redo = *column.buttons[2];
  GameObject& closeHint = *column.buttons[8];
  GameObject& hintBoard = addHintBoard(scene, closeHint);

  // Added after the board, the side column and the hint board, because its pointers refer to all
  // three.
  auto& controller = manager.addComponent<N_Queen_Manager>();
  controller.nQueenMainGrid = &board;
  controller.messageView = column.messageView;
  controller.gameInfoObject = column.infoPanel;
  controller.nQueenSolutionGrid = &hintBoard;
  // Escape is left alone while the hint board (and its close button) is hidden.
  auto& keys = manager.addComponent<KeyShortcuts>();
  keys.onKeyTap(kKeyBackspace, undo);
  keys.onKeyTap(kKeyDelete, undo);
  keys.onKeyTap(kKeyEscape, closeHint);
  keys.undoRedoKeys(undo, redo);
  // Play keys rest while the hint board covers the cells, for the same reason that its backdrop
  // takes taps: a queen could otherwise be placed unseen.
  addPlayKeys(scene, accent().focusRing).pauseWhileShown(hintBoard);
}

// ---- Landing and how-to-play scenes ----

// A solved 4 x 4 board: the landing's emblem and the collection's entry.
constexpr PictureGrid kPictureGrid{4, 0.42f, 0.38f, 0.1f, 0.1f, 0.05f};

// Cells are numbered row by row, so cell / 4 is the row and cell % 4 the column. Cell 13 is row 3,
// column 1, and the table holds 3 for column 1, so a queen stands there; the others are at 2, 4
// and 11.
bool queenAt(std::size_t cell) {
  static constexpr std::array<std::size_t, 4> kRowByColumn{1, 3, 0, 2};
  return kRowByColumn[cell % 4] == cell / 4;
}

void drawBoardPicture(Scene& scene, GameObject& frame) {
  const std::vector<GameObject*> cells =
      addPictureCells(scene, frame, kPictureGrid, looks::kBoardFrameMaterial, [](std::size_t i) {
        // Only the queens' cells are filled here; attacked cells keep the empty look, unlike on
        // the play board.
        return queenAt(i) ? looks::kFilledCellMaterial : looks::kEmptyCellMaterial;
      });
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (queenAt(i)) cells[i]->addComponent<PictureSlot>(looks::kQueenPicture);
  }
}

void addEmblem(Scene& scene, float centreY) {
  addBoardPicture(scene, drawBoardPicture, "Emblem", {0.0f, centreY, 0.1f}, kPictureGrid.size());
}

ScreenButton landingButton(const char* name, const char* caption,
                           NQueen_HomeScreenOptionEnum option, bool main = false) {
  return {name, caption, main, behaviour<PlayN_Queen>(option)};
}

// Until the more-games screen is built, its button looks unavailable.
void quietenMoreGames(Scene& scene) {
  if (scene.context().hasScene(kMoreGamesScene)) return;
  // Found by the name buildLanding gives it; if the two names differ, the button simply keeps its
  // normal look.
  GameObject* button = scene.find("Button_MoreGames");
  if (button == nullptr) return;
  if (auto* slot = button->getComponent<MaterialSlot>()) {
    slot->setMaterial(looks::kUnavailableButtonMaterial);
  }
  if (auto* label = button->getComponent<TextLabel>()) {
    // Works on a copy of the current style, so everything but the colour and the weight stays as
    // it was.
    TextStyle style = label->style();
    style.color = kMutedInk;
    style.bold = false;
    label->setStyle(style);
  }
}

void buildLanding(Scene& scene) {
  LandingScreen screen;
  screen.looks = accent();
  screen.title = "N-Queens";
  screen.tagline = "Place N queens on an N\u00d7N board so that none attacks another.";
  screen.emblem = addEmblem;
  screen.buttons = {
      landingButton("Button_Play", "P L A Y", NQueen_HomeScreenOptionEnum::Play, true),
      landingButton("Button_HowToPlay", "HOW TO PLAY", NQueen_HomeScreenOptionEnum::HowToPlay),
      landingButton("Button_MoreGames", "MORE GAMES", NQueen_HomeScreenOptionEnum::MoreGames),
      landingButton("Button_Exit", "E X I T", NQueen_HomeScreenOptionEnum::Exit),
  };
  // A short-lived reader of the stored level, attached to no object. The level comes back clamped,
  // so the lookup below asks for an index from 0 to 16.
  const N_Queen_Progress progress(scene.context().settings());
  // Only a game saved at the current level brings up the continue button; one saved at another
  // level does not.
  if (SavedGames(scene.context()).hasGameAt(kGameId, progress.getNqueenLevel())) {
    screen.continueButton = continueButton(behaviour<SceneButton>(kLandingPress, kPlayScene));
  }
  buildLandingScreen(scene, screen);
  // Runs after the screen is built, since it looks for a button that does not exist before.
  quietenMoreGames(scene);
}

// The count must follow the list: an extra line does not compile, and a missing one leaves a null
// pointer that buildHowToPlay would try to copy as text.
constexpr std::array<const char*, 7> kRules{{
    "Place N queens so that no two attack each other.",
    "A queen attacks its row, its column and both diagonals.",
    "Tap a white cell for a queen; shaded cells are attacked.",
    "Judged when N queens stand or no white cell is left.",
    "Undo takes back the last queen, Redo puts it back; Reset clears.",
    "Hint shows one solution; Previous and Next change N.",
    "Keys: Backspace or u undoes, Ctrl+Y redoes, Esc closes the hint.",
}};

void buildHowToPlay(Scene& scene) {
  HowToPlayScreen screen;
  screen.looks = accent();
  screen.rules.assign(kRules.begin(), kRules.end());
  screen.back = {"Button_Back", "Back", true, behaviour<N_Queen_Back>()};
  buildHowToPlayScreen(scene, screen);
}

}  // namespace

GameModule gameModule() {
  GameModule module;
  module.id = kGameId;
  module.title = "N-Queens";
  module.tagline = "Place queens so that none attacks another";
  module.keywords = {"puzzle", "queens", "chess"};
  module.accent = kAccent;
  module.leadsToMoreGames = true;
  module.landingScene = kLandingScene;
  // Pairs each scene name with its build function; nothing is built at this point.
  module.scenes = {
      {kLandingScene, buildLanding}, {kHowToPlayScene, buildHowToPlay}, {kPlayScene, buildPlay}};
  module.boardPicture = drawBoardPicture;
  // The number of levels is one more than the highest index, 16 + 1 = 17. The policy is handed
  // over as a function and is not called here.
  module.progress = {N_Queen_Constants::nQueenInfoStoreKey, nQueenLevels, kHighestLevelIndex + 1,
                     1};
  module.registerLooks = registerLooks;
  module.checkInvariants = checkInvariants;
  module.speech = speech();
  return module;
}

}  // namespace tapgrid::n_queens
