// Keyboard focus, one mechanism for every screen: a ring drawn around the focused object, a
// cursor over a board's cells and a focus over a screen's buttons. Enter or Space taps the
// focused object through the normal tap path, so a key does exactly what a finger does.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/key_shortcuts.h"
#include "platform/color_text.h"
#include "platform/component.h"
#include "platform/contrast.h"
#include "platform/game_object.h"
#include "platform/scene.h"

namespace tapgrid {

// A ring around a target, in front of it: a band in `material` (dark) and a light band
// inside it, so it stands out on light and dark fills alike; hidden until shown. A positive
// `outset` draws it that far outside the target (a button), zero inside its edge (a cell).
class FocusRing {
 public:
  FocusRing(Scene& scene, const std::string& material, float outset);
  void show(GameObject& target);
  void hide();
  bool shown() const { return shown_; }
  GameObject* target() const { return target_; }
  GameObject& object() const { return *root_; }

 private:
  void build();

  Scene* scene_;
  std::string material_;
  GameObject* root_ = nullptr;
  std::vector<GameObject*> bars_;
  float outset_;
  GameObject* target_ = nullptr;
  bool shown_ = false;
};

// Keys every focus hears: a step in a direction, or pressing what is focused.
enum class FocusMove { up, down, left, right, rowStart, rowEnd, next, previous };
std::optional<FocusMove> focusMoveOfKey(const std::string& key);
bool isPressKey(const std::string& key);

// A cursor over the board's cells (the scene's tappable "Cell_…" objects, arranged by their
// positions, so every game's naming and orientation work alike). Hidden until the first
// arrow key; it starts on the first cell a player can act on, in reading order; arrows
// stop at the edges, Home and End go to the row's ends, Enter and Space tap the cell.
class BoardCursor : public Component {
 public:
  using CellTest = std::function<bool(const GameObject& cell)>;
  explicit BoardCursor(std::string ringMaterial) : ringMaterial_(std::move(ringMaterial)) {}

  // Where the cursor starts; every cell when unset.
  void setActable(CellTest actable) { actable_ = std::move(actable); }
  // While one of these is shown (a picker, a keypad) the cursor leaves every key alone.
  void pauseWhileShown(GameObject& overlay) { overlays_.push_back(&overlay); }
  // The focused cell (the start cell before the first arrow), or null on a board with none.
  GameObject* focusedCell();
  bool ringShown() const { return ring_ && ring_->shown(); }

  void start() override;
  bool onKey(const std::string& key) override;
  bool onFocusRequest(GameObject& target) override;

 private:
  struct Cell {
    GameObject* object;
    int row;
    int column;
  };
  bool paused() const;
  void refreshCells();
  void focus(std::size_t index);
  std::optional<std::size_t> cellAt(int row, int column) const;

  std::string ringMaterial_;
  CellTest actable_;
  std::vector<GameObject*> overlays_;
  std::optional<FocusRing> ring_;
  std::vector<Cell> cells_;  // in reading order
  std::size_t objectCount_ = 0;
  std::optional<std::size_t> focused_;
};

// A focus over a screen's buttons, in the order given (top to bottom, then left to right).
// Arrows and Tab/Shift+Tab move it, Enter and Space press the focused button, with the same
// press animation and action as a tap. Until a focus key is pressed the ring is hidden and
// Enter is left to the screen's own shortcuts.
class MenuFocus : public Component {
 public:
  explicit MenuFocus(std::string ringMaterial) : ringMaterial_(std::move(ringMaterial)) {}
  // Focusable buttons; hidden ones are skipped. Adding after start is fine.
  void addButton(GameObject& button) { buttons_.push_back(&button); }
  // Every tappable "Button_…" of the scene instead, in reading order of their positions,
  // looked up again whenever objects were added (a panel built later, a dialog).
  void discoverButtons() { discover_ = true; }
  void pauseWhileShown(GameObject& overlay) { overlays_.push_back(&overlay); }
  GameObject* focusedButton() const;

  void start() override;
  bool onKey(const std::string& key) override;
  bool onFocusRequest(GameObject& target) override;

 private:
  bool step(int direction);
  void refreshButtons();

  std::string ringMaterial_;
  std::vector<GameObject*> buttons_;
  std::vector<GameObject*> overlays_;
  std::optional<FocusRing> ring_;
  std::optional<std::size_t> focused_;
  bool discover_ = false;
  std::size_t objectCount_ = 0;
};

// Adds a "Focus" object holding a MenuFocus over the scene's tappable buttons named
// "Button_…" (discoverButtons). Call it last in a builder, so a panel's own keys come first.
MenuFocus& addMenuFocus(Scene& scene, const std::string& ringMaterial);
// Adds a "Focus" object holding a BoardCursor; call it last in a builder too.
BoardCursor& addBoardCursor(Scene& scene, const std::string& ringMaterial);

// The function buttons' shortcuts, the same in every game: v verify, h hint, r reset,
// PageDown next, PageUp previous, Escape home, u and Ctrl+z undo, Ctrl+y and Ctrl+Shift+z
// redo. Each taps its button (by its shared name) while the button is shown.
struct ButtonShortcut {
  std::string_view key;
  const char* button;
  const char* hint;  // shown under the caption once a keyboard has been used
};
const std::vector<ButtonShortcut>& buttonShortcuts();
// Binds every shortcut whose button the scene has, and gives the button a small label
// "<button>_KeyHint" under its caption, hidden until a key has been pressed.
void addButtonShortcuts(KeyShortcuts& keys, Scene& scene);

// A play scene's keys, added last in its builder: the board cursor and the function
// buttons' shortcuts, on an object "Focus". The game adds its own keys to the cursor's
// object or its own components.
BoardCursor& addPlayKeys(Scene& scene, const std::string& ringMaterial);
// A menu screen's keys, added last in its builder: the focus over its buttons and Escape
// tapping `back` (when given and shown).
MenuFocus& addMenuKeys(Scene& scene, const std::string& ringMaterial, const char* back);

// Escape loads `sceneName` (when registered): for a screen with no Back of its own.
void addEscapeToScene(KeyShortcuts& keys, std::string sceneName);

// The accent, darkened as far as needed to stand out 3:1 against every given fill.
Rgb focusRingColor(Rgb accent, const std::vector<Rgb>& fills);

}  // namespace tapgrid
