// Keyboard focus: the ring, the board cursor and the menu focus.
#include "framework/focus.h"

#include <algorithm>
#include <cmath>

#include "framework/press_animation.h"
#include "framework/scene_kit.h"
#include "platform/contrast.h"
#include "platform/game_context.h"
#include "platform/key_names.h"
#include "platform/visuals.h"

namespace tapgrid {

namespace {

// In front of the target, behind anything drawn over the board (pickers, messages).
constexpr float kRingLift = 0.05f;
// Both menu sizes are in scene units whatever the button's size, because show() cancels the
// target's scale.
constexpr float kMenuRingThickness = 0.07f;
constexpr float kMenuRingOutset = 0.05f;
// The order top, bottom, left, right is the one frame() counts on when it places four bars by
// index.
constexpr const char* kBarNames[] = {"FocusRing_Top", "FocusRing_Bottom", "FocusRing_Left",
                                     "FocusRing_Right"};

// With no overlays listed the answer is false, so the keys are never held back.
bool anyShown(const std::vector<GameObject*>& overlays) {
  return std::any_of(overlays.begin(), overlays.end(),
                     [](const GameObject* overlay) { return overlay->activeInHierarchy(); });
}

bool startsWith(const std::string& text, std::string_view prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

// Positions closer than this share a row (or a column).
constexpr float kSameLine = 0.05f;

std::vector<float> distinctSorted(std::vector<float> values) {
  std::sort(values.begin(), values.end());
  std::vector<float> lines;
  for (const float value : values) {
    if (lines.empty() || value - lines.back() > kSameLine) lines.push_back(value);
  }
  return lines;
}

int lineOf(const std::vector<float>& lines, float value) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (std::fabs(lines[i] - value) <= kSameLine) return static_cast<int>(i);
  }
  return 0;
}

}  // namespace

FocusRing::FocusRing(Scene& scene, const std::string& material, float outset)
    : scene_(&scene), material_(material), outset_(outset) {
  build();
}

void FocusRing::build() {
  root_ = &scene_->createObject("FocusRing");
  // A rebuild follows the loss of the old root, so the old bar pointers are dropped before new
  // ones are added. The dark bars take places 0 to 3 and the light ones 4 to 7, as show() expects.
  bars_.clear();
  for (const char* name : kBarNames) {
    bars_.push_back(&addPanel(*scene_, name, {0.0f, 0.0f, 1.0f, 1.0f}, material_, root_, 0.0f));
  }
  // A light band inside the dark one, so the ring shows on dark fills as on light ones.
  for (const char* name : kBarNames) {
    bars_.push_back(&addPanel(*scene_, std::string(name) + "_Light", {0.0f, 0.0f, 1.0f, 1.0f},
                              looks::kFocusRingLight, root_, 0.0f));
  }
  root_->setActive(false);
}

namespace {

// Four bars framing a `width` x `height` box, `thickness` thick, inside its edge.
void frame(const std::vector<GameObject*>& bars, std::size_t first, float width, float height,
           float thickness, float z) {
  // Bars are placed by their centres, half a thickness in from the edge. With width 2 and
  // thickness 0.1, x is 0.95 and the bar's outer side lies at 0.95 + 0.05 = 1, exactly on the box.
  const float x = (width - thickness) * 0.5f;
  const float y = (height - thickness) * 0.5f;
  bars[first]->setLocalPosition({0.0f, y, z});
  bars[first]->setLocalScale({width, thickness, 1.0f});
  bars[first + 1]->setLocalPosition({0.0f, -y, z});
  bars[first + 1]->setLocalScale({width, thickness, 1.0f});
  bars[first + 2]->setLocalPosition({-x, 0.0f, z});
  bars[first + 2]->setLocalScale({thickness, height, 1.0f});
  bars[first + 3]->setLocalPosition({x, 0.0f, z});
  bars[first + 3]->setLocalScale({thickness, height, 1.0f});
}

}  // namespace

