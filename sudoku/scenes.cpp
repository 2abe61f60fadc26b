// The Sudoku scenes and their looks.
#include "sudoku/scenes.h"

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "framework/focus.h"
#include "framework/info_panel.h"
#include "framework/key_shortcuts.h"
#include "framework/saved_games.h"
#include "framework/scene_button.h"
#include "framework/scene_kit.h"
#include "framework/screens.h"
#include "platform/key_names.h"
#include "sudoku/grid_element.h"
#include "sudoku/keyboard.h"
#include "sudoku/landing_buttons.h"
#include "sudoku/main_grid.h"
#include "sudoku/resorce_manager.h"
#include "sudoku/sub_grid.h"
#include "sudoku/sudoku_functionalities.h"
#include "sudoku/sudoku_game_info.h"
#include "sudoku/sudoku_invariants.h"
#include "sudoku/sudoku_manager.h"
#include "sudoku/sudoku_progress.h"
#include "sudoku/sudoku_speech.h"

namespace tapgrid::sudoku {

namespace {

// Builds the landing, how-to-play and play scenes, registers the looks they use and hands
// everything over as one `GameModule`. The play scene is put together from helpers that each make
// one part: the board with its cells, the resources, the side column, the selection mark and the
// number picker. `buildPlay` then gives the manager pointers to those parts and adds the keys that
// work on them. Board and picker are laid out from the constants below, and objects refer to looks
// by name, so a name used in a scene must also be registered in `registerLooks`.
constexpr Rgb kAccent{0x2b, 0x5f, 0xb3};

// The board: thin gaps between the cells of a box, wide ones between boxes.
constexpr float kCell = 0.94f;
constexpr float kCellGap = 0.05f;
constexpr float kBoxGap = 0.14f;
constexpr float kFramePad = 0.14f;
constexpr float kCellCorner = 0.1f;
// Nine cells have eight gaps between them, six inside boxes and two between boxes: 8.46 + 0.30 +
// 0.28 = 9.04.
constexpr float kBoardSpan = 9 * kCell + 6 * kCellGap + 2 * kBoxGap;
// Three cells and the two thin gaps between them: 2.82 + 0.10 = 2.92.
constexpr float kBoxSpan = 3 * kCell + 2 * kCellGap;
constexpr Vec3 kBoardCentre{3.95f, 0.0f, 0.0f};

constexpr float kSideX = kSideColumnX;
constexpr float kSideWidth = kSideColumnWidth;

// The picker opens below the buttons, over the message and the tip, so Hint and Reset
// stay in reach while it is open; nearer than everything else. Two rows of five:
// 1-5, then 6-9 and Clear.
constexpr Vec3 kPickerCentre{kSideX, -3.3f, -2.0f};
constexpr float kPickerHeight = 3.3f;
constexpr float kOptionWidth = 1.26f;
constexpr float kOptionHeight = 1.0f;
// Leaves 0.14 between options 1.26 wide; a row of five spans 4 * 1.4 + 1.26 = 6.86.
constexpr float kOptionStepX = 1.4f;
constexpr float kOptionStepY = 1.12f;
// The rows lie at 0.12 and -1.0. The lower one ends at -1.5, inside the panel's edge at -1.65, and
// the upper one reaches 0.62, just under the close button, whose lower edge is at 0.67.
constexpr float kFirstOptionRowY = 0.12f;
constexpr float kPickerTitleY = 1.12f;

AccentLooks accent() {
  return accentLooks(lookScope(kGameId), kAccent);
}

void registerLooks(ScopedLooks& book) {
  const Rgb prefilled{0xd6, 0xdf, 0xec};
  const Rgb white{0xff, 0xff, 0xff};
  const Rgb frame{0x2c, 0x3e, 0x57};
  const Rgb box{0xb9, 0xc4, 0xd3};
  book.addMaterial(looks::kPrefilledCellMaterial, {prefilled, prefilled, 0.0f});
  book.addMaterial(looks::kOpenCellMaterial, {white, white, 0.0f});
  book.addMaterial(looks::kSelectedCellMaterial, {{0xff, 0xf1, 0xc2}, kAccent, 0.06f});
  book.addMaterial(looks::kBoardFrameMaterial, {frame, frame, 0.0f});
  book.addMaterial(looks::kBoxMaterial, {box, box, 0.0f});
  for (int digit = 1; digit <= 9; ++digit) {
    book.addPicture(looks::digitPicture(digit), {std::to_string(digit), kInk, std::nullopt, 0.62f});
  }
  book.addPicture(looks::kClearPicture, {"\u232b", kAccent, std::nullopt, 0.7f});
  // Notes have pictures of their own, so a candidate can be drawn in the muted ink while an
  // entered digit uses the normal one.
  for (int digit = 1; digit <= 9; ++digit) {
    book.addPicture(looks::notePicture(digit),
                    {std::to_string(digit), kMutedInk, std::nullopt, 1.0f});
  }
}

// ---- Play scene ----

// Centre offsets of the nine columns from the board centre, left to right; rows use
// the same offsets, top to bottom.
std::array<float, 9> lineOffsets() {
  std::array<float, 9> offsets{};
  // The first centre lies half a cell in from the left edge: -4.52 + 0.47 = -4.05.
  float position = -kBoardSpan * 0.5f + kCell * 0.5f;
  for (std::size_t i = 0; i < offsets.size(); ++i) {
    offsets[i] = position;
    // The wide gap follows indices 2 and 5. Steps are 0.99 inside a box and 1.08 across its edge,
    // so the centres run -4.05, -3.06, -2.07, -0.99 and then 0 for the middle column.
    position += kCell + (i % 3 == 2 ? kBoxGap : kCellGap);
  }
  return offsets;
}

// The fifth number of each panel's box is its depth, where larger is farther away: the frame at
// 0.2 lies behind the boxes at 0.1. The frame is 9.04 + 0.28 = 9.32 wide, which leaves the same
// rim on every side of the board.
void addBoardBackdrop(Scene& scene, GameObject& board) {
  const float frame = kBoardSpan + 2 * kFramePad;
  addPanel(scene, "Board_Frame", {0.0f, 0.0f, frame, frame, 0.2f}, looks::kBoardFrameMaterial,
           &board, 0.22f);
  const auto offsets = lineOffsets();
  for (std::size_t r = 0; r < 3; ++r) {
    for (std::size_t c = 0; c < 3; ++c) {
      // A box is centred on its middle cell, at index 1, 4 or 7 of the offsets. The vertical
      // offset is negated because row 0 is at the top and y grows upwards.
      addPanel(scene, "Box_" + std::to_string(r) + "_" + std::to_string(c),
               {offsets[c * 3 + 1], -offsets[r * 3 + 1], kBoxSpan, kBoxSpan, 0.1f},
               looks::kBoxMaterial, &board, kCellCorner);
    }
  }
}

// Makes the panel, its digit picture and the link back to the board. The digit picture gets no
// look here, since `GridElement::setMyValue` chooses it from the value. The cell keeps a pointer
// to `grid`, which must therefore live as long as the cell does.
GameObject& addCell(Scene& scene, const MainGrid& grid, GameObject& row, std::size_t r,
                    std::size_t c, float x) {
  const std::string name = "Cell_" + std::to_string(r) + "_" + std::to_string(c);
  GameObject& cell =
      addPanel(scene, name, {x, 0.0f, kCell, kCell}, looks::kOpenCellMaterial, &row, kCellCorner);
  cell.setTappable(true);
  auto& element = cell.addComponent<GridElement>();
  element.myChild = &addPicture(scene, name + "_Digit", cell, {0.0f, 0.0f, kCell, kCell, -0.02f});
  element.mainGrid = &grid;
  // The notes in a 3x3, 1 top left to 9 bottom right, hidden until noted.
  element.addNotes = [&scene, name](GridElement& noted) {
    // This can run long after `addCell` has returned, so `name` is held as a copy, while `scene`
    // is held by reference and must still exist.
    constexpr float kNoteStep = kCell / 3.0f;
    for (int digit = 1; digit <= 9; ++digit) {
      // For digit 6, 5 % 3 - 1 = 1 and 5 / 3 - 1 = 0, which puts it one step right of the centre
      // in the middle row.
      const float x = kNoteStep * static_cast<float>((digit - 1) % 3 - 1);
      const float y = -kNoteStep * static_cast<float>((digit - 1) / 3 - 1);
      GameObject& note =
          addPicture(scene, name + "_Note_" + std::to_string(digit), noted.gameObject(),
                     {x, y, kNoteStep, kNoteStep, -0.02f}, looks::notePicture(digit));
      note.setActive(false);
      // `MainGrid::showNotes` finds the note for a digit at index digit - 1, so the objects must
      // be stored in that order.
      noted.noteObjects[static_cast<std::size_t>(digit - 1)] = &note;
    }
  };
  return cell;
}

MainGrid& addBoard(Scene& scene) {
  GameObject& board = scene.createObject("Board");
  board.setLocalPosition(kBoardCentre);
  auto& grid = board.addComponent<MainGrid>();
  addBoardBackdrop(scene, board);
  const auto offsets = lineOffsets();
  for (std::size_t r = 0; r < offsets.size(); ++r) {
    GameObject& row = scene.createObject("Row_" + std::to_string(r), &board);
    // The first offset is the most negative, so negating it puts row 0 at +4.05, the top of the
    // board.
    row.setLocalPosition({0.0f, -offsets[r], 0.0f});
    auto& subGrid = row.addComponent<SubGrid>();
    for (std::size_t c = 0; c < offsets.size(); ++c) {
      subGrid.myChildArr.push_back(&addCell(scene, grid, row, r, c, offsets[c]));
    }
    // `MainGrid` uses the place in `rowObjArr` as the row number, so the rows must be added from
    // top to bottom.
    grid.rowObjArr.push_back(&row);
  }
  return grid;
}

void addResources(Scene& scene) {
  GameObject& object = scene.createObject("ResourceManager");
  // `findResorceManager` searches by this tag; without it neither the cells nor the picker options
  // could get their digit pictures.
  object.setTag(SudokuConstants::resourceManagerTag);
  auto& resources = object.addComponent<ResorceManager>();
  // The order matters: `getNumericSprite` takes the picture at index digit - 1.
  for (int digit = 1; digit <= 9; ++digit) {
    resources.arrayOfNumberSprites.push_back(looks::digitPicture(digit));
  }
  resources.preFilledCellMaterial = looks::kPrefilledCellMaterial;
  resources.emptyCellMaterial = looks::kOpenCellMaterial;
}

GameObject& addOption(Scene& scene, GameObject& picker, std::string name, Box box,
                      const ButtonLook& look) {
  GameObject& option = addPanel(scene, std::move(name), box, look.material, &picker);
  option.setTappable(true);
  return option;
}

// Slot 0-9 of the two option rows: its centre in the picker.
Vec3 optionSlot(int slot) {
  // Slot 7 gives 7 % 5 - 2 = 0 and 7 / 5 = 1, so it lies in the middle of the second row, at x 0
  // and y 0.12 - 1.12 = -1.0.
  const float x = kOptionStepX * static_cast<float>(slot % 5 - 2);
  const float y = kFirstOptionRowY - kOptionStepY * static_cast<float>(slot / 5);
  return {x, y, -0.1f};
}

// `digit` settles only the slot and the object names. The value and the picture come later from
// `KeyboardOprions::start`, which goes by the option's place in the list.
GameObject& addDigitOption(Scene& scene, GameObject& picker, int digit, const ButtonLook& look) {
  const Vec3 at = optionSlot(digit - 1);
  const std::string name = "Option_" + std::to_string(digit);
  GameObject& option =
      addOption(scene, picker, name, {at.x, at.y, kOptionWidth, kOptionHeight, at.z}, look);
  auto& element = option.addComponent<KeyboardElement>();
  element.myChild = &addPicture(scene, name + "_Picture", option,
                                {0.0f, 0.0f, kOptionHeight, kOptionHeight, -0.01f});
  return option;
}

GameObject& addClearOption(Scene& scene, GameObject& picker, const ButtonLook& look) {
  const Vec3 at = optionSlot(9);
  GameObject& option = addOption(scene, picker, "Option_Clear",
                                 {at.x, at.y, kOptionWidth, kOptionHeight, at.z}, look);
  auto& element = option.addComponent<KeyboardElement>();
  // The picture is named here because `setMyValue` returns before choosing one when the value is
  // -1.
  element.myChild = &addPicture(scene, "Option_Clear_Picture", option,
                                {0.0f, 0.0f, 0.8f, 0.8f, -0.01f}, looks::kClearPicture);
  return option;
}

GameObject& addPicker(Scene& scene, const AccentLooks& buttons) {
  GameObject& picker = scene.createObject("NumberPicker");
  picker.setLocalPosition(kPickerCentre);
  // Taps between the options land on the backdrop, not on the buttons under it.
  GameObject& backdrop = addPanel(scene, "Picker_Backdrop", {0.0f, 0.0f, kSideWidth, kPickerHeight},
                                  tapgrid::looks::kPanel, &picker);
  backdrop.setTappable(true);
  addLabel(scene, "Picker_Title", "Choose a digit", {-0.6f, kPickerTitleY, 5.4f, 0.7f, -0.1f},
           textStyle(0.75f, kInk, TextAlign::Left, true), &picker);
  // The title's box runs from -3.3 to 2.1 and this button starts at 2.3, so the two do not
  // overlap.
  GameObject& close = addPanel(scene, "Picker_Close", {2.85f, kPickerTitleY, 1.1f, 0.9f, -0.1f},
                               buttons.quiet.material, &picker);
  close.setTappable(true);
  close.addComponent<TextLabel>("\u2715", textStyle(0.55f, kAccent, TextAlign::Centre, true));
  close.addComponent<CloseOption>();

  auto& options = picker.addComponent<KeyboardOprions>();
  for (int digit = 1; digit <= 9; ++digit) {
    options.optionList.push_back(&addDigitOption(scene, picker, digit, buttons.quiet));
  }
  // Must stay the last entry, because `KeyboardOprions::start` gives -1 to whichever option ends
  // the list.
  options.optionList.push_back(&addClearOption(scene, picker, buttons.quiet));
  addPickerKeys(picker.addComponent<KeyShortcuts>(), options, close);
  return picker;
}

// The mark has no parent, so it belongs to no single cell, and it starts hidden because no cell is
// chosen yet.
GameObject& addSelectionMark(Scene& scene) {
  GameObject& mark = addPanel(scene, "Selection", {0.0f, 0.0f, kCell, kCell},
                              looks::kSelectedCellMaterial, nullptr, kCellCorner);
  mark.setActive(false);
  return mark;
}

ScreenButton functionButton(const char* name, const char* caption, ButtonType type,
                            bool main = false) {
  return {name, caption, main, behaviour<SudokuFunctionalities>(type)};
}

// `buildPlay` picks objects out of this column by place: labels 0 and 1 are the level and the
// moves, buttons 1 and 2 are Undo and Redo, and the last button is Notes. Adding or moving an
// entry means checking those indices as well.
SideColumn sideColumn() {
  SideColumn column;
  column.looks = accent();
  column.title = "Sudoku";
  column.gameId = kGameId;
  column.labels = {{"Label_Level", "Level : 1"}, {"Label_Moves", "Moves : 0"}};
  // Three a row, so the column is no taller than before Undo and Redo joined it.
  column.buttons = {
      functionButton("Button_Verify", "Verify", ButtonType::verify, true),
      undoButton(behaviour<SudokuHistoryButton>(HistoryStep::undo)),
      redoButton(behaviour<SudokuHistoryButton>(HistoryStep::redo)),
      functionButton("Button_Hint", "Hint", ButtonType::hint),
      functionButton("Button_Previous", "Previous", ButtonType::previous),
      functionButton("Button_Next", "Next", ButtonType::next),
      functionButton("Button_Reset", "Reset", ButtonType::reset),
      functionButton("Button_Home", "Home", ButtonType::home),
      {"Button_Notes", SudokuNotesButton::kCaptionOff, false,
       behaviour<SudokuNotesButton>(accent().quiet, accent().filled)},
  };
  column.buttonColumns = 3;
  column.successCaption = "Solved! Well done.";
  column.failureCaption = "Not solved yet.";
  column.tip = "Tap an empty cell to choose a digit.";
  return column;
}

// Digits go straight into the focused open cell, as a picker entry would; Backspace,
// Delete and 0 clear it; Enter and Space tap it, opening the picker.
void addCursorKeys(BoardCursor& cursor, SudokuManager& controller) {
  // Dereferences `optionPlane`, so the manager must already have its picker when this function is
  // called.
  cursor.pauseWhileShown(*controller.optionPlane);
  // Gives null for no object, for an object that is not a cell and for a cell that is not open, so
  // callers need a single test.
  const auto openCell = [](const GameObject* cell) -> const GridElement* {
    const GridElement* element = cell == nullptr ? nullptr : cell->getComponent<GridElement>();
    return element != nullptr && element->getIsClickable() ? element : nullptr;
  };
  cursor.setActable([openCell](const GameObject& cell) { return openCell(&cell) != nullptr; });
  auto& keys = cursor.gameObject().addComponent<KeyShortcuts>();
  for (const std::string& key : keyNames()) {
    const std::optional<int> digit = digitOfKey(key);
    // An empty `digit` does not equal 0, so this last test holds only for the key 0 and not for
    // keys that are no digit.
    const bool clears = key == kKeyBackspace || key == kKeyDelete || digit == 0;
    if (!digit && !clears) continue;
    // Clearing is -1 here, the same value the Clear option sends, so the key 0 passes -1 and not
    // 0.
    const std::int32_t value = clears ? -1 : *digit;
    keys.onKeyDo(key, [&cursor, &controller, openCell, value] {
      // While the picker is open its own shortcuts handle the digits, so this handler leaves them
      // alone.
      if (!cursor.ringShown() || controller.optionPlane->activeInHierarchy()) return false;
      const GridElement* element = openCell(cursor.focusedCell());
      if (element == nullptr) return false;
      // The position has to go first: `userSelectedNumber` is given only a value, not the cell it
      // is meant for.
      controller.openOptionPanel(element->getMyPos());
      controller.userSelectedNumber(value);
      return true;
    });
  }
}

// The manager is created first and its pointers are filled in as the parts are built. The order of
// the later steps matters: `Picker_Title` can be found only after `addPicker` has made it, and the
// cursor keys come last because they read `optionPlane`.
void buildPlay(Scene& scene) {
  addBackground(scene);
  GameObject& manager = scene.createObject("Manager");
  manager.setTag(SudokuConstants::gameManagerTag);
  manager.addComponent<SudokuProgress>(scene.context().settings());
  auto& controller = manager.addComponent<SudokuManager>();
  addResources(scene);

  controller.gridObj = &addBoard(scene).gameObject();
  const SideColumnObjects column = buildSideColumn(scene, sideColumn());
  auto& info = column.infoPanel->addComponent<Sudoku_GameInfo>();
  info.levelNumber = column.labels[0];
  info.totalMoves = column.labels[1];
  controller.gameInfo = column.infoPanel;
  controller.messageView = column.messageView;
  controller.selectionMark = &addSelectionMark(scene);
  controller.optionPlane = &addPicker(scene, accent());
  GameObject& notes = *column.buttons.back();
  notes.getComponent<SudokuNotesButton>()->pickerTitle = scene.find("Picker_Title");
  // These shortcuts sit on the manager object and not on the picker, so Undo and Redo do not
  // depend on the picker being shown.
  auto& keys = manager.addComponent<KeyShortcuts>();
  keys.undoRedoKeys(*column.buttons[1], *column.buttons[2]);
  addCursorKeys(addPlayKeys(scene, accent().focusRing), controller);
}

// ---- Landing and how-to-play scenes ----

// A corner of a puzzle in the play screen's looks: five givens among open cells. The
// landing's emblem and the collection's entry.
void drawBoardPicture(Scene& scene, GameObject& frame) {
  // A value of -1 stands for an open cell. The cell index is used directly on this list, so the
  // picture may have at most nine cells.
  static constexpr std::array<int, 9> kDigits{5, -1, 3, -1, 7, -1, 1, -1, 9};
  const std::vector<GameObject*> cells =
      addPictureCells(scene, frame, {}, looks::kBoardFrameMaterial, [](std::size_t i) {
        return kDigits[i] > 0 ? looks::kPrefilledCellMaterial : looks::kOpenCellMaterial;
      });
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (kDigits[i] > 0) cells[i]->addComponent<PictureSlot>(looks::digitPicture(kDigits[i]));
  }
}

void addEmblem(Scene& scene, float centreY) {
  addBoardPicture(scene, drawBoardPicture, "Emblem", {0.0f, centreY, 0.1f}, PictureGrid{}.size());
}

void buildLanding(Scene& scene) {
  LandingScreen screen;
  screen.looks = accent();
  screen.title = "Sudoku";
  screen.tagline = "Ten classic puzzles. Fill every row, column and box with 1 to 9.";
  screen.emblem = addEmblem;
  screen.buttons = {
      {"Button_Play", "Play", true, behaviour<PlaySudoku>(HomeScreenOptionEnum::Play)},
      {"Button_HowToPlay", "How to play", false,
       behaviour<PlaySudoku>(HomeScreenOptionEnum::HowToPlay)},
      {"Button_Exit", "Exit", false, behaviour<PlaySudoku>(HomeScreenOptionEnum::Exit)},
  };
  const SudokuProgress progress(scene.context().settings());
  if (SavedGames(scene.context()).hasGameAt(kGameId, progress.getSudokuLevel())) {
    // Loads the same scene as Play, but Play first drops the saved game through `PlaySudoku`,
    // while this button leaves it in place. It is offered only when a game is saved for the
    // current level.
    screen.continueButton = continueButton(behaviour<SceneButton>(kLandingPress, kPlayScene));
  }
  buildLandingScreen(scene, screen);
}

// The size is written out, so it must follow the list: more texts than ten would not compile, and
// fewer would leave null pointers at the end.
constexpr std::array<const char*, 10> kRules{{
    "Fill every empty cell with a digit from 1 to 9.",
    "Each row, column and 3\u00d73 box holds every digit once.",
    "Tap an empty cell, then pick a digit, or \u232b to clear it.",
    "Shaded cells are given and cannot be changed.",
    "Verify checks the board; Hint fills the first empty cell.",
    "Reset starts again; Previous and Next change the puzzle.",
    "Undo takes back an entry, Redo puts it back; hints stay.",
    "Keyboard: 1\u20139 pick a digit, Backspace clears, Esc closes.",
    "u or Ctrl+Z undoes, Ctrl+Y redoes.",
    "Notes (n) pencils small candidates; an entered digit clears them.",
}};

void buildHowToPlay(Scene& scene) {
  HowToPlayScreen screen;
  screen.looks = accent();
  screen.rules.assign(kRules.begin(), kRules.end());
  screen.back = {"Button_Back", "Back", true, behaviour<Sudoku_Back>()};
  buildHowToPlayScreen(scene, screen);
}

}  // namespace

