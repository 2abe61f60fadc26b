// Reading the accessible scene, and the mirror that tells the page what changed.
#include "platform/accessible_scene.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <memory>
#include <string_view>
#include <utility>

#include "platform/engine.h"
#include "platform/json_out.h"
#include "platform/scene.h"
#include "platform/visuals.h"

namespace tapgrid {

namespace {

bool startsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

bool endsWith(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
    text.replace(at, from.size(), to);
    at += to.size();
  }
}

// The words of a label: colour tags gone, one line, "3 × 3" read as "3 by 3".
std::string spoken(std::string_view marked) {
  std::string text;
  for (const TextRun& run : parseColorTags(marked, Rgb{})) text += run.text;
  std::replace(text.begin(), text.end(), '\n', ' ');
  replaceAll(text, " \u00d7 ", " by ");
  replaceAll(text, "\u00d7", " by ");
  // One space between words, and a word spaced out letter by letter ("W I N N E R !")
  // read as a word.
  std::string words;
  for (const char c : text) {
    if (c != ' ' || (!words.empty() && words.back() != ' ')) words += c;
  }
  if (!words.empty() && words.back() == ' ') words.pop_back();
  bool spacedOut = words.size() >= 5;
  for (std::size_t i = 0; i < words.size() && spacedOut; ++i) {
    spacedOut = (i % 2 == 1) == (words[i] == ' ') && static_cast<unsigned char>(words[i]) < 0x80;
  }
  if (spacedOut) words.erase(std::remove(words.begin(), words.end(), ' '), words.end());
  return words;
}

// Symbols a caption may be, in words.
std::string symbolWords(const std::string& text) {
  static const std::pair<const char*, const char*> kWords[] = {
      {"\u232b", "Delete"}, {"\u2715", "Close"}, {"\u2717", "Wrong"},
      {"\u2713", "Solved"}, {"\u265b", "Queen"},
  };
  for (const auto& [symbol, words] : kWords) {
    if (text == symbol) return words;
  }
  return text;
}

std::optional<std::pair<int, int>> cellPlace(std::string_view name) {
  if (!startsWith(name, "Cell_")) return std::nullopt;
  name.remove_prefix(5);
  const auto number = [&name]() -> std::optional<int> {
    int value = 0;
    std::size_t digits = 0;
    while (digits < name.size() && digits < 4 && name[digits] >= '0' && name[digits] <= '9') {
      value = value * 10 + (name[digits] - '0');
      ++digits;
    }
    if (digits == 0) return std::nullopt;
    name.remove_prefix(digits);
    return value;
  };
  const auto row = number();
  if (!row || name.empty() || name.front() != '_') return std::nullopt;
  name.remove_prefix(1);
  const auto column = number();
  if (!column || !name.empty()) return std::nullopt;
  return std::pair{*row, *column};
}

struct Tappable {
  const GameObject* object;
  float x;
  float y;
  float halfWidth;
  float halfHeight;
  float z;
  std::size_t index;
  bool contains(float px, float py) const {
    return std::fabs(px - x) <= halfWidth && std::fabs(py - y) <= halfHeight;
  }
};

// The scene read once: every active tappable object with its rectangle, so each object's
// question "does anything cover my centre?" costs no walk up the hierarchy.
class SceneReading {
 public:
  SceneReading(const Scene& scene, const AccessibleDescriber* describer)
      : scene_(scene), describer_(describer) {
    const auto& objects = scene.objects();
    for (std::size_t i = 0; i < objects.size(); ++i) {
      const GameObject& object = *objects[i];
      if (object.destroyed() || !object.tappable() || !object.activeInHierarchy()) continue;
      const Vec3 at = object.worldPosition();
      const Vec3 scale = object.worldScale();
      tappables_.push_back(
          {&object, at.x, at.y, std::fabs(scale.x) * 0.5f, std::fabs(scale.y) * 0.5f, at.z, i});
    }
    // Each tappable in the buckets its rectangle touches, in creation order, so a point
    // asks only the few around it (a 20 x 20 board has 400 cells): counted first, then
    // laid out in one array.
    bucketStart_.assign(kBuckets + 1, 0);
    forEachBucket([this](std::size_t bucket, std::size_t) { ++bucketStart_[bucket + 1]; });
    for (std::size_t b = 0; b < kBuckets; ++b) bucketStart_[b + 1] += bucketStart_[b];
    bucketItems_.resize(bucketStart_[kBuckets]);
    std::vector<std::size_t> fill(bucketStart_.begin(), bucketStart_.end() - 1);
    forEachBucket([&](std::size_t bucket, std::size_t t) { bucketItems_[fill[bucket]++] = t; });
  }

