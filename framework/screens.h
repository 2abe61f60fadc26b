// The screens every game shares, built from a small description: the landing screen, the
// how-to-play screen and the side column of a play screen (title, info panel, buttons,
// message view, tip). A game describes; the layout lives here once.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/info_panel.h"
#include "framework/scene_kit.h"
#include "platform/scene.h"

namespace tapgrid {

// A button of a shared screen. The builder places it and gives it its look and caption;
// `behaviour` attaches the game's own component (the class that acts on the tap).
struct ScreenButton {
  std::string name;     // e.g. "Button_Play"
  std::string caption;  // e.g. "Play"
  bool main = false;    // filled in the accent colour; the others are outlined
  Template behaviour;
};

// A Template that adds the component T, made from copies of the arguments.
template <class T, class... Args>
Template behaviour(Args... args) {
  return [args...](GameObject& object) { object.addComponent<T>(args...); };
}

// Draws a small picture of the game above the landing title, centred at `centreY`.
using Emblem = std::function<void(Scene&, float centreY)>;

// The opening screen that lists the games: where Escape on a landing leads.
inline constexpr const char* kCollectionSceneName = "Collection";
inline constexpr const char* kCollectionButtonName = "Button_Collection";

// The names of the play-core buttons: interface for scripts and tests.
inline constexpr const char* kContinueButtonName = "Button_Continue";
inline constexpr const char* kUndoButtonName = "Button_Undo";
inline constexpr const char* kRedoButtonName = "Button_Redo";

struct LandingScreen {
  AccentLooks looks;
  std::string title;  // may carry colour tags
  std::string tagline;
  std::vector<ScreenButton> buttons;  // top to bottom
  // "Button_Continue", above the first button; set it only while a game of the stored level
  // is in progress (SavedGames::hasGameAt), so a landing without one looks as before.
  std::optional<ScreenButton> continueButton;
  Emblem emblem;            // optional
  Template titleBehaviour;  // optional, e.g. a title that writes itself
  // Escape goes back: it taps this button when set (a screen whose Back leads elsewhere),
  // else it opens the collection. A landing with panels of its own handles Escape itself.
  std::string escapeTaps;
  bool escapeGoesBack = true;
  // A small "Button_Collection" in the top left corner, back to the list of games (when
  // the run has one).
  bool collectionButton = true;
};
void buildLandingScreen(Scene& scene, const LandingScreen& screen);

// "Button_Continue", filled: `behaviour` loads the play scene, which restores the game.
ScreenButton continueButton(Template behaviour);
// The side column's "Button_Undo" and "Button_Redo"; `behaviour` sends each to the game.
ScreenButton undoButton(Template behaviour);
ScreenButton redoButton(Template behaviour);

struct HowToPlayScreen {
  AccentLooks looks;
  std::vector<std::string> rules;  // one line each, "Label_Rule_1"…
  ScreenButton back;               // "Button_Back"
  std::string title = "How to play";
};
void buildHowToPlayScreen(Scene& scene, const HowToPlayScreen& screen);

// The column left of the board on every play screen.
inline constexpr float kSideColumnX = -4.75f;
inline constexpr float kSideColumnWidth = 7.3f;

struct InfoLabel {
  std::string name;  // e.g. "Label_Level"
  std::string text;  // the first text, e.g. "Level : 1"
};

struct SideColumn {
  AccentLooks looks;
  std::string title;
  Template titleBehaviour;        // optional
  std::vector<InfoLabel> labels;  // in the panel "GameInfo", `labelColumns` a row
  int labelColumns = 2;
  std::vector<ScreenButton> buttons;
  int buttonColumns = 2;
  // Where the column stands: a board laid out in the constants' bounds (x from -4) leaves
  // a narrower column than the usual one.
  float x = kSideColumnX;
  float width = kSideColumnWidth;
  std::string successCaption;  // beside the success and failure pictures
  std::string failureCaption;
  std::string tip;  // optional line at the bottom
  // Adds the message view's component; a plain MessageView when empty.
  std::function<MessageView&(GameObject&)> messageView;
  // A game that shows results its own way keeps the room and builds no message view.
  bool withMessageView = true;
  // With it the column has a win moment (framework/celebration.h): solved levels ticked
  // beside "Label_Level", and "Button_NextLevel" beside the success picture when the
  // column has a "Button_Next".
  std::string gameId;
};

struct SideColumnObjects {
  GameObject* title = nullptr;
  GameObject* infoPanel = nullptr;
  std::vector<GameObject*> labels;    // in the order described
  std::vector<GameObject*> buttons;   // in the order described
  GameObject* messageView = nullptr;  // "MessageView", hidden until a result is shown; or none
  GameObject* buttonPanel = nullptr;  // the panel the buttons are arranged with
};
SideColumnObjects buildSideColumn(Scene& scene, const SideColumn& column);

}  // namespace tapgrid
