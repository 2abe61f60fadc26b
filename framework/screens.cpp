// Landing, how-to-play and side-column layouts.
#include "framework/screens.h"

#include "framework/arrangement.h"
#include "framework/focus.h"
#include "framework/key_shortcuts.h"
#include "framework/scene_button.h"
#include "platform/game_context.h"
#include "platform/key_names.h"
#include "platform/viewport.h"

#include <algorithm>
#include <utility>

#include "framework/celebration.h"

namespace tapgrid {

namespace {

// Turns screen descriptions into scene objects: the landing menu, the how-to-play page and the
// column beside a board. Each builder makes panels in the scene's Arrangement and puts titles,
// labels and buttons under them. Row heights shrink through rowStep when a list outgrows its
// space. Two components lay their text out again whenever the view changes and report the new size
// to the Arrangement before it arranges. In the side column the order matters: the info panel's
// bottom sets where the buttons start, and the message view's height sets where they end.
GameObject& addScreenButton(Scene& scene, const ScreenButton& button, Box box,
                            const AccentLooks& looks, GameObject* parent) {
  const ButtonLook& look = button.main ? looks.filled : looks.quiet;
  GameObject& object = addPanel(scene, button.name, box, look.material, parent);
  object.setTappable(true);
  TextStyle style = textStyle(0.42f, look.caption, TextAlign::Centre, true);
  object.addComponent<TextLabel>(button.caption, style);
  // Runs last, so the behaviour is added to an object that already has its panel, tappable flag
  // and caption.
  if (button.behaviour) button.behaviour(object);
  return object;
}

GameObject& addTitle(Scene& scene, const std::string& text, Box box, TextStyle style,
                     const Template& behaviour, GameObject* parent) {
  GameObject& title = addLabel(scene, "Label_Title", text, box, style, parent);
  // The label's text is in place before the behaviour runs, so a behaviour can replace or read it.
  if (behaviour) behaviour(title);
  return title;
}

constexpr PressStyle kCollectionPress{-0.05f, 0.1f, 0.1f};

// Rows share the space they have, up to their natural step.
float rowStep(float natural, float space, std::size_t rows) {
  // With a natural step of 1.35 and 4.7 of space, three rows keep 1.35 while four get 1.175. No
  // rows returns the natural step, which avoids dividing by zero.
  return rows == 0 ? natural : std::min(natural, space / static_cast<float>(rows));
}

}  // namespace

namespace {

// The rules in one wide panel on a wide output; on an upright one, a narrower panel whose
// lines wrap in two, so the text stays as large as on the wide one.
class RulesColumn final : public Component {
 public:
  RulesColumn(GameObject& backdrop, std::vector<GameObject*> rules)
      : backdrop_(&backdrop), rules_(std::move(rules)) {}
  void start() override { layOut(); }
  void onViewChanged() override { layOut(); }

 private:
  static constexpr float kWideWidth = 16.2f;
  static constexpr float kWideHeight = 6.4f;
  static constexpr float kNarrowWidth = 9.2f;
  static constexpr float kNarrowStep = 1.6f;

  void layOut() {
    const SceneRect shown = context().view().visible();
    // The same 1.2 ratio decides in WrapsUpright; both have to switch at one shape, or a screen
    // family would mix wide and upright layouts.
    const bool upright = shown.height > shown.width * 1.2f;
    const std::size_t count = rules_.size();
    const float step = upright ? kNarrowStep : rowStep(0.88f, 6.16f, count);
    const float height = upright ? kNarrowStep * static_cast<float>(count) + 0.4f : kWideHeight;
    const float width = upright ? kNarrowWidth : kWideWidth;
    backdrop_->setLocalScale({width, height, 1.0f});
    // Upright, the rows are centred in a panel that grows with them: five rules give a height of
    // 8.4, a first row at 3.2 and a last at -3.2. Wide, the panel is fixed and rows start at 2.64,
    // so seven rows at the full 0.88 step end at -2.64 and fewer leave room below.
    const float top = upright ? height * 0.5f - 0.2f - step * 0.5f : 2.64f;
    for (std::size_t i = 0; i < count; ++i) {
      GameObject& rule = *rules_[i];
      const float lineBox = upright ? step - 0.1f : std::min(0.82f, step - 0.06f);
      rule.setLocalPosition({0.0f, top - step * static_cast<float>(i), -0.01f});
      rule.setLocalScale({width - 1.0f, lineBox, 1.0f});
      if (auto* label = rule.getComponent<TextLabel>()) {
        TextStyle style = label->style();
        // The same line height either way: two lines fit the upright box.
        const float wideBox = std::min(0.82f, rowStep(0.88f, 6.16f, count) - 0.06f);
        // The style's size is a share of the box height, so it is scaled back by the taller box.
        // With seven rules or fewer, 0.56 of 0.82 is a line of about 0.46; in the upright box of
        // 1.5 that takes a share of about 0.31.
        style.size = upright ? 0.56f * wideBox / lineBox : 0.56f;
        label->setStyle(style);
      }
    }
    Arrangement& arrangement = arrangementOf(scene());
    // The size goes to the panel holding the backdrop, so the backdrop needs a parent, and it goes
    // in before arrange() so that the arrangement works with the new size.
    arrangement.setNatural(*backdrop_->parent(), {0.0f, 0.0f, width, height});
    arrangement.arrange();
  }