  // What a tap at the point would hit, as Scene::hitTest decides: nearest, later on ties.
  const GameObject* hit(float x, float y) const {
    if (!Scene::insideView(x, y)) return nullptr;
    const Tappable* best = nullptr;
    const auto bucket = static_cast<std::size_t>(bucketRow(y) * kBucketColumns + bucketColumn(x));
    for (std::size_t i = bucketStart_[bucket]; i < bucketStart_[bucket + 1]; ++i) {
      const Tappable& candidate = tappables_[bucketItems_[i]];
      if (!candidate.contains(x, y)) continue;
      if (best == nullptr || candidate.z <= best->z) best = &candidate;
    }
    return best == nullptr ? nullptr : best->object;
  }

  const std::vector<Tappable>& tappables() const { return tappables_; }

  std::optional<std::string> described(const GameObject& object) const {
    if (describer_ == nullptr || describer_->describe == nullptr) return std::nullopt;
    return describer_->describe(object);
  }

  // The caption a control shows: its own text, else a child's (not a key hint), else its
  // picture's glyph or a child's.
  std::string caption(const GameObject& control) const {
    if (const auto* label = control.getComponent<TextLabel>()) {
      if (std::string text = spoken(label->text()); !text.empty()) return symbolWords(text);
    }
    for (const GameObject* child : control.children()) {
      if (!child->activeInHierarchy() || endsWith(child->name(), "_KeyHint")) continue;
      if (const auto* label = child->getComponent<TextLabel>()) {
        if (std::string text = spoken(label->text()); !text.empty()) return symbolWords(text);
      }
    }
    if (std::string glyph = pictureGlyph(control); !glyph.empty()) return glyph;
    for (const GameObject* child : control.children()) {
      if (!child->activeInHierarchy()) continue;
      if (std::string glyph = pictureGlyph(*child); !glyph.empty()) return glyph;
    }
    return {};
  }

  std::string pictureGlyph(const GameObject& object) const {
    const auto* slot = object.getComponent<PictureSlot>();
    if (slot == nullptr || !slot->picture()) return {};
    const PictureLook* look = scene_.context().looks().picture(*slot->picture());
    return look == nullptr ? std::string() : symbolWords(look->glyph);
  }

  bool insideControl(const GameObject& object) const {
    for (const GameObject* up = object.parent(); up != nullptr; up = up->parent()) {
      if (up->tappable()) return true;
    }
    return false;
  }

 private:
  static constexpr int kBucketColumns = 32;
  static constexpr int kBucketRows = 18;
  static int bucketOf(float value, float span, int count) {
    const float share = (value + span * 0.5f) / span;
    return std::clamp(static_cast<int>(std::floor(share * static_cast<float>(count))), 0,
                      count - 1);
  }
  static int bucketColumn(float x) { return bucketOf(x, kSceneWidth, kBucketColumns); }
  static int bucketRow(float y) { return bucketOf(y, kSceneHeight, kBucketRows); }