void FocusRing::show(GameObject& target) {
  if (target_ != nullptr) target_->setFocused(false);
  // A ring belongs to its target, so it hides, moves and is pressed with it; one that went
  // with a destroyed target is made again.
  if (root_->destroyed()) build();
  target_ = &target;
  target.setFocused(true);
  shown_ = true;
  // The size it rests at: a target caught in its press animation is smaller for a moment.
  const auto* press = target.getComponent<Tappable>();
  const Vec3 local = target.localScale();
  Vec3 size = target.worldScale();
  // Dividing the world scale by the local one leaves the parents' share, which is then applied to
  // the resting scale. A button resting at 2 but caught at 1.8 under a parent of 0.5 has a world
  // size of 0.9, and 0.9 / 1.8 * 2 gives 1. A local scale of 0 cannot be divided by, so the world
  // size stands.
  if (press != nullptr && press->restScale() && local.x != 0.0f && local.y != 0.0f) {
    const Vec3 rest = *press->restScale();
    size = {size.x / local.x * rest.x, size.y / local.y * rest.y, size.z};
  }
  // The root's scale below divides by both sides, so a target without width or height gets no ring
  // drawn around it.
  if (size.x == 0.0f || size.y == 0.0f) return;
  // On a cell the ring is a tenth of the shorter side within limits: 0.8 gives 0.08, 0.4 is raised
  // to 0.06 and 2 is cut to 0.1. An outset above zero marks a menu ring, which has a fixed
  // thickness.
  const float thickness = outset_ > 0.0f ? kMenuRingThickness
                                         : std::clamp(std::min(size.x, size.y) * 0.1f, 0.06f, 0.1f);
  // A positive outset keeps the ring off the target (a button); on a cell it straddles the
  // edge, so it shows on the smallest cells too, half over the gap to the neighbours.
  const float grow = outset_ > 0.0f ? outset_ + thickness : thickness * 0.5f;
  const float width = size.x + 2.0f * grow;
  const float height = size.y + 2.0f * grow;
  const float light = thickness * 0.5f;
  root_->setParent(&target);
  // In scene units at the target's rest size.
  root_->setLocalScale({1.0f / size.x, 1.0f / size.y, 1.0f});
  root_->setLocalPosition({0.0f, 0.0f, -kRingLift});
  frame(bars_, 0, width, height, thickness, 0.0f);
  // Smaller by one thickness on each side, so the light band's outer edge meets the inner edge of
  // the dark one.
  frame(bars_, 4, width - 2.0f * thickness, height - 2.0f * thickness, light, 0.0f);
  root_->setActive(true);
}

// The bars stay under the last target and are only switched off; the next show() moves them to the
// new one.
void FocusRing::hide() {
  if (target_ != nullptr) target_->setFocused(false);
  target_ = nullptr;
  shown_ = false;
  root_->setActive(false);
}

// Tab and Shift+Tab have moves of their own: MenuFocus steps with them, while BoardCursor turns
// them down.
std::optional<FocusMove> focusMoveOfKey(const std::string& key) {
  if (key == kKeyArrowUp) return FocusMove::up;
  if (key == kKeyArrowDown) return FocusMove::down;
  if (key == kKeyArrowLeft) return FocusMove::left;
  if (key == kKeyArrowRight) return FocusMove::right;
  if (key == kKeyHome) return FocusMove::rowStart;
  if (key == kKeyEnd) return FocusMove::rowEnd;
  if (key == kKeyTab) return FocusMove::next;
  if (key == kKeyShiftTab) return FocusMove::previous;
  return std::nullopt;
}

bool isPressKey(const std::string& key) {
  return key == kKeyEnter || key == kKeySpace;
}

// ---- BoardCursor ----

void BoardCursor::start() {
  // The outset of 0 selects the cell form of the ring. Until this has run ring_ is empty, and
  // onKey and onFocusRequest answer false.
  ring_.emplace(gameObject().scene(), ringMaterial_, 0.0f);
}

bool BoardCursor::paused() const {
  return anyShown(overlays_);
}

void BoardCursor::refreshCells() {
  const Scene& scene = gameObject().scene();
  const bool stale = std::any_of(cells_.begin(), cells_.end(),
                                 [](const Cell& cell) { return cell.object->destroyed(); });
  // The list is kept while it has cells, none of them is destroyed and the scene's object count is
  // unchanged; otherwise it is built anew from the scene.
  if (!stale && !cells_.empty() && objectCount_ == scene.objects().size()) return;
  objectCount_ = scene.objects().size();
  // Remembered only to find the same object in the new list; it is compared by address and not
  // followed, as it may be the destroyed one.
  GameObject* focusedObject =
      focused_ && *focused_ < cells_.size() ? cells_[*focused_].object : nullptr;
  cells_.clear();
  focused_.reset();
  std::vector<GameObject*> found;
  std::vector<float> xs;
  std::vector<float> ys;
  for (const auto& object : scene.objects()) {
    if (object->destroyed() || !object->tappable() || !startsWith(object->name(), "Cell_")) {
      continue;
    }
    found.push_back(object.get());
    xs.push_back(object->worldPosition().x);
    ys.push_back(-object->worldPosition().y);  // rows from the top
  }
  // Rows and columns come from where the cells stand and not from their names, so gaps and
  // differently sized boards need no special case.
  const std::vector<float> columns = distinctSorted(xs);
  const std::vector<float> rows = distinctSorted(ys);
  for (std::size_t i = 0; i < found.size(); ++i) {
    cells_.push_back({found[i], lineOf(rows, ys[i]), lineOf(columns, xs[i])});
  }
  // Sorted by row, then by column. Home and End rely on this order, and so does the choice of the
  // first cell in focusedCell.
  std::sort(cells_.begin(), cells_.end(), [](const Cell& a, const Cell& b) {
    return a.row != b.row ? a.row < b.row : a.column < b.column;
  });
  // Sorting moved the indices, so the focus is found again by object. If that cell is gone
  // focused_ stays empty, and focusedCell picks a new one.
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    if (cells_[i].object == focusedObject) focused_ = i;
  }
}