  GameObject* backdrop_;
  std::vector<GameObject*> rules_;
};

// A one-line label of a wide output that wraps in two on an upright one, at the same size.
class WrapsUpright final : public Component {
 public:
  WrapsUpright(Box wide, float uprightWidth) : wide_(wide), uprightWidth_(uprightWidth) {}
  void start() override { layOut(); }
  void onViewChanged() override { layOut(); }

 private:
  void layOut() {
    const SceneRect shown = context().view().visible();
    const bool upright = shown.height > shown.width * 1.2f;
    GameObject& label = gameObject();
    // The size is read only once, before this method first changes the style. Reading it on each
    // call would halve an already halved size after every change of view.
    if (size_ == 0.0f) {
      if (const auto* text = label.getComponent<TextLabel>()) size_ = text->style().size;
    }
    // Double the height with half the size keeps the line height: a 0.7 box at 0.6 and a 1.4 box
    // at 0.3 both give 0.42.
    const Box box =
        upright ? Box{wide_.x, wide_.y, uprightWidth_, wide_.height * 2.0f, wide_.z} : wide_;
    label.setLocalPosition({box.x, box.y, box.z});
    label.setLocalScale({box.width, box.height, 1.0f});
    if (auto* text = label.getComponent<TextLabel>()) {
      TextStyle style = text->style();
      style.size = upright ? size_ * 0.5f : size_;
      text->setStyle(style);
    }
    // A label without a parent is still laid out, but has no panel whose size could be reported.
    if (label.parent() == nullptr) return;
    Arrangement& arrangement = arrangementOf(scene());
    arrangement.setNatural(*label.parent(), box);
    arrangement.arrange();
  }

  Box wide_;
  float uprightWidth_;
  float size_ = 0.0f;
};

}  // namespace

void buildLandingScreen(Scene& scene, const LandingScreen& screen) {
  constexpr float kFirstTop = 0.1f;
  constexpr float kSpace = 4.7f;  // from the first button's top to just above the view's edge
  addBackground(scene);
  Arrangement& arrangement = arrangementOf(scene);
  if (screen.emblem) {
    GameObject& emblem = arrangement.addPanel("Emblem", PanelRole::title);
    // Counted after the emblem's panel is created, so the index marks the first object the emblem
    // itself adds and the panel is not gathered into itself.
    const std::size_t first = scene.objects().size();
    screen.emblem(scene, 3.8f);
    gatherRoots(scene, emblem, first);
  }
  addTitle(scene, screen.title, {0.0f, 1.95f, 12.0f, 1.4f},
           textStyle(0.85f, kInk, TextAlign::Centre, true), screen.titleBehaviour,
           &arrangement.addPanel("Title", PanelRole::title));
  constexpr Box kTagline{0.0f, 0.85f, 14.0f, 0.7f};
  addLabel(scene, "Label_Tagline", screen.tagline, kTagline, textStyle(0.6f, kMutedInk),
           &arrangement.addPanel("Tagline", PanelRole::info))
      .addComponent<WrapsUpright>(kTagline, 8.4f);
  // Pointers into the caller's screen, used only within this call. The continue button, when there
  // is one, goes first and so takes the top row.
  std::vector<const ScreenButton*> buttons;
  if (screen.continueButton) buttons.push_back(&*screen.continueButton);
  for (const ScreenButton& button : screen.buttons) buttons.push_back(&button);
  const float step = rowStep(1.35f, kSpace, buttons.size());
  // Leaves 0.25 between rows: a step of 1.35 gives the full 1.1, and four buttons at 1.175 give
  // 0.925.
  const float height = std::min(1.1f, step - 0.25f);
  GameObject& menu = arrangement.addPanel("Buttons", PanelRole::controls, std::nullopt, true);
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const float y = kFirstTop - height * 0.5f - step * static_cast<float>(i);
    addScreenButton(scene, *buttons[i], {0.0f, y, 5.0f, height}, screen.looks, &menu);
  }
  // The button appears only where the context has the collection scene, so a game running without
  // the collection gets no dead way back.
  if (screen.collectionButton && scene.context().hasScene(kCollectionSceneName)) {
    const ScreenButton back{kCollectionButtonName, "All games", false,
                            behaviour<SceneButton>(kCollectionPress, kCollectionSceneName)};
    addScreenButton(scene, back, {-6.2f, 4.3f, 2.9f, 0.8f}, screen.looks,
                    &arrangement.addPanel("Corner", PanelRole::corner));
  }
  MenuFocus& focus = addMenuFocus(scene, screen.looks.focusRing);
  if (!screen.escapeGoesBack) return;
  auto& keys = focus.gameObject().addComponent<KeyShortcuts>();
  // The lookup is by object name, so it comes after the buttons are built. When escapeTaps is set
  // but names no object, Escape is left unbound here and does not fall back to the collection.
  if (!screen.escapeTaps.empty()) {
    if (GameObject* back = scene.find(screen.escapeTaps)) keys.onKeyTap(kKeyEscape, *back);
    return;
  }
  addEscapeToScene(keys, kCollectionSceneName);
}