// Both the registration and the resource list build the name here, so they cannot drift apart;
// digit 5 gives "sudoku_digit_5".
std::string looks::digitPicture(int digit) {
  return "sudoku_digit_" + std::to_string(digit);
}

std::string looks::notePicture(int digit) {
  return "sudoku_note_" + std::to_string(digit);
}

// The scenes are listed as names with build functions, so none is built by this call. The names
// must be the ones the buttons pass when they load a scene.
GameModule gameModule() {
  GameModule module;
  module.id = kGameId;
  module.title = "Sudoku";
  module.tagline = "Fill the 9×9 grid so every row, column and box holds 1 to 9";
  module.keywords = {"puzzle", "sudoku", "numbers"};
  module.accent = kAccent;
  module.landingScene = kLandingScene;
  module.scenes = {
      {kLandingScene, buildLanding}, {kHowToPlayScene, buildHowToPlay}, {kPlayScene, buildPlay}};
  module.boardPicture = drawBoardPicture;
  module.progress = {SudokuConstants::sudokuLevelInfoStoreKey, sudokuLevels,
                     static_cast<std::int32_t>(SudokuData::kLevelCount), 1};
  module.registerLooks = registerLooks;
  module.checkInvariants = checkInvariants;
  module.speech = speech();
  return module;
}

}  // namespace tapgrid::sudoku