// A row or column off the board matches nothing, so an arrow at the edge gets no cell and does not
// wrap round.
std::optional<std::size_t> BoardCursor::cellAt(int row, int column) const {
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    if (cells_[i].row == row && cells_[i].column == column) return i;
  }
  return std::nullopt;
}

GameObject* BoardCursor::focusedCell() {
  refreshCells();
  if (cells_.empty()) return nullptr;
  if (!focused_) {
    // The first cell is the fallback. The loop prefers the first one actable_ accepts, or simply
    // the first when no such test is set.
    focused_ = 0;
    for (std::size_t i = 0; i < cells_.size(); ++i) {
      if (!actable_ || actable_(*cells_[i].object)) {
        focused_ = i;
        break;
      }
    }
  }
  return cells_[*focused_].object;
}

// The index must be one of cells_, and the ring must exist; the callers check both beforehand.
void BoardCursor::focus(std::size_t index) {
  focused_ = index;
  ring_->show(*cells_[index].object);
}

bool BoardCursor::onKey(const std::string& key) {
  if (!ring_ || paused()) return false;
  const std::optional<FocusMove> move = focusMoveOfKey(key);
  const bool press = isPressKey(key);
  // Tab and Shift+Tab are left unclaimed here, together with every key that neither moves nor
  // presses.
  if ((!move || *move == FocusMove::next || *move == FocusMove::previous) && !press) return false;
  GameObject* cell = focusedCell();
  if (cell == nullptr) return false;
  // Read before focus(), which shows the ring on this cell and would make the answer true each
  // time.
  const bool wasShown = ring_->shown() && ring_->target() == cell;
  focus(*focused_);
  // A press acts at once, even when the ring was not showing; only the arrows and Home or End
  // spend their first key on showing it.
  if (press) {
    context().tapObject(*cell);
    return true;
  }
  // The first arrow only shows where the cursor is.
  if (!wasShown) return true;
  // Presses have returned by now and other keys were refused above, so move holds a value from
  // here on.
  const Cell here = cells_[*focused_];
  std::optional<std::size_t> next;
  switch (*move) {
    case FocusMove::up:
      next = cellAt(here.row - 1, here.column);
      break;
    case FocusMove::down:
      next = cellAt(here.row + 1, here.column);
      break;
    case FocusMove::left:
      next = cellAt(here.row, here.column - 1);
      break;
    case FocusMove::right:
      next = cellAt(here.row, here.column + 1);
      break;
    case FocusMove::rowStart:
    case FocusMove::rowEnd:
      // The list is sorted, so Home keeps the first match and End goes on overwriting until the
      // last. For a row at indices 5 to 9 they give 5 and 9.
      for (std::size_t i = 0; i < cells_.size(); ++i) {
        if (cells_[i].row != here.row) continue;
        if (!next || *move == FocusMove::rowEnd) next = i;
      }
      break;
    default:
      break;
  }
  // At the edge next is empty: the cursor stays where it is, but the key still counts as handled.
  if (next) focus(*next);
  return true;
}

// Takes the focus only for one of the board's cells; for any other object it answers false and
// leaves the ring alone.
bool BoardCursor::onFocusRequest(GameObject& target) {
  if (!ring_ || paused()) return false;
  refreshCells();
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    if (cells_[i].object != &target) continue;
    focus(i);
    return true;
  }
  return false;
}

// ---- MenuFocus ----

void MenuFocus::start() {
  ring_.emplace(gameObject().scene(), ringMaterial_, kMenuRingOutset);
}