// The flag after the caption picks the look: true gives the filled accent, while undo and redo
// pass false for the quiet one.
ScreenButton continueButton(Template behaviour) {
  return {kContinueButtonName, "Continue", true, std::move(behaviour)};
}

ScreenButton undoButton(Template behaviour) {
  return {kUndoButtonName, "Undo", false, std::move(behaviour)};
}

ScreenButton redoButton(Template behaviour) {
  return {kRedoButtonName, "Redo", false, std::move(behaviour)};
}

void buildHowToPlayScreen(Scene& scene, const HowToPlayScreen& screen) {
  addBackground(scene);
  Arrangement& arrangement = arrangementOf(scene);
  addLabel(scene, "Label_Title", screen.title, {0.0f, 4.0f, 12.0f, 1.2f},
           textStyle(0.75f, kInk, TextAlign::Centre, true),
           &arrangement.addPanel("Title", PanelRole::title));
  GameObject& rules = arrangement.addPanel("Rules", PanelRole::info, std::nullopt, true);
  GameObject& backdrop =
      addPanel(scene, "Rules_Panel", {0.0f, 0.0f, 16.2f, 6.4f}, looks::kPanel, &rules);
  const float step = rowStep(0.88f, 6.16f, screen.rules.size());
  std::vector<GameObject*> lines;
  for (std::size_t i = 0; i < screen.rules.size(); ++i) {
    // These are the wide layout's numbers and match RulesColumn::layOut, which places the same
    // labels again on start and on each change of view. Change them in both places.
    const float y = 2.64f - step * static_cast<float>(i);
    lines.push_back(&addLabel(scene, "Label_Rule_" + std::to_string(i + 1), screen.rules[i],
                              {0.0f, y, 15.2f, std::min(0.82f, step - 0.06f), -0.01f},
                              textStyle(0.56f, kInk, TextAlign::Left), &rules));
  }
  // The component keeps plain pointers to the backdrop and the lines, so these objects have to
  // stay in the scene as long as it does.
  backdrop.addComponent<RulesColumn>(backdrop, std::move(lines));
  addScreenButton(scene, screen.back, {0.0f, -4.0f, 4.0f, 1.0f}, screen.looks,
                  &arrangement.addPanel("Back", PanelRole::controls));
  addMenuKeys(scene, screen.looks.focusRing, screen.back.name.c_str());
}

