// The magic-square scenes and their looks.
#include "magic_square/scenes.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "framework/focus.h"
#include "framework/key_shortcuts.h"
#include "framework/saved_games.h"
#include "framework/scene_button.h"
#include "framework/scene_kit.h"
#include "framework/screens.h"
#include "magic_square/ms_buttons.h"
#include "magic_square/ms_constants.h"
#include "magic_square/ms_grid_element.h"
#include "magic_square/ms_invariants.h"
#include "magic_square/ms_keyboard.h"
#include "magic_square/ms_landing.h"
#include "magic_square/ms_main_grid.h"
#include "magic_square/ms_manager.h"
#include "magic_square/ms_panels.h"
#include "magic_square/ms_progress.h"
#include "magic_square/ms_speech.h"
#include "platform/key_names.h"
#include "platform/visuals.h"

namespace tapgrid::magic_square {

namespace {

// Fills the cells and colours the magic sums, and is passed to the framework as the accent of the
// buttons and of the collection's entry.
constexpr Rgb kAccent{0x6b, 0x3f, 0xa0};
constexpr Rgb kWhite{0xff, 0xff, 0xff};

constexpr float kSideX = kSideColumnX;
constexpr float kSideWidth = kSideColumnWidth;

// The board fills the square right of the side column, whatever its order.
constexpr BoardArea kBoardArea{{3.95f, 0.0f, 0.0f}, 9.2f};
// Shared by the cell, the preview inset and the selection mark, so a change here keeps the three
// shapes alike.
constexpr float kCellCorner = 0.12f;
constexpr float kNumberSize = 0.5f;
// The typed number's inset inside the selection ring, and its dimmed ink.
constexpr float kPreviewShare = 0.78f;
constexpr Rgb kPreviewInk{0xb8, 0xa5, 0xdb};
// The running sums: a full line reaching the target in the accent, a full line missing it
// in a warning red, the others muted.
constexpr Rgb kMissedInk{0xb9, 0x1c, 0x1c};

// The message slot at the bottom of the side column; errors show over the result, nearer.
constexpr Vec3 kErrorCentre{kSideX, -3.95f, -1.0f};
constexpr float kErrorHeight = 1.5f;

// The keyboard opens below the buttons, over the messages, so the buttons and the board
// stay in reach: the typed number and keys 1-5 on top, 6-9, 0, delete and OK below.
constexpr Vec3 kKeyboardCentre{kSideX, -3.6f, -2.0f};
// Around y -3.6 this spans -4.9 to -2.3, which covers the whole error box at -4.7 to -3.2. The two
// key rows reach 1.1 from the centre, leaving 0.2 of backdrop above and below.
constexpr float kKeyboardHeight = 2.6f;
constexpr float kKeyWidth = 0.92f;
constexpr float kKeyHeight = 1.0f;
constexpr float kKeyStep = 1.0f;
constexpr float kKeyRowY = 0.6f;  // above and below the keyboard's centre
// Two rows of seven give 14 slots, all taken: two for the typed number, nine digits, 0, delete and
// OK. Another key needs a new layout. The odd count puts the middle column at x 0.
constexpr int kKeyColumns = 7;
constexpr int kInputSlots = 2;

// Play, landing and how-to-play all fetch their button looks here, under the game's own scope, so
// they stay alike.
AccentLooks accent() {
  return accentLooks(lookScope(kGameId), kAccent);
}

// Every name in this game's looks namespace needs its entry here, since the builders below refer
// to materials and pictures by name only. The keypad's backdrop writes out tapgrid::looks because
// a plain looks:: would find this game's namespace first.
void registerLooks(ScopedLooks& book) {
  const Rgb frame{0x33, 0x20, 0x55};
  const Rgb hint{0xe9, 0xe1, 0xf4};
  book.addMaterial(looks::kCellMaterial, {kAccent, kAccent, 0.0f});
  book.addMaterial(looks::kHintCellMaterial, {hint, hint, 0.0f});
  book.addMaterial(looks::kSelectedCellMaterial, {{0x8d, 0x62, 0xc8}, {0xff, 0xc8, 0x45}, 0.09f});
  book.addMaterial(looks::kPreviewMaterial, {frame, frame, 0.0f});
  book.addMaterial(looks::kBoardFrameMaterial, {frame, frame, 0.0f});
  book.addMaterial(looks::kInputMaterial, {{0xf7, 0xf4, 0xfb}, kAccent, 0.04f});
  book.addMaterial(looks::kErrorMaterial, {{0xff, 0xf4, 0xd9}, {0xe0, 0xa1, 0x00}, 0.05f});
  book.addPicture(looks::kWarningPicture, {"!", kWhite, Rgb{0xe0, 0x8a, 0x00}});
}

// ---- Play scene ----

// Every cell the board lays out: its fill, its tap area, and the number on a child.
void fillCell(GameObject& cell) {
  cell.addComponent<MaterialSlot>(looks::kCellMaterial, kCellCorner);
  cell.setTappable(true);
  auto& element = cell.addComponent<MS_GridElement>();
  element.openMaterial = looks::kCellMaterial;
  element.hintMaterial = looks::kHintCellMaterial;
  GameObject& number = cell.scene().createObject("Number", &cell);
  // Smaller z is nearer: the number lies just in front of the cell's fill, and the preview at
  // -0.04 lies in front of the number. Swapping the two depths would let the old number show over
  // the typed one.
  number.setLocalPosition({0.0f, 0.0f, -0.02f});
  number.addComponent<TextLabel>("", textStyle(kNumberSize, kWhite, TextAlign::Centre, true));
  element.myChild = &number;
  // The typed number, dimmed on a dark inset, over the cell's own number until confirmed.
  GameObject& preview = cell.scene().createObject("Preview", &cell);
  preview.setLocalPosition({0.0f, 0.0f, -0.04f});
  preview.setLocalScale({kPreviewShare, kPreviewShare, 1.0f});
  preview.addComponent<MaterialSlot>(looks::kPreviewMaterial, kCellCorner);
  // The label shrinks with its inset, so the size is divided by the same share: 0.5 / 0.78 is
  // about 0.64, and 0.64 of 0.78 is again 0.5 of the cell. Typed and confirmed numbers therefore
  // have the same height.
  preview.addComponent<TextLabel>(
      "", textStyle(kNumberSize / kPreviewShare, kPreviewInk, TextAlign::Centre));
  preview.setActive(false);
  element.preview = &preview;
}

GameObject& addBoard(Scene& scene) {
  GameObject& board = scene.createObject("Board");
  auto& grid = board.addComponent<MS_MainGrid>();
  // Only stored here, not called: the grid component applies it to the cells it lays out, so a new
  // part of a cell belongs in fillCell.
  grid.gridElement = fillCell;
  grid.area = kBoardArea;
  grid.sumLooks = SumLooks{kAccent, kMissedInk, kMutedInk};
  // The frame starts as a unit square at the board's centre and is a child of the board; the grid
  // component gets the pointer to it.
  grid.frame = &addPanel(scene, "Board_Frame", {0.0f, 0.0f, 1.0f, 1.0f}, looks::kBoardFrameMaterial,
                         &board, 0.22f);
  return board;
}

// Of the buttons made through this helper, only Verify asks for the main look; the others rely on
// the default.
ScreenButton functionButton(const char* name, const char* caption, MS_ButtonFunctionalties type,
                            bool main = false) {
  return {name, caption, main, behaviour<MS_Buttons>(type)};
}

// The order of labels and buttons is a contract with buildPlay, which picks them by index: labels
// 0 to 2 are level, target and moves, and buttons 1 and 2 are Undo and Redo. Inserting an entry
// before these means changing the indices there. The starting captions fit level 1, where order 3
// gives 3 * 10 / 2 = 15.
SideColumn sideColumn() {
  SideColumn column;
  column.looks = accent();
  column.title = "Magic Square";
  column.gameId = kGameId;
  column.labels = {{"Label_Level", "Level : 1"},
                   {"Label_Target", "Target : 15"},
                   {"Label_Moves", "Total Moves : 0"}};
  column.buttons = {
      functionButton("Button_Verify", "Verify", MS_ButtonFunctionalties::verify, true),
      undoButton(behaviour<MS_Buttons>(MS_ButtonFunctionalties::undo)),
      redoButton(behaviour<MS_Buttons>(MS_ButtonFunctionalties::redo)),
      functionButton("Button_Hint", "Hint", MS_ButtonFunctionalties::hint),
      functionButton("Button_Previous", "Previous", MS_ButtonFunctionalties::previous),
      functionButton("Button_Next", "Next", MS_ButtonFunctionalties::next),
      functionButton("Button_Reset", "Reset", MS_ButtonFunctionalties::reset),
      functionButton("Button_Home", "Home", MS_ButtonFunctionalties::home),
  };
  // Eight buttons in three columns make three rows, the last one with two buttons.
  column.buttonColumns = 3;
  column.successCaption = "Solved! It's magic.";
  column.failureCaption = "Not magic yet.";
  // The return type has to be written out: a deduced one would drop the reference and return the
  // view by value.
  column.messageView = [](GameObject& object) -> MessageView& {
    return object.addComponent<MS_ResultView>();
  };
  return column;
}

// The parts are placed relative to the view, so moving kErrorCentre moves them all. It starts
// hidden, and buildPlay hands it to the manager.
GameObject& addErrorView(Scene& scene) {
  GameObject& view = scene.createObject("ErrorView");
  view.setLocalPosition(kErrorCentre);
  addPanel(scene, "ErrorView_Backdrop", {0.0f, 0.0f, kSideWidth, kErrorHeight},
           looks::kErrorMaterial, &view);
  addPicture(scene, "ErrorView_Icon", view, {-3.2f, 0.0f, 0.7f, 0.7f, -0.1f},
             looks::kWarningPicture);
  auto& error = view.addComponent<MS_Error>();
  // The text spans x -2.75 to 3.55 and the icon ends at -2.85, so a wider icon or label would make
  // them touch. Both sit 0.1 in front of the backdrop.
  error.errorMessage = &addLabel(scene, "Label_Error", "", {0.4f, 0.0f, 6.3f, 1.3f, -0.1f},
                                 textStyle(0.27f, kInk, TextAlign::Left, true), &view);
  view.setActive(false);
  return view;
}

// The caption sits on the key's own panel object rather than on a child, which is why addNumberKey
// can name the key itself as the element's label holder.
GameObject& addKey(Scene& scene, GameObject& keyboard, std::string name, Vec3 at, float width,
                   const ButtonLook& look, std::string caption = {}) {
  GameObject& key = addPanel(scene, std::move(name), {at.x, at.y, width, kKeyHeight, at.z},
                             look.material, &keyboard);
  key.setTappable(true);
  key.addComponent<TextLabel>(std::move(caption),
                              textStyle(0.5f, look.caption, TextAlign::Centre, true));
  return key;
}

// Slot 0-13 of the two key rows, left to right and top to bottom: its centre.
Vec3 keySlot(int slot) {
  // Integer arithmetic centres the columns: slot 0 gives 0 - 3 = -3, and slot 9 gives 2 - 3 = -1
  // in the lower row. Converting to float before the division would shift every key by half a
  // step.
  const float x = kKeyStep * static_cast<float>(slot % kKeyColumns - kKeyColumns / 2);
  const float y = slot < kKeyColumns ? kKeyRowY : -kKeyRowY;
  return {x, y, -0.1f};
}

// Serves 0 and Delete as well as the digits. Keys 1 to 9 come with an empty caption, while 0 and
// Delete bring their own. OK is built separately because it carries a different component.
MS_KeyboardElement& addNumberKey(Scene& scene, GameObject& keyboard, std::string name, int slot,
                                 const ButtonLook& look, std::string caption = {}) {
  GameObject& key =
      addKey(scene, keyboard, std::move(name), keySlot(slot), kKeyWidth, look, std::move(caption));
  auto& element = key.addComponent<MS_KeyboardElement>();
  element.myChild = &key;
  return element;
}

// The desktop keys: digits, Backspace or Delete and Enter press the keypad's keys while it
// is open; u, Ctrl+z, Ctrl+y and Ctrl+Shift+z the Undo and Redo buttons.
void addKeys(MS_Manager& controller, const MS_Keyboard& keypad, GameObject& undo,
             GameObject& redo) {
  // The shortcuts live on the manager's own object, so the reference the Escape handler keeps to
  // the controller belongs to the same object. The keypad must be complete before this runs, since
  // its keys are looked up and dereferenced here.
  auto& keys = controller.gameObject().addComponent<KeyShortcuts>();
  for (int digit = 0; digit <= 9; ++digit) {
    // The list starts at key 1, so digit 7 is entry 6; 0 has no place in that order and is held
    // apart.
    GameObject* key =
        digit == 0 ? keypad.zeroKey : keypad.optionList[static_cast<std::size_t>(digit - 1)];
    keys.onKeyTap(*digitKeyName(digit), *key);
  }
  // Relies on addKeyboard adding Delete to the list last; a key appended after it would take over
  // Backspace and Delete.
  keys.onKeyTap(kKeyBackspace, *keypad.optionList.back());
  keys.onKeyTap(kKeyDelete, *keypad.optionList.back());
  keys.onKeyTap(kKeyEnter, *keypad.okKey);
  // Returns true only when there was an open keypad to close; with the keypad missing or hidden it
  // does nothing and says so with false.
  keys.onKeyDo(kKeyEscape, [&controller] {
    if (controller.keyboardPlane == nullptr || !controller.keyboardPlane->activeInHierarchy()) {
      return false;
    }
    controller.closeKeyboard();
    return true;
  });
  keys.undoRedoKeys(undo, redo);
}

GameObject& addKeyboard(Scene& scene, const AccentLooks& buttons) {
  GameObject& keyboard = scene.createObject("Keyboard");
  keyboard.setLocalPosition(kKeyboardCentre);
  // Taps between the keys land on the backdrop, not on what lies under it.
  GameObject& backdrop =
      addPanel(scene, "Keyboard_Backdrop", {0.0f, 0.0f, kSideWidth, kKeyboardHeight},
               tapgrid::looks::kPanel, &keyboard);
  backdrop.setTappable(true);
  auto& keys = keyboard.addComponent<MS_Keyboard>();

  // The typed number takes the first two slots of the top row.
  const Vec3 input = keySlot(0);
  // With two slots the box is centred at -3 + 0.5 = -2.5 and is 1.92 wide, from -3.46 to -1.54.
  // These are the outer edges that keys in slots 0 and 1 would have, so the box lines up with the
  // row below.
  const float inputX = input.x + kKeyStep * 0.5f * (kInputSlots - 1);
  const float inputWidth = kKeyStep * (kInputSlots - 1) + kKeyWidth;
  addPanel(scene, "Keyboard_InputBox", {inputX, input.y, inputWidth, kKeyHeight, input.z},
           looks::kInputMaterial, &keyboard, 0.14f);
  keys.inputText =
      &addLabel(scene, "Label_Input", "", {inputX, input.y, inputWidth - 0.3f, kKeyHeight, -0.2f},
                textStyle(0.55f, kInk, TextAlign::Right, true), &keyboard);

  // Number 1 goes to slot 2, right after the input box, and number 6 to slot 7, the first of the
  // lower row. The list must be filled in ascending order, because addKeys finds a digit by its
  // position.
  for (int number = 1; number <= 9; ++number) {
    keys.optionList.push_back(&addNumberKey(scene, keyboard, "Key_" + std::to_string(number),
                                            kInputSlots + number - 1, buttons.quiet)
                                   .gameObject());
  }
  const int zeroSlot = kInputSlots + 9;
  keys.zeroKey = &addNumberKey(scene, keyboard, "Key_0", zeroSlot, buttons.quiet, "0").gameObject();
  // Appended after the nine digits, so it is the list's last entry, the one addKeys reaches
  // through back().
  keys.optionList.push_back(
      &addNumberKey(scene, keyboard, "Key_Delete", zeroSlot + 1, buttons.quiet, "\u232b")
           .gameObject());
  GameObject& ok =
      addKey(scene, keyboard, "Key_Ok", keySlot(zeroSlot + 2), kKeyWidth, buttons.filled, "OK");
  // OK is not in the option list; it reaches the keypad through this pointer, and the keypad knows
  // it as okKey.
  ok.addComponent<MS_GridElement_Ok>().parent = &keys;
  keys.okKey = &ok;
  keyboard.setActive(false);
  return keyboard;
}

// One mark serves the whole board. It has no parent and unit size, stays hidden at first, and is
// handed to the manager rather than to a cell.
GameObject& addSelectionMark(Scene& scene) {
  GameObject& mark = addPanel(scene, "Selection", {0.0f, 0.0f, 1.0f, 1.0f},
                              looks::kSelectedCellMaterial, nullptr, kCellCorner);
  mark.setActive(false);
  return mark;
}

// Builds the parts first and wires them afterwards: the manager receives pointers to the board,
// info panel, message views, selection mark and keypad. The keypad and the side column have to
// exist before addKeys, which needs their buttons, and before the cursor is tied to the keypad.
void buildPlay(Scene& scene) {
  addBackground(scene);
  GameObject& managerObject = scene.createObject("Manager");
  managerObject.setTag(MS_Constants::gameManagerTag);
  auto& manager = managerObject.addComponent<MS_Manager>();

  manager.mainGrid = &addBoard(scene);
  const SideColumnObjects column = buildSideColumn(scene, sideColumn());
  auto& info = column.infoPanel->addComponent<MS_GameInfo>();
  // Indices follow the order of the labels in sideColumn.
  info.levelNumber = column.labels[0];
  info.targetSum = column.labels[1];
  info.totalMoves = column.labels[2];
  manager.gameInfo = column.infoPanel;
  manager.resultView = column.messageView;
  manager.errorView = &addErrorView(scene);
  manager.selectionMark = &addSelectionMark(scene);
  manager.keyboardPlane = &addKeyboard(scene, accent());
  // The keypad component is dereferenced without a check because addKeyboard always adds it.
  // Buttons 1 and 2 are Undo and Redo.
  addKeys(manager, *manager.keyboardPlane->getComponent<MS_Keyboard>(), *column.buttons[1],
          *column.buttons[2]);
  BoardCursor& cursor = addPlayKeys(scene, accent().focusRing);
  // While the keypad is shown, digits and Enter belong to its keys, so the board cursor pauses.
  cursor.pauseWhileShown(*manager.keyboardPlane);
  // An object without a cell element, or a cell that is not touchable at the moment, cannot be
  // acted on from the keyboard. The state is read at each call, not fixed when the scene is built.
  cursor.setActable([](const GameObject& cell) {
    const auto* element = cell.getComponent<MS_GridElement>();
    return element != nullptr && element->getIsTouchable();
  });
}

// ---- Landing and how-to-play scenes ----

// The order-3 square in the board's looks: the landing's emblem and the collection's entry.
void drawBoardPicture(Scene& scene, GameObject& frame) {
  // The same square the odd-order walk produces for n = 3, in reading order; every line adds up to
  // 15. The loop below indexes it by cell, so the picture's grid may not have more than nine
  // cells.
  static constexpr std::array<int, 9> kNumbers{2, 7, 6, 9, 5, 1, 4, 3, 8};
  const std::vector<GameObject*> cells =
      addPictureCells(scene, frame, {}, looks::kBoardFrameMaterial,
                      [](std::size_t) { return looks::kCellMaterial; });
  for (std::size_t i = 0; i < cells.size(); ++i) {
    cells[i]->addComponent<TextLabel>(std::to_string(kNumbers[i]),
                                      textStyle(0.62f, kWhite, TextAlign::Centre, true));
  }
}

// The frame takes the default grid's size, so a different grid in drawBoardPicture needs the same
// change here.
void addEmblem(Scene& scene, float centreY) {
  addBoardPicture(scene, drawBoardPicture, "Emblem", {0.0f, centreY, 0.1f}, PictureGrid{}.size());
}

// The line break makes this a two-line title, which is what twoLineTitle sizes the label for.
std::string titleText() {
  return MS_Title::createColorfulString("  MAGIC", "black") + "\n" +
         MS_Title::createColorfulString("SQUARE", "red");
}

// The title writes itself; its two lines get the room between the emblem and the tagline.
void twoLineTitle(GameObject& title) {
  title.addComponent<MS_Title>();
  title.setLocalPosition({0.0f, 2.05f, 0.0f});
  title.setLocalScale({12.0f, 1.6f, 1.0f});
  // Copies the style and changes only the size, so the colour and alignment set by the landing
  // screen survive. At 0.47 of a height of 1.6, a line takes about 0.75 and two take about 1.5,
  // which just fits.
  if (auto* label = title.getComponent<TextLabel>()) {
    TextStyle style = label->style();
    style.size = 0.47f;
    label->setStyle(style);
  }
}

void buildLanding(Scene& scene) {
  GameObject& manager = scene.createObject("Manager");
  manager.setTag(MS_Constants::gameManagerTag);
  manager.addComponent<MS_Landing>();

  LandingScreen screen;
  screen.looks = accent();
  screen.title = titleText();
  screen.titleBehaviour = twoLineTitle;
  screen.tagline = "Five boards, 3×3 to 7×7. Make every line reach the same sum.";
  screen.emblem = addEmblem;
  screen.buttons = {
      {"Button_Play", "Play", true, behaviour<MS_Landing_Button>(MS_LandingBtn::play)},
      {"Button_HowToPlay", "How to play", false,
       behaviour<MS_Landing_Button>(MS_LandingBtn::howToPlay)},
      {"Button_Exit", "Exit", false, behaviour<MS_Landing_Button>(MS_LandingBtn::exit)},
  };
  // Continue above Play while a game of the stored level is in progress.
  if (SavedGames(scene.context())
          .hasGameAt(kGameId, MS_Progress::getLevel(scene.context().settings()))) {
    // Decided once, while the scene is being built. Without a saved game at the stored level the
    // field keeps its default. The button loads the play scene directly, without going through the
    // Play button's behaviour.
    screen.continueButton =
        continueButton(behaviour<SceneButton>(PressStyle{-0.07f, 0.1f, 0.1f}, kPlayScene));
  }
  buildLandingScreen(scene, screen);
}

// The size is part of the type: raising it without adding a text would leave a null pointer to be
// copied into the screen's rules. The texts repeat facts held elsewhere, such as the keys set in
// addKeys and the target 7 * 50 / 2 = 175, and must change with them.
constexpr std::array<const char*, 9> kRules{{
    "Place every number from 1 to n\u00d7n on the n\u00d7n board, each once.",
    "Every row, every column and both diagonals must add up to the target.",
    "Tap a cell, type its number and press OK; an empty OK clears the cell.",
    "A full board is checked at once; Verify checks it at any time.",
    "Hint fills a random cell from a solution, in black: one hint per row.",
    "Reset empties the board; Previous and Next change the board size.",
    "Five levels: 3\u00d73 (target 15) up to 7\u00d77 (target 175).",
    "Undo takes back the last confirmed number, Redo puts it back; hints stay.",
    "Keyboard: 0\u20139 type, Backspace deletes, Enter confirms, u or Ctrl+Z undoes.",
}};

// Copies all the rules into the screen, so a new text in kRules shows up without a change here.
void buildHowToPlay(Scene& scene) {
  HowToPlayScreen screen;
  screen.looks = accent();
  screen.rules.assign(kRules.begin(), kRules.end());
  screen.back = {"Button_Back", "Back", true, behaviour<MS_Back>()};
  buildHowToPlayScreen(scene, screen);
}

}  // namespace

// Hands the framework functions rather than finished scenes: the builders, looks and invariant
// check are stored here and not run. The landing scene's name must also be among the listed
// scenes. The total of levels is read once, when the module is made.
GameModule gameModule() {
  GameModule module;
  module.id = kGameId;
  module.title = "Magic Square";
  module.tagline = "Make every row, column and diagonal reach the same sum";
  module.keywords = {"puzzle", "magic square", "numbers"};
  module.accent = kAccent;
  module.landingScene = kLandingScene;
  module.scenes = {
      {kLandingScene, buildLanding}, {kHowToPlayScene, buildHowToPlay}, {kPlayScene, buildPlay}};
  module.boardPicture = drawBoardPicture;
  module.progress = {MS_Constants::gameCurrentLevel, MS_Progress::policy,
                     MS_Progress::getTotalLevels(), 1};
  module.registerLooks = registerLooks;
  module.checkInvariants = checkInvariants;
  module.speech = speech();
  return module;
}

}  // namespace tapgrid::magic_square