  const Scene& scene_;
  const AccessibleDescriber* describer_;
  std::vector<Tappable> tappables_;
  static constexpr std::size_t kBuckets = kBucketColumns * kBucketRows;
  template <class Visit>
  void forEachBucket(Visit visit) const {
    for (std::size_t t = 0; t < tappables_.size(); ++t) {
      const Tappable& tappable = tappables_[t];
      const int left = bucketColumn(tappable.x - tappable.halfWidth);
      const int right = bucketColumn(tappable.x + tappable.halfWidth);
      const int bottom = bucketRow(tappable.y - tappable.halfHeight);
      const int top = bucketRow(tappable.y + tappable.halfHeight);
      for (int row = bottom; row <= top; ++row) {
        for (int column = left; column <= right; ++column) {
          visit(static_cast<std::size_t>(row * kBucketColumns + column), t);
        }
      }
    }
  }
  std::vector<std::size_t> bucketStart_;
  std::vector<std::size_t> bucketItems_;
};

// The object's label, found by the components' tags rather than a cast on every object.
const TextLabel* textOf(const GameObject& object) {
  for (const auto& component : object.components()) {
    if (component->visualKind() == VisualKind::text) {
      return static_cast<const TextLabel*>(component.get());
    }
  }
  return nullptr;
}

const GameObject& rootOf(const GameObject& object) {
  const GameObject* root = &object;
  while (root->parent() != nullptr) root = root->parent();
  return *root;
}

void place(AccessibleNode& node, const GameObject& object, const Viewport& viewport) {
  const Vec3 at = object.worldPosition();
  const Vec3 scale = object.worldScale();
  const PixelRect rect =
      viewport.toPixels(SceneRect{at.x, at.y, std::fabs(scale.x), std::fabs(scale.y)});
  node.left = static_cast<int>(std::lround(rect.left));
  node.top = static_cast<int>(std::lround(rect.top));
  node.width = static_cast<int>(std::lround(rect.width));
  node.height = static_cast<int>(std::lround(rect.height));
}

// The label of a root holding two or more buttons: the game's word for it, else the
// first text inside it that belongs to no button.
class Groups {
 public:
  explicit Groups(const SceneReading& reading) : reading_(reading) {}

  // A scene has a group or two: lists, not maps.
  std::string labelOf(const GameObject& root) {
    for (const auto& [known, label] : labels_) {
      if (known == &root) return label;
    }
    std::string label;
    if (auto described = reading_.described(root)) {
      label = *described;
    } else if (root.children().size() > 1) {
      label = firstText(root);
    }
    labels_.emplace_back(&root, label);
    if (!label.empty()) usedTexts_.push_back(textObject_);
    return label;
  }

  bool usedAsLabel(const GameObject& text) const {
    return std::find(usedTexts_.begin(), usedTexts_.end(), &text) != usedTexts_.end();
  }

 private:
  std::string firstText(const GameObject& root) {
    textObject_ = nullptr;
    std::vector<const GameObject*> stack(root.children().rbegin(), root.children().rend());
    while (!stack.empty()) {
      const GameObject* object = stack.back();
      stack.pop_back();
      if (!object->activeInHierarchy() || object->tappable()) continue;
      if (const auto* label = object->getComponent<TextLabel>()) {
        if (std::string text = spoken(label->text()); !text.empty()) {
          textObject_ = object;
          return text;
        }
      }
      stack.insert(stack.end(), object->children().rbegin(), object->children().rend());
    }
    return {};
  }

  const SceneReading& reading_;
  std::vector<std::pair<const GameObject*, std::string>> labels_;
  std::vector<const GameObject*> usedTexts_;
  const GameObject* textObject_ = nullptr;
};

}  // namespace

std::string cellLabel(int row, int column, const std::string& state) {
  return "Row " + std::to_string(row + 1) + ", column " + std::to_string(column + 1) + ": " + state;
}

std::string AccessibleNode::spoken() const {
  return role == AccessibleRole::cell ? cellLabel(row, column, state) : label;
}

const AccessibleNode* AccessibleScene::find(const std::string& name) const {
  for (const AccessibleNode& node : nodes) {
    if (node.name == name) return &node;
  }
  return nullptr;
}

