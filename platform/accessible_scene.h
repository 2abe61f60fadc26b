// The scene as a screen reader meets it: what a player can act on and read, each with its
// name, role, label, state and place on the screen, and what to announce as it changes.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/viewport.h"

namespace tapgrid {

class Engine;
class GameObject;
class Scene;

// What a game says about its own objects; the generic part reads captions and pictures.
struct AccessibleDescriber {
  // A cell's state ("7, given", "queen", "empty"), a control's or a group's label; none
  // leaves it to the caption or picture.
  std::optional<std::string> (*describe)(const GameObject& object) = nullptr;
  // Said when a move changed the cell the player acts on ("7 entered; clashes with row
  // 3"), from the state it had before; empty says the new state.
  std::string (*moveEffect)(const GameObject& cell, const std::string& before) = nullptr;
};

enum class AccessibleRole { heading, text, button, cell };

struct AccessibleNode {
  std::string name;  // the object's, how the page addresses it
  AccessibleRole role = AccessibleRole::text;
  std::string label;  // a control's or a text's words; none for a cell
  std::string state;  // a cell's state
  std::string group;  // the label of the buttons' group (a picker, a keypad), or none
  int row = -1;       // a cell's place on its board, from 0
  int column = -1;
  bool focused = false;  // the keyboard focus or board cursor is on it
  bool mark = false;     // a text that is a lone symbol (a tick): read, never announced
  // Rounded output pixels, at the object's size on screen.
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  std::size_t order = 0;  // the object's creation index: stable while the scene lives
  // What a reader says: a cell's row and column, then its state.
  std::string spoken() const;
  friend bool operator==(const AccessibleNode&, const AccessibleNode&) = default;
};

struct AccessibleScene {
  std::string sceneName;
  std::uint64_t load = 0;  // the engine's scene loads when it was read
  // Reading order: the title, then what the scene made, a board's cells row by row.
  std::vector<AccessibleNode> nodes;
  const AccessibleNode* find(const std::string& name) const;
};

// What a reader meets in the scene now. Controls and cells are the active tappable
// objects a tap at their centre reaches (nothing covers them); texts are the active labels
// that belong to no control and lie under none.
AccessibleScene readAccessibleScene(const Scene& scene, const Viewport& viewport,
                                    const AccessibleDescriber* describer);

// "Row 3, column 4: 7, given" from the cell's place, counted from 1, and its state.
std::string cellLabel(int row, int column, const std::string& state);

// Keeps the page's copy of the accessible scene: reads the scene again only when the
// engine shows a change, and hands out what changed since the last hand-out.
class AccessibleMirror {
 public:
  // True when what a reader meets changed (a new version).
  bool update(const Engine& engine, const Viewport& viewport);
  // The player acted on this object through the mirror: a change of its state is then told.
  void acted(const std::string& name);
  std::uint64_t version() const { return version_; }
  const AccessibleScene& scene() const { return *scene_; }
  // Announcements made since the last take, oldest first.
  std::vector<std::string> takeAnnouncements();

  // What changed since the last delta as one JSON object: {"v", "full" with "scene" on a
  // new scene, "set" (nodes new or changed), "drop" (names gone), "say"}; "" when nothing.
  std::string takeDelta();

 private:
  void announceChanges(const AccessibleScene& before, const Engine& engine);

  // Snapshots never change once read, so the one the page has is kept by sharing it.
  std::shared_ptr<const AccessibleScene> scene_ = std::make_shared<const AccessibleScene>();
  std::shared_ptr<const AccessibleScene> sent_;  // as the last delta left the page
  std::uint64_t version_ = 0;
  std::uint64_t readRevision_ = 0;
  int readWidth_ = 0;
  int readHeight_ = 0;
  bool readAny_ = false;
  std::vector<std::string> announcements_;
  std::vector<std::string> unsent_;
  // Texts the scene showed when it opened: counters and tips, never announced.
  std::set<std::string> openingTexts_;
  // The cell whose state changes are told: the last acted on or focused.
  std::string subject_;
  // The level last announced on a scene of each name.
  std::map<std::string, std::string> levels_;
};

std::string accessibleRoleName(AccessibleRole role);

}  // namespace tapgrid