void MenuFocus::refreshButtons() {
  // Without discovery the list is left as it is. With it, the list is rebuilt only when the number
  // of objects in the scene has changed.
  if (!discover_) return;
  const Scene& scene = gameObject().scene();
  if (objectCount_ == scene.objects().size()) return;
  objectCount_ = scene.objects().size();
  GameObject* kept = focused_ && *focused_ < buttons_.size() ? buttons_[*focused_] : nullptr;
  buttons_.clear();
  focused_.reset();
  for (const auto& object : scene.objects()) {
    if (!object->destroyed() && object->tappable() && startsWith(object->name(), "Button_")) {
      buttons_.push_back(object.get());
    }
  }
  // Reading order: rows from the top, left to right within a row.
  std::stable_sort(buttons_.begin(), buttons_.end(), [](GameObject* a, GameObject* b) {
    const Vec3 pa = a->worldPosition();
    const Vec3 pb = b->worldPosition();
    if (std::fabs(pa.y - pb.y) > kSameLine) return pa.y > pb.y;
    return pa.x < pb.x;
  });
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    if (buttons_[i] == kept) focused_ = i;
  }
}

// Goes by the ring and not by focused_, so a press has no target until the ring has been shown.
GameObject* MenuFocus::focusedButton() const {
  return ring_ && ring_->shown() ? ring_->target() : nullptr;
}

bool MenuFocus::step(int direction) {
  const auto count = static_cast<int>(buttons_.size());
  if (count == 0) return false;
  // With no focus yet the start lies just outside the list. With three buttons, forwards gives (-1
  // + 1 + 3) % 3 = 0 and backwards (3 - 1 + 3) % 3 = 2.
  int index = focused_ ? static_cast<int>(*focused_) : (direction > 0 ? -1 : count);
  const bool shownHere = focused_ && ring_->shown() && buttons_[*focused_]->activeInHierarchy();
  if (!shownHere && focused_ && buttons_[*focused_]->activeInHierarchy()) {
    ring_->show(*buttons_[*focused_]);  // the first key shows where the focus is
    return true;
  }
  // Wraps round and passes over buttons that are out of play. At most count tries bring it back to
  // where it began, so it ends even when none can be focused.
  for (int tries = 0; tries < count; ++tries) {
    index = (index + direction + count) % count;
    if (buttons_[static_cast<std::size_t>(index)]->activeInHierarchy()) {
      focused_ = static_cast<std::size_t>(index);
      ring_->show(*buttons_[*focused_]);
      return true;
    }
  }
  return false;
}

bool MenuFocus::onKey(const std::string& key) {
  if (!ring_ || anyShown(overlays_)) return false;
  refreshButtons();
  if (isPressKey(key)) {
    GameObject* button = focusedButton();
    // The focused button may have left play since the ring was shown; the key is then not claimed.
    if (button == nullptr || !button->activeInHierarchy()) return false;
    context().tapObject(*button);
    return true;
  }
  const std::optional<FocusMove> move = focusMoveOfKey(key);
  if (!move) return false;
  switch (*move) {
    case FocusMove::up:
    case FocusMove::left:
    case FocusMove::previous:
      return step(-1);
    case FocusMove::down:
    case FocusMove::right:
    case FocusMove::next:
      return step(1);
    case FocusMove::rowStart:
      // Forgetting the focus makes step() enter from outside the list, so it lands on the first
      // button in play, or for End on the last.
      focused_.reset();
      return step(1);
    case FocusMove::rowEnd:
      focused_.reset();
      return step(-1);
  }
  return false;
}

bool MenuFocus::onFocusRequest(GameObject& target) {
  if (!ring_ || anyShown(overlays_)) return false;
  refreshButtons();
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    // A button that is out of play is not focused, and the request is then answered with false.
    if (buttons_[i] != &target || !target.activeInHierarchy()) continue;
    focused_ = i;
    ring_->show(target);
    return true;
  }
  return false;
}

MenuFocus& addMenuFocus(Scene& scene, const std::string& ringMaterial) {
  auto& focus = scene.createObject("Focus").addComponent<MenuFocus>(ringMaterial);
  focus.discoverButtons();
  return focus;
}

BoardCursor& addBoardCursor(Scene& scene, const std::string& ringMaterial) {
  return scene.createObject("Focus").addComponent<BoardCursor>(ringMaterial);
}

const std::vector<ButtonShortcut>& buttonShortcuts() {
  // A button's first entry names its hint; the others are further keys for it.
  static const std::vector<ButtonShortcut> table = {
      {"v", "Button_Verify", "V"},
      {"h", "Button_Hint", "H"},
      {"r", "Button_Reset", "R"},
      {kKeyPageDown, "Button_Next", "PgDn"},
      {kKeyPageUp, "Button_Previous", "PgUp"},
      {kKeyEscape, "Button_Home", "Esc"},
      {kKeyUndo, "Button_Undo", "Ctrl+Z"},
      {kKeyU, "Button_Undo", nullptr},
      {kKeyRedo, "Button_Redo", "Ctrl+Y"},
      {kKeyRedoShifted, "Button_Redo", nullptr},
      {kKeyN, "Button_Notes", "N"},
  };
  return table;
}