AccessibleScene readAccessibleScene(const Scene& scene, const Viewport& viewport,
                                    const AccessibleDescriber* describer) {
  AccessibleScene result;
  result.sceneName = scene.name();
  const SceneReading reading(scene, describer);
  Groups groups(reading);
  std::vector<AccessibleNode> cells;
  std::optional<AccessibleNode> title;
  std::vector<std::pair<const GameObject*, AccessibleNode>> controls;
  std::vector<std::pair<const GameObject*, AccessibleNode>> texts;
  // A board's cells are most of what is read: room for them at once, not moved on growth.
  cells.reserve(reading.tappables().size());

  for (const Tappable& tappable : reading.tappables()) {
    const GameObject& object = *tappable.object;
    if (reading.hit(tappable.x, tappable.y) != &object) continue;
    AccessibleNode node;
    node.name = object.name();
    node.order = tappable.index;
    node.focused = object.focused();
    place(node, object, viewport);
    if (const auto at = cellPlace(object.name())) {
      node.role = AccessibleRole::cell;
      node.row = at->first;
      node.column = at->second;
      node.state = reading.described(object).value_or(std::string());
      if (node.state.empty()) node.state = reading.caption(object);
      if (node.state.empty()) node.state = "empty";
      cells.push_back(std::move(node));
      continue;
    }
    node.role = AccessibleRole::button;
    node.label = reading.described(object).value_or(std::string());
    if (node.label.empty()) node.label = reading.caption(object);
    if (node.label.empty()) continue;  // a backdrop that only catches stray taps
    controls.emplace_back(&object, std::move(node));
  }
  // Buttons under one root with others (a picker, a keypad, a menu's panel) form a group.
  std::vector<const GameObject*> roots;
  for (const auto& [object, node] : controls) {
    roots.push_back(object->parent() != nullptr ? &rootOf(*object) : nullptr);
  }
  for (std::size_t i = 0; i < controls.size(); ++i) {
    if (roots[i] == nullptr) continue;
    if (std::count(roots.begin(), roots.end(), roots[i]) >= 2) {
      controls[i].second.group = groups.labelOf(*roots[i]);
    }
  }

  const auto& objects = scene.objects();
  for (std::size_t i = 0; i < objects.size(); ++i) {
    const GameObject& object = *objects[i];
    // Active tappable objects are the controls and cells above.
    if (object.destroyed() || object.tappable()) continue;
    const auto* label = textOf(object);
    if (label == nullptr || !object.activeInHierarchy() || reading.insideControl(object)) continue;
    std::string text = spoken(label->text());
    if (text.empty() || groups.usedAsLabel(object)) continue;
    const Vec3 at = object.worldPosition();
    const GameObject* over = reading.hit(at.x, at.y);
    if (over != nullptr && over->worldPosition().z < at.z) continue;  // under a panel
    AccessibleNode node;
    node.name = object.name();
    node.role = object.name() == "Label_Title" ? AccessibleRole::heading : AccessibleRole::text;
    node.label = symbolWords(text);
    node.mark = node.label != text;
    node.order = i;
    place(node, object, viewport);
    if (node.role == AccessibleRole::heading && !title) {
      title = std::move(node);
    } else {
      texts.emplace_back(&object, std::move(node));
    }
  }

  // Reading order: the title, then everything by when the scene made it, the board's
  // cells together where its first cell was made, row by row. Controls and texts each come
  // in creation order already; the cells are sorted by their place, by index.
  // Boards make their cells row by row, so this is sorted already: an insertion sort
  // checks it in one pass (and is small code).
  std::vector<std::size_t> byPlace(cells.size());
  for (std::size_t i = 0; i < byPlace.size(); ++i) byPlace[i] = i;
  const auto before = [&cells](std::size_t a, std::size_t b) {
    return cells[a].row != cells[b].row ? cells[a].row < cells[b].row
                                        : cells[a].column < cells[b].column;
  };
  for (std::size_t i = 1; i < byPlace.size(); ++i) {
    for (std::size_t j = i; j > 0 && before(byPlace[j], byPlace[j - 1]); --j) {
      std::swap(byPlace[j], byPlace[j - 1]);
    }
  }
  const std::size_t firstCell =
      cells.empty() ? std::numeric_limits<std::size_t>::max() : cells.front().order;
  result.nodes.reserve(cells.size() + controls.size() + texts.size() + 1);
  if (title) result.nodes.push_back(std::move(*title));
  bool cellsPlaced = cells.empty();
  const auto placeCellsBefore = [&](std::size_t order) {
    if (cellsPlaced || order < firstCell) return;
    for (const std::size_t i : byPlace) result.nodes.push_back(std::move(cells[i]));
    cellsPlaced = true;
  };
  std::size_t c = 0;
  std::size_t t = 0;
  while (c < controls.size() || t < texts.size()) {
    const bool control = t == texts.size() ||
                         (c < controls.size() && controls[c].second.order < texts[t].second.order);
    AccessibleNode& node = control ? controls[c++].second : texts[t++].second;
    placeCellsBefore(node.order);
    result.nodes.push_back(std::move(node));
  }
  placeCellsBefore(std::numeric_limits<std::size_t>::max());
  return result;
}