namespace {

constexpr float kGap = 0.2f;

// The info panel's labels, `labelColumns` a row, from the panel's top; returns the panel's
// bottom.
float addInfoPanel(Scene& scene, const SideColumn& column, SideColumnObjects& built,
                   GameObject& panel) {
  constexpr float kTop = 3.3f;
  const auto columns = static_cast<std::size_t>(std::max(column.labelColumns, 1));
  // Rounds up: five labels in two columns take three rows. The column count is at least 1, so a
  // zero or negative setting cannot divide by zero.
  const std::size_t rows = (column.labels.size() + columns - 1) / columns;
  const float rowHeight = rows <= 1 ? 1.1f : 0.8f;
  // An empty label list still gets a panel one row high, 1.1, and the buttons below start from its
  // bottom.
  const float height = rowHeight * static_cast<float>(std::max<std::size_t>(rows, 1));
  built.infoPanel =
      &addPanel(scene, "GameInfo", {column.x, kTop - height * 0.5f, column.width, height},
                looks::kPanel, &panel);
  const TextStyle style = textStyle(0.5f, kInk, TextAlign::Centre, true);
  const float cellWidth = (column.width - 0.1f) / static_cast<float>(columns);
  for (std::size_t i = 0; i < column.labels.size(); ++i) {
    // The centre of the cell: a column 4.1 wide with two columns has cells of 2.0, centred 1.0
    // left and right of column.x.
    const float x = column.x - (column.width - 0.1f) * 0.5f +
                    cellWidth * (static_cast<float>(i % columns) + 0.5f);
    const float y = kTop - rowHeight * (static_cast<float>(i / columns) + 0.5f);
    built.labels.push_back(&addLabel(scene, column.labels[i].name, column.labels[i].text,
                                     {x, y, cellWidth - 0.2f, rowHeight, -0.01f}, style, &panel));
    // The mark is tied to the exact label name "Label_Level"; under another name the column has no
    // solved mark. A column without a gameId has none either.
    if (!column.gameId.empty() && column.labels[i].name == "Label_Level") {
      // Its own object, before the label's text, which stays the rules' own.
      GameObject& mark =
          addLabel(scene, kSolvedMarkName, "\u2713",
                   {x - cellWidth * 0.5f + 0.2f, y, 0.35f, rowHeight, -0.02f},
                   textStyle(0.6f, column.looks.quiet.caption, TextAlign::Centre, true), &panel);
      // Starts inactive, so building the column does not by itself show the level as solved.
      mark.setActive(false);
    }
  }
  return kTop - height;
}

void addButtons(Scene& scene, const SideColumn& column, float top, float bottom,
                SideColumnObjects& built, GameObject& panel) {
  const auto columns = static_cast<std::size_t>(std::max(column.buttonColumns, 1));
  const std::size_t rows = (column.buttons.size() + columns - 1) / columns;
  // One gap is added to the space because the last row needs none below it. From 1.85 down to
  // -2.75, five rows get a step of 0.96 and a height of 0.76, and the last ends exactly at -2.75.
  const float step = rowStep(1.2f, top - bottom + kGap, rows);
  const float height = step - kGap;
  // The gaps between columns come off first: two columns in a width of 4.1 leave 1.9 for each
  // button.
  const float width =
      (column.width - 0.1f - kGap * static_cast<float>(columns - 1)) / static_cast<float>(columns);
  for (std::size_t i = 0; i < column.buttons.size(); ++i) {
    const float x = column.x - (column.width - 0.1f) * 0.5f + width * 0.5f +
                    (width + kGap) * static_cast<float>(i % columns);
    const float y = top - height * 0.5f - step * static_cast<float>(i / columns);
    built.buttons.push_back(
        &addScreenButton(scene, column.buttons[i], {x, y, width, height}, column.looks, &panel));
  }
}

// The picture near the view's left edge, its caption filling the rest.
GameObject& addMessageImage(Scene& scene, const char* name, GameObject& view, float viewWidth,
                            const char* picture, const std::string& caption) {
  GameObject& image =
      addPicture(scene, name, view, {-viewWidth * 0.5f + 0.75f, 0.0f, 1.0f, 1.0f, -0.1f}, picture);
  // The picture is 1 by 1, so its child's numbers read as scene units in an unscaled view. The
  // caption starts 0.65 right of the picture's centre and ends 0.7 short of the view's right edge.
  const float captionWidth = viewWidth - 2.1f;
  addLabel(scene, std::string(name) + "_Caption", caption,
           {0.65f + captionWidth * 0.5f, 0.0f, captionWidth, 0.9f},
           textStyle(0.6f, kInk, TextAlign::Left, true), &image);
  return image;
}

bool hasNextButton(const SideColumn& column) {
  return std::any_of(column.buttons.begin(), column.buttons.end(),
                     [](const ScreenButton& button) { return button.name == "Button_Next"; });
}

// Beside the success picture, at the view's right end; the caption gives it the room.
void addNextLevelButton(Scene& scene, const SideColumn& column, GameObject& image) {
  // Half the caption's room at most, so a narrow column keeps a readable caption.
  const float captionRoom = column.width - 2.1f;
  // A column 6 wide has 3.9 of caption room, so the button is 1.95 wide. The limits keep it
  // between 1.2 and 2.3.
  const float width = std::clamp(captionRoom * 0.5f, 1.2f, 2.3f);
  // In the picture's space, which stands 0.75 in from the view's left edge.
  const float x = column.width - 0.9f - width * 0.5f;
  GameObject& button = addPanel(scene, kNextLevelButtonName, {x, 0.0f, width, 1.0f, -0.01f},
                                column.looks.filled.material, &image);
  button.setTappable(true);
  button.addComponent<TextLabel>(
      "Next level", textStyle(0.34f, column.looks.filled.caption, TextAlign::Centre, true));
  button.addComponent<NextLevelButton>(PressStyle{-0.07f, 0.1f, 0.0f});
  // Found by the name addMessageImage builds from "SuccessImage", so the picture and caption have
  // to exist first. If either name changes, the caption silently keeps its full width and runs
  // under the button.
  if (GameObject* caption = scene.find("SuccessImage_Caption")) {
    const Vec3 scale = caption->localScale();
    const Vec3 at = caption->localPosition();
    // The caption then ends 0.1 short of the button.
    const float shrink = std::min(width - 0.45f, scale.x * 0.5f);
    caption->setLocalScale({scale.x - shrink, scale.y, scale.z});
    // Moving the centre left by half of what was cut keeps the caption's left edge where it was.
    caption->setLocalPosition({at.x - shrink * 0.5f, at.y, at.z});
  }
}

GameObject& addMessageView(Scene& scene, const SideColumn& column, float y, GameObject& panel) {
  GameObject& object = scene.createObject("MessageView", &panel);
  object.setLocalPosition({column.x, y, -0.5f});
  addPanel(scene, "MessageView_Backdrop", {0.0f, 0.0f, column.width, 1.5f}, looks::kPanel, &object);
  // A game's own messageView has to return the MessageView it put on this object, since the two
  // pictures are stored in it next.
  MessageView& view =
      column.messageView ? column.messageView(object) : object.addComponent<MessageView>();
  view.successImage = &addMessageImage(scene, "SuccessImage", object, column.width,
                                       looks::kSuccessPicture, column.successCaption);
  view.failureImage = &addMessageImage(scene, "FailureImage", object, column.width,
                                       looks::kFailurePicture, column.failureCaption);
  // Needs successImage already set, as the button becomes a child of that picture. Without a next
  // button in the column there is no next level button here.
  if (!column.gameId.empty() && hasNextButton(column)) {
    addNextLevelButton(scene, column, *view.successImage);
  }
  return object;
}

}  // namespace

