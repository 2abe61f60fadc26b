// The tic-tac-toe scenes and their looks.
#include "tic_tac_toe/scenes.h"

#include <array>
#include <string>
#include <vector>

#include "framework/focus.h"
#include "framework/key_shortcuts.h"
#include "framework/scene_button.h"
#include "framework/scene_kit.h"
#include "framework/screens.h"
#include "platform/color_text.h"
#include "tic_tac_toe/ttt_button.h"
#include "tic_tac_toe/ttt_constants.h"
#include "tic_tac_toe/ttt_game_info.h"
#include "tic_tac_toe/ttt_grid_element.h"
#include "tic_tac_toe/ttt_invariants.h"
#include "tic_tac_toe/ttt_key_shortcuts.h"
#include "tic_tac_toe/ttt_main_grid.h"
#include "tic_tac_toe/ttt_manager.h"
#include "tic_tac_toe/ttt_match_result.h"
#include "tic_tac_toe/ttt_menu_buttons.h"
#include "tic_tac_toe/ttt_progress.h"
#include "tic_tac_toe/ttt_resource_manager.h"
#include "tic_tac_toe/ttt_select_level_manager.h"
#include "tic_tac_toe/ttt_speech.h"
#include "tic_tac_toe/ttt_title.h"

namespace tapgrid::tic_tac_toe {

namespace {

// Builds the menu and match scenes from shared scene parts and hands them over as one GameModule.
// gameModule() passes buildMenu and buildMatch on as functions under their scene names, together
// with the progress, looks and speech of the game. Each builder puts a tagged manager object in
// its scene, creates the panels or the board, and stores pointers to them in the manager's
// component, which works on them from then on. The builders refer to materials by name only, and
// registerLooks defines those names. Both scenes take their button looks from accent().
constexpr Rgb kAccent{0xb4, 0x54, 0x0f};
constexpr Rgb kFrame{0x2c, 0x3e, 0x57};
constexpr Rgb kWhite{0xff, 0xff, 0xff};

// The cells are laid out in the board's own space by the grid layout rule (about
// 10.3 x 7.5 units); the board is scaled and placed to the right of the side column.
constexpr float kBoardScale = 0.9f;
// At scale 0.9 the board is about 9.3 x 6.75 units, so around this centre it spans x from about
// -1.7 to 7.6 and y from about -3.6 to 3.2.
constexpr Vec3 kBoardAt{2.92f, -0.2f, 0.0f};
constexpr float kCellCorner = 0.12f;
constexpr float kSymbolSize = 0.62f;  // share of the cell's height

// The looks are scoped by the game's id and derived from kAccent, so the side column, the focus
// ring and the menu buttons change together when that colour does.
AccentLooks accent() {
  return accentLooks(lookScope(kGameId), kAccent);
}

// The names added here are the ones the tiles, the board frame and the result backdrop ask for; a
// material renamed or dropped here has to change there too.
void registerLooks(ScopedLooks& book) {
  book.addMaterial(looks::kCellMaterial, {kWhite, kWhite, 0.0f});
  book.addMaterial(looks::kBoardFrameMaterial, {kFrame, kFrame, 0.0f});
  book.addMaterial(looks::kResultMaterial, {kWhite, kAccent, 0.06f});
}

// ---- Match scene ----

// A cell view: a white tile with its symbol label in front.
void buildCell(GameObject& cell) {
  cell.setTappable(true);
  cell.addComponent<MaterialSlot>(looks::kCellMaterial, kCellCorner);
  auto& element = cell.addComponent<TTT_GridElement>();
  GameObject& symbol = cell.scene().createObject("Symbol", &cell);
  // A smaller z is nearer the viewer: the symbol sits just before its tile, while the board frame
  // at 0.1 lies behind the tiles.
  symbol.setLocalPosition({0.0f, 0.0f, -0.01f});
  symbol.addComponent<TextLabel>("", textStyle(kSymbolSize, kWhite, TextAlign::Centre, true));
  // The element keeps the symbol object itself, so the label, empty for now, can be reached later
  // without a search by name.
  element.myChild = &symbol;
}

// Makes the board object and its frame but no cells: buildCell is handed to the grid as a
// function, to be run for each cell the grid creates.
TTT_MainGrid& addBoard(Scene& scene) {
  GameObject& board = scene.createObject("Board");
  board.setLocalPosition(kBoardAt);
  board.setLocalScale({kBoardScale, kBoardScale, 1.0f});
  auto& grid = board.addComponent<TTT_MainGrid>();
  grid.gridElement = buildCell;
  // The frame shows through the gaps between the cells as the board's lines.
  grid.frame = &addPanel(scene, "Board_Frame", {0.0f, 0.0f, 1.0f, 1.0f, 0.1f},
                         looks::kBoardFrameMaterial, &board, 0.2f);
  return grid;
}

// The buttons of the match share one behaviour class, and the enum value passed here tells them
// apart. Reset is the one that asks for the main look.
ScreenButton functionButton(const char* name, const char* caption, TTT_Button_Enum type,
                            bool main = false) {
  return {name, caption, main, behaviour<TTT_Button>(type)};
}

// Describes the column as data; buildSideColumn() makes the objects. The order of labels and
// buttons matters, because buildMatch picks both out by index.
SideColumn sideColumn() {
  SideColumn column;
  column.looks = accent();
  column.title = "Tic-Tac-Toe";
  column.gameId = kGameId;
  // The controller writes every label when the match starts.
  column.labels = {
      {"Label_Level", ""}, {"Label_Turn", ""}, {"Label_Player1", ""}, {"Label_Player2", ""}};
  // buildMatch binds keys to buttons 0, 3 and 4, that is Home, undo and redo. A button inserted
  // before one of them would shift the keys to the wrong button unless those indexes change too.
  column.buttons = {
      functionButton("Button_Home", "Home", TTT_Button_Enum::home),
      functionButton("Button_Reset", "Reset", TTT_Button_Enum::reset, true),
      functionButton("Button_Next", "Next", TTT_Button_Enum::next),
      undoButton(behaviour<TTT_Button>(TTT_Button_Enum::undo)),
      redoButton(behaviour<TTT_Button>(TTT_Button_Enum::redo)),
  };
  column.buttonColumns = 3;
  column.tip = "A whole row, column or diagonal wins.";
  // The match shows its own result panel where the message would stand.
  column.withMessageView = false;
  return column;
}

// Below the buttons, in the room the side column keeps for its message.
GameObject& addMatchResult(Scene& scene) {
  constexpr float kHeight = 2.6f;
  GameObject& panel = scene.createObject("MatchResult");
  // With a height of 2.6 around y = -2.25 the panel covers y from -3.55 to -0.95. Inside it the
  // result label spans 0.2 to 1.1 and the winner label -1.1 to 0.2, so they meet without
  // overlapping.
  panel.setLocalPosition({kSideColumnX, -2.25f, -0.5f});
  addPanel(scene, "MatchResult_Backdrop", {0.0f, 0.0f, kSideColumnWidth, kHeight},
           looks::kResultMaterial, &panel);
  auto& result = panel.addComponent<TTT_MatchResult>();
  result.matchResult = &addLabel(scene, "Label_Result", "", {0.0f, 0.65f, 6.6f, 0.9f, -0.1f},
                                 textStyle(0.8f, kAccent, TextAlign::Centre, true), &panel);
  result.winnerName = &addLabel(scene, "Label_Winner", "", {0.0f, -0.45f, 6.6f, 1.3f, -0.1f},
                                textStyle(0.9f, kInk, TextAlign::Centre, true), &panel);
  // Starts hidden, since the board cursor pauses for as long as this panel is shown; left active,
  // it would block the keys from the first move.
  panel.setActive(false);
  return panel;
}

// Creates the controller first and then fills in its pointers as the board, the side column and
// the result panel come into being. The keys come last because they need the finished grid,
// buttons and result panel.
void buildMatch(Scene& scene) {
  addBackground(scene);
  GameObject& manager = scene.createObject("Manager");
  manager.setTag(TTT_Constants::gameManagerTag);
  manager.addComponent<TTT_ResourceManager>();
  auto& controller = manager.addComponent<TTT_Manager>();

  TTT_MainGrid& grid = addBoard(scene);
  controller.ttt_MainGrid = &grid.gameObject();
  const SideColumnObjects column = buildSideColumn(scene, sideColumn());
  auto& info = column.infoPanel->addComponent<TTT_GameInfo>();
  // These indexes follow the label order in sideColumn(): level, turn, player 1, player 2.
  info.levelNumber = column.labels[0];
  info.playerNum = column.labels[1];
  info.player1 = column.labels[2];
  info.player2 = column.labels[3];
  controller.gameInfo = &info;
  controller.messageBg = &addMatchResult(scene);
  addMatchKeys(manager.addComponent<KeyShortcuts>(), grid, *column.buttons[0], *column.buttons[3],
               *column.buttons[4]);
  BoardCursor& cursor = addPlayKeys(scene, accent().focusRing);
  // Refuses just the cells whose element says it is not clickable; an object without a
  // TTT_GridElement is let through.
  cursor.setActable([](const GameObject& cell) {
    const auto* element = cell.getComponent<TTT_GridElement>();
    return element == nullptr || element->getIsClickable();
  });
  // The result covers the board: a key must not reach the cells under it.
  cursor.pauseWhileShown(*controller.messageBg);
}

// ---- Menu scene ----

// A small board with a finished line: the landing's emblem and the collection's entry.
constexpr PictureGrid kPictureGrid{3, 0.48f, 0.44f, 0.08f, 0.1f, 0.06f};

// Serves both as the emblem of the landing screen and, through gameModule(), as the board picture
// of the collection. The nine marks are read by cell index, so kPictureGrid has to stay 3 cells
// wide.
void drawBoardPicture(Scene& scene, GameObject& frame) {
  static constexpr std::array<const char*, 9> kMarks{"X", "O", "", "", "X", "O", "", "", "X"};
  const std::vector<GameObject*> cells =
      addPictureCells(scene, frame, kPictureGrid, looks::kBoardFrameMaterial,
                      [](std::size_t) { return looks::kCellMaterial; });
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const std::string mark = kMarks[i];
    if (mark.empty()) continue;
    // Cells are numbered row by row, so on a 3 x 3 board the diagonal is 0, 4 and 8, a step of
    // size + 1. Another size would need another step.
    const bool line = i % 4 == 0;  // the main diagonal
    // The colour tag overrides the ink of the style: the three X on the diagonal come out red and
    // the two O blue.
    cells[i]->addComponent<TextLabel>(colorTagged(mark, line          ? "red"
                                                        : mark == "X" ? "black"
                                                                      : "blue"),
                                      textStyle(0.75f, kInk, TextAlign::Centre, true));
  }
}

void addEmblem(Scene& scene, float centreY) {
  addBoardPicture(scene, drawBoardPicture, "Emblem", {0.0f, centreY, 0.1f}, kPictureGrid.size());
}

// An empty heading adds no label; the options panel uses this because the landing screen already
// has its title.
GameObject& addMenuPanel(Scene& scene, const std::string& name, const std::string& heading) {
  GameObject& panel = scene.createObject(name);
  if (!heading.empty()) {
    addLabel(scene, name + "_Heading", heading, {0.0f, -0.45f, 14.0f, 0.8f},
             textStyle(0.7f, kInk, TextAlign::Centre, true), &panel);
  }
  return panel;
}

// T is the behaviour run on a press and choice the value it is given, an opponent type or a level
// index. The button is made in the scene and then put under the panel, so that it shows and hides
// with it.
template <class T, class Choice>
GameObject& addMenuButton(Scene& scene, GameObject& panel, const std::string& name,
                          const std::string& caption, Box box, bool main, Choice choice) {
  const AccentLooks looks = accent();
  T& button = addButton<T>(scene, name, caption, box, main ? looks.filled : looks.quiet, choice);
  button.gameObject().setParent(&panel);
  return button.gameObject();
}

GameObject& addOpponentPanel(Scene& scene) {
  GameObject& panel = addMenuPanel(scene, "Panel_Opponent", "Who do you play against?");
  // Two buttons 4.8 wide at x = -2.7 and 2.7 leave a gap of 0.6 around the middle.
  addMenuButton<TTT_SelectOpponent>(scene, panel, "Button_Computer", "Computer",
                                    {-2.7f, -1.9f, 4.8f, 1.3f}, true, TTT_OpponentType::computer);
  addMenuButton<TTT_SelectOpponent>(scene, panel, "Button_Friend", "A friend",
                                    {2.7f, -1.9f, 4.8f, 1.3f}, false, TTT_OpponentType::friend_);
  addLabel(scene, "Label_Opponent_Note", "The computer plays O; X always starts.",
           {0.0f, -3.2f, 12.0f, 0.6f}, textStyle(0.75f, kMutedInk), &panel);
  return panel;
}

GameObject& addLevelPanel(Scene& scene) {
  GameObject& panel = addMenuPanel(scene, "Panel_Level", "Choose the board");
  for (std::int32_t index = 0; index < TTT_Progress::kTotalLevels; ++index) {
    // The button's caption and name use the board size, but its behaviour gets the zero-based
    // index: index 0 is the 3 x 3 board, index 4 the 7 x 7 one.
    const std::string size = std::to_string(index + 3);
    // Subtracting 2 centres five buttons: x runs -5.2, -2.6, 0, 2.6, 5.2. Another number of levels
    // would need another offset.
    const float x = 2.6f * static_cast<float>(index - 2);
    addMenuButton<TTT_SelectLevel>(scene, panel, "Button_Size_" + size, size + " \u00d7 " + size,
                                   {x, -1.9f, 2.3f, 1.5f}, index == 0, index);
  }
  addLabel(scene, "Label_Level_Note", "A whole row, column or diagonal wins.",
           {0.0f, -3.3f, 12.0f, 0.6f}, textStyle(0.75f, kMutedInk), &panel);
  return panel;
}

void buildMenu(Scene& scene) {
  LandingScreen screen;
  screen.looks = accent();
  screen.titleBehaviour = behaviour<TTT_Title>();
  screen.tagline =
      "Tic-tac-toe on boards from 3\u00d73 to 7\u00d77, against a friend or the computer.";
  screen.emblem = addEmblem;
  screen.buttons = {
      {"Button_Play", "Play", true, behaviour<TTT_Options>(TTT_PlayOptions::play)},
      {"Button_Exit", "Exit", false, behaviour<TTT_Options>(TTT_PlayOptions::exit)},
  };
  // The button exists only when there is a match to continue, which is why the loop below has to
  // cope with a name that is not found.
  if (hasMatchToContinue(scene.context())) {
    // Pressed like the other entries of its panel.
    screen.continueButton = continueButton(behaviour<SceneButton>(kOptionsPress, kMatchScene));
  }
  screen.escapeGoesBack = false;  // its panels step back one at a time (addMenuKeys)
  buildLandingScreen(scene, screen);

  GameObject& options = addMenuPanel(scene, "Panel_Options", "");
  // buildLandingScreen() has to run first, since it creates these buttons. Moving them under the
  // options panel lets the menu hide them as one group when it shows another panel.
  for (const char* name : {kContinueButtonName, "Button_Play", "Button_Exit"}) {
    if (GameObject* button = scene.find(name)) button->setParent(&options);
  }

  GameObject& manager = scene.createObject("Manager");
  manager.setTag(TTT_Constants::gameManagerTag);
  auto& menu = manager.addComponent<TTT_SelectLevelManager>();
  // The three panels are the steps of the menu: options, opponent, board size. All pointers are
  // set before addMenuKeys() receives the menu.
  menu.selectOptionsParent = &options;
  menu.selectOpponentParent = &addOpponentPanel(scene);
  menu.selectLevelParent = &addLevelPanel(scene);
  addMenuKeys(manager.addComponent<KeyShortcuts>(), menu, scene);
}

}  // namespace

GameModule gameModule() {
  GameModule module;
  module.id = kGameId;
  module.title = "Tic-Tac-Toe";
  module.tagline = "Take a whole row, column or diagonal on boards from 3×3 to 7×7";
  module.keywords = {"tic-tac-toe", "noughts and crosses", "board game", "two players"};
  module.accent = kAccent;
  module.landingScene = kMenuScene;
  // The landing scene named above has to be among these entries, and the continue button of the
  // menu leads to the match scene by the same name.
  module.scenes = {{kMenuScene, buildMenu}, {kMatchScene, buildMatch}};
  module.boardPicture = drawBoardPicture;
  module.progress = {TTT_Constants::tttGameCurrentLevel, tttLevels, TTT_Progress::kTotalLevels, 1};
  module.registerLooks = registerLooks;
  module.checkInvariants = checkInvariants;
  module.speech = speech();
  return module;
}

}  // namespace tapgrid::tic_tac_toe