namespace {

// Shows its label once a keyboard has been used.
class KeyHint : public Component {
 public:
  // The label is switched on at the start when a keyboard was used earlier, or else at the moment
  // one is first used.
  explicit KeyHint(GameObject& label) : label_(&label) {}
  void start() override { label_->setActive(context().keyboardUsed()); }
  void onKeyboardUsed() override { label_->setActive(true); }

 private:
  GameObject* label_;
};

void addKeyHint(Scene& scene, GameObject& button, const char* hint) {
  const Vec3 size = button.worldScale();
  if (size.x <= 0.0f || size.y <= 0.0f) return;
  const TextLabel* caption = button.getComponent<TextLabel>();
  // Starts from the caption's style, so the hint keeps the settings of the caption that are not
  // replaced below.
  TextStyle style = caption != nullptr ? caption->style() : TextStyle{};
  style.size = 0.95f;
  style.bold = true;
  style.align = TextAlign::Centre;
  // Under the caption, along the button's bottom edge.
  const float height = std::min(0.3f, size.y * 0.28f);
  GameObject& label = addChild(scene, button.name() + "_KeyHint", button,
                               {0.0f, -size.y * 0.5f + height * 0.55f, size.x, height, -0.02f});
  label.addComponent<TextLabel>(hint, style);
  label.setActive(false);
  button.addComponent<KeyHint>(label);
}

}  // namespace

// Buttons are looked up by name at this moment, so they must be created before the call. A scene
// gets only the shortcuts whose buttons it has.
void addButtonShortcuts(KeyShortcuts& keys, Scene& scene) {
  for (const ButtonShortcut& shortcut : buttonShortcuts()) {
    GameObject* button = scene.find(shortcut.button);
    if (button == nullptr) continue;
    keys.onKeyTap(shortcut.key, *button);
    // A further key for the same button has no hint, which avoids a second label on top of the
    // first.
    if (shortcut.hint != nullptr) addKeyHint(scene, *button, shortcut.hint);
  }
}

BoardCursor& addPlayKeys(Scene& scene, const std::string& ringMaterial) {
  GameObject& focus = scene.createObject("Focus");
  auto& cursor = focus.addComponent<BoardCursor>(ringMaterial);
  // The shortcuts share the cursor's object, and the scene's buttons must already exist for them
  // to be bound.
  addButtonShortcuts(focus.addComponent<KeyShortcuts>(), scene);
  return cursor;
}

MenuFocus& addMenuKeys(Scene& scene, const std::string& ringMaterial, const char* back) {
  MenuFocus& focus = addMenuFocus(scene, ringMaterial);
  if (back != nullptr) {
    // Escape is bound only if the named button exists already; with no such button, or with no
    // name given, the menu works without it.
    if (GameObject* button = scene.find(back)) {
      focus.gameObject().addComponent<KeyShortcuts>().onKeyTap(kKeyEscape, *button);
    }
  }
  return focus;
}

void addEscapeToScene(KeyShortcuts& keys, std::string sceneName) {
  // The handler owns its copy of the name, as the parameter is gone when the key arrives. keys is
  // held by reference and must outlive the handler.
  keys.onKeyDo(kKeyEscape, [&keys, sceneName = std::move(sceneName)] {
    // An unknown scene is not loaded, and the key is reported as not handled.
    if (!keys.context().hasScene(sceneName)) return false;
    keys.context().loadScene(sceneName);
    return true;
  });
}

Rgb focusRingColor(Rgb accent, const std::vector<Rgb>& fills) {
  Rgb color = accent;
  const auto enough = [&fills](Rgb candidate) {
    // Every fill must reach a contrast of 3 to 1. With no fills this holds at once, and the accent
    // comes back unchanged.
    return std::all_of(fills.begin(), fills.end(),
                       [candidate](Rgb fill) { return contrastRatio(candidate, fill) >= 3.0; });
  };
  // Darker by a twentieth at a time; black stands out against any light fill.
  for (int step = 0; step < 60 && !enough(color); ++step) {
    const auto darker = [](std::uint8_t value) {
      // The product is worked out as an int, so it does not overflow a byte. The division rounds
      // down, so 200 goes to 190 and then 180, and even a value of 1 still drops to 0.
      return static_cast<std::uint8_t>(value * 19 / 20);
    };
    color = {darker(color.r), darker(color.g), darker(color.b)};
  }
  return color;
}

}  // namespace tapgrid