SideColumnObjects buildSideColumn(Scene& scene, const SideColumn& column) {
  SideColumnObjects built;
  Arrangement& arrangement = arrangementOf(scene);
  const Box titleBox{column.x, 4.1f, column.width, 1.0f};
  built.title =
      &addTitle(scene, column.title, titleBox, textStyle(0.8f, kInk, TextAlign::Left, true),
                column.titleBehaviour, &arrangement.addPanel("Title", PanelRole::title, titleBox));
  const float infoBottom =
      addInfoPanel(scene, column, built, arrangement.addPanel("Info", PanelRole::info));
  const bool tip = !column.tip.empty();
  // Without a tip the message view takes the bottom and the buttons get its room.
  const float messageY = tip ? -2.75f : -3.95f;
  built.buttonPanel = &arrangement.addPanel("Buttons", PanelRole::controls);
  // The end of the buttons is the message view's top, half its 1.5 height above messageY, plus a
  // gap of 0.45: -1.55 with a tip and -2.75 without. That room stays free even when
  // withMessageView is false.
  addButtons(scene, column, infoBottom - 0.35f, messageY + 0.75f + 0.45f, built,
             *built.buttonPanel);
  if (column.withMessageView) {
    const Box messageBox{column.x, messageY, column.width, 1.5f};
    built.messageView = &addMessageView(
        scene, column, messageY, arrangement.addPanel("Message", PanelRole::message, messageBox));
  }
  // A column without a gameId gets no win moment, just as it gets no solved mark and no next level
  // button.
  if (!column.gameId.empty()) {
    scene.createObject(kWinMomentName)
        .addComponent<WinMoment>(column.gameId, column.looks.filled.material);
  }
  if (tip) {
    const Box tipBox{column.x, -4.25f, column.width, 0.6f};
    addLabel(scene, "Label_Tip", column.tip, tipBox, textStyle(0.6f, kMutedInk, TextAlign::Left),
             &arrangement.addPanel("Tip", PanelRole::note, tipBox));
  }
  return built;
}

}  // namespace tapgrid