// ---- the mirror ----

namespace {

// The only cell but `skipped` whose state differs between the two readings, if exactly
// one does.
const AccessibleNode* loneChangedCell(const AccessibleScene& before, const AccessibleScene& now,
                                      const std::string& skipped) {
  const AccessibleNode* changed = nullptr;
  for (std::size_t i = 0; i < now.nodes.size(); ++i) {
    const AccessibleNode& node = now.nodes[i];
    if (node.role != AccessibleRole::cell || node.name == skipped) continue;
    // The cells keep their places between readings; a name found elsewhere is looked up.
    const AccessibleNode* old = i < before.nodes.size() && before.nodes[i].name == node.name
                                    ? &before.nodes[i]
                                    : before.find(node.name);
    if (old == nullptr || old->state == node.state) continue;
    if (changed != nullptr) return nullptr;
    changed = &node;
  }
  return changed;
}

// "Level : 4" → "Level 4".
std::string levelWords(const std::string& text) {
  std::string words = text;
  replaceAll(words, " : ", " ");
  replaceAll(words, ": ", " ");
  return words;
}

std::string nodeJson(const AccessibleNode& node) {
  JsonObject json;
  json.text("n", node.name).text("r", accessibleRoleName(node.role)).text("l", node.spoken());
  if (!node.group.empty()) json.text("g", node.group);
  if (node.role == AccessibleRole::cell) json.integer("row", node.row).integer("col", node.column);
  if (node.focused) json.integer("f", 1);
  std::string box = "[";
  box.append(std::to_string(node.left)).append(",").append(std::to_string(node.top));
  box.append(",").append(std::to_string(node.width)).append(",");
  box.append(std::to_string(node.height)).append("]");
  json.raw("b", box).integer("o", static_cast<long long>(node.order));
  return json.str();
}

std::string textArray(const std::vector<std::string>& texts) {
  std::string json = "[";
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i > 0) json += ",";
    json += jsonString(texts[i]);
  }
  return json + "]";
}

}  // namespace

std::string accessibleRoleName(AccessibleRole role) {
  switch (role) {
    case AccessibleRole::heading:
      return "heading";
    case AccessibleRole::text:
      return "text";
    case AccessibleRole::button:
      return "button";
    case AccessibleRole::cell:
      return "cell";
  }
  return "text";
}

bool AccessibleMirror::update(const Engine& engine, const Viewport& viewport) {
  const Scene* scene = engine.scene();
  if (scene == nullptr) return false;
  const bool newScene = !readAny_ || engine.sceneLoads() != scene_->load;
  const bool resized =
      viewport.outputWidth() != readWidth_ || viewport.outputHeight() != readHeight_;
  if (!newScene && !resized && engine.revision() == readRevision_) return false;
  readAny_ = true;
  readRevision_ = engine.revision();
  readWidth_ = viewport.outputWidth();
  readHeight_ = viewport.outputHeight();
  AccessibleScene next =
      readAccessibleScene(*scene, viewport, engine.accessibleDescriber(scene->name()));
  next.load = engine.sceneLoads();
  if (!newScene && next.nodes == scene_->nodes) return false;
  const std::shared_ptr<const AccessibleScene> before =
      newScene ? std::make_shared<const AccessibleScene>() : scene_;
  scene_ = std::make_shared<const AccessibleScene>(std::move(next));
  ++version_;
  if (newScene) {
    openingTexts_.clear();
    subject_.clear();
    for (const AccessibleNode& node : scene_->nodes) {
      if (node.role == AccessibleRole::text) openingTexts_.insert(node.name);
    }
  }
  announceChanges(*before, engine);
  return true;
}

void AccessibleMirror::acted(const std::string& name) {
  const AccessibleNode* node = scene_->find(name);
  if (node != nullptr && node->role == AccessibleRole::cell) subject_ = name;
}

void AccessibleMirror::announceChanges(const AccessibleScene& before, const Engine& engine) {
  std::vector<std::string> said;
  if (before.nodes.empty()) {
    // A level is told when a scene opens on another one than it last showed.
    if (const AccessibleNode* level = scene_->find("Label_Level")) {
      std::string& last = levels_[scene_->sceneName];
      if (last != level->label) said.push_back(levelWords(level->label));
      last = level->label;
    }
  }
  for (const AccessibleNode& node : scene_->nodes) {
    if (node.role == AccessibleRole::cell && node.focused) subject_ = node.name;
  }
  // The move first, then what it led to (a message).
  // What the cell acted on held before, when the update changed it.
  std::optional<std::string> subjectBefore;
  if (!subject_.empty()) {
    const AccessibleNode* now = scene_->find(subject_);
    const AccessibleNode* old = before.find(subject_);
    if (now != nullptr && old != nullptr && now->state != old->state) {
      subjectBefore = old->state;
      const AccessibleDescriber* describer = engine.accessibleDescriber(scene_->sceneName);
      std::string effect;
      if (describer != nullptr && describer->moveEffect != nullptr) {
        if (const GameObject* cell = engine.scene()->find(subject_)) {
          effect = describer->moveEffect(*cell, old->state);
        }
      }
      said.push_back(effect.empty() ? now->state : effect);
    }
  }
  // One other cell that changed (a hint, an undo elsewhere, the computer's reply, the
  // cell a clash is with) is told whole, unless it took what the acted-on cell held (a
  // tile slid); a move that changes many (a queen's attacks) leaves them to be explored.
  if (!before.nodes.empty()) {
    const AccessibleNode* changed = loneChangedCell(before, *scene_, subjectBefore ? subject_ : "");
    if (changed != nullptr && (!subjectBefore || changed->state != *subjectBefore)) {
      said.push_back(changed->spoken());
    }
  }
  for (const AccessibleNode& node : scene_->nodes) {
    if (node.role != AccessibleRole::text || node.mark || openingTexts_.count(node.name) != 0) {
      continue;
    }
    // A message: told when it shows, and again when its words change while it shows.
    const AccessibleNode* old = before.find(node.name);
    if (old == nullptr || old->label != node.label) said.push_back(node.label);
  }
  for (std::string& text : said) {
    announcements_.push_back(text);
    unsent_.push_back(std::move(text));
  }
}

std::vector<std::string> AccessibleMirror::takeAnnouncements() {
  return std::exchange(announcements_, {});
}

std::string AccessibleMirror::takeDelta() {
  if (!readAny_ || (sent_ == scene_ && unsent_.empty())) return {};
  JsonObject json;
  json.integer("v", static_cast<long long>(version_));
  const bool full = sent_ == nullptr || sent_->load != scene_->load;
  std::string set = "[";
  std::vector<std::string> dropped;
  bool first = true;
  const auto add = [&](const AccessibleNode& node) {
    if (!first) set += ",";
    first = false;
    set += nodeJson(node);
  };
  if (full) {
    json.boolean("full", true).text("scene", scene_->sceneName);
    for (const AccessibleNode& node : scene_->nodes) add(node);
  } else {
    // Mostly the same names in the same order: walk both, looking a name up only where
    // the order differs.
    const std::vector<AccessibleNode>& old = sent_->nodes;
    std::vector<bool> kept(old.size(), false);
    std::size_t next = 0;
    for (const AccessibleNode& node : scene_->nodes) {
      std::optional<std::size_t> at;
      if (next < old.size() && old[next].name == node.name) {
        at = next++;
      } else {
        for (std::size_t i = 0; i < old.size() && !at; ++i) {
          if (old[i].name == node.name) at = i;
        }
        if (at) next = *at + 1;
      }
      if (at) kept[*at] = true;
      if (!at || !(old[*at] == node)) add(node);
    }
    for (std::size_t i = 0; i < old.size(); ++i) {
      if (!kept[i]) dropped.push_back(old[i].name);
    }
  }
  json.raw("set", set + "]");
  if (!dropped.empty()) json.raw("drop", textArray(dropped));
  if (!unsent_.empty()) json.raw("say", textArray(unsent_));
  unsent_.clear();
  sent_ = scene_;
  return json.str();
}

}  // namespace tapgrid
