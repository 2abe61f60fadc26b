// The win moment: solved levels, the tick, the wave of light and the Next-level button.
#include "framework/celebration.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "framework/info_panel.h"
#include "framework/solved_levels.h"
#include "platform/looks.h"
#include "platform/scene.h"
#include "platform/visuals.h"

namespace tapgrid {

namespace {

constexpr const char* kLevelLabelName = "Label_Level";
constexpr const char* kNextButtonName = "Button_Next";
// The far corner's cells stay lit this long, after the wave has reached them.
constexpr double kLitSeconds = 0.3;

WinMoment* winMomentOf(const GameObject& anyInScene) {
  GameObject* object = anyInScene.scene().find(kWinMomentName);
  return object != nullptr ? object->getComponent<WinMoment>() : nullptr;
}

// "Cell_<row>_<column>" and nothing longer: the cells of every game's board.
std::optional<int> diagonalOf(const std::string& name) {
  constexpr std::string_view prefix = "Cell_";
  if (name.rfind(prefix, 0) != 0) return std::nullopt;
  const char* at = name.data() + prefix.size();
  const char* end = name.data() + name.size();
  int row = 0;
  int column = 0;
  auto parsed = std::from_chars(at, end, row);
  // The end is tested before the character is read: "Cell_2" stops at the end and is refused here.
  // "Cell_2_3" gives 2 + 3 = 5, while "Cell_2_3_x" fails below because text is left over.
  if (parsed.ec != std::errc() || parsed.ptr == end || *parsed.ptr != '_') return std::nullopt;
  parsed = std::from_chars(parsed.ptr + 1, end, column);
  if (parsed.ec != std::errc() || parsed.ptr != end) return std::nullopt;
  return row + column;
}

// Holds the name and not a pointer, so a cell that goes away during the wave is simply not found
// by setLit.
struct LitCell {
  std::string name;
  int diagonal;
};

void setLit(const Scene& scene, const LitCell& cell, std::optional<Rgb> tint) {
  if (GameObject* object = scene.find(cell.name)) {
    if (auto* slot = object->getComponent<MaterialSlot>()) slot->setTint(tint);
  }
}

// Put out whatever the wave lit, also when it is stopped early.
class LightsOut {
 public:
  // Keeps references only, so the scene and the list must outlive it; in wave() the list is
  // declared first and therefore destroyed last.
  LightsOut(const Scene& scene, const std::vector<LitCell>& cells) : scene_(scene), cells_(cells) {}
  LightsOut(const LightsOut&) = delete;
  LightsOut& operator=(const LightsOut&) = delete;
  ~LightsOut() {
    for (const LitCell& cell : cells_) setLit(scene_, cell, std::nullopt);
  }

 private:
  const Scene& scene_;
  const std::vector<LitCell>& cells_;
};

}  // namespace

std::optional<std::int32_t> WinMoment::shownLevel() const {
  const GameObject* label = gameObject().scene().find(kLevelLabelName);
  const auto* text = label != nullptr ? label->getComponent<TextLabel>() : nullptr;
  // Only the prefix followed by a whole number counts. Trailing text or a number beyond 32 bits
  // gives no level, and then nothing is stored or ticked.
  if (text == nullptr || text->text().rfind(kLevelPrefix, 0) != 0) return std::nullopt;
  const std::string& shown = text->text();
  std::int32_t level = 0;
  const char* end = shown.data() + shown.size();
  const auto parsed = std::from_chars(shown.data() + kLevelPrefix.size(), end, level);
  if (parsed.ec != std::errc() || parsed.ptr != end) return std::nullopt;
  return level;
}

void WinMoment::refreshMark() {
  GameObject* mark = gameObject().scene().find(kSolvedMarkName);
  if (mark == nullptr) return;
  const std::optional<std::int32_t> level = shownLevel();
  // A label that cannot be read hides the mark, just as an unsolved level does.
  mark->setActive(level && SolvedLevels(context(), gameId_).contains(*level));
}

void WinMoment::celebrate() {
  if (const std::optional<std::int32_t> level = shownLevel()) {
    // Stored before refreshMark, which makes its own SolvedLevels and looks the level up there;
    // the other way round the tick would miss this win.
    SolvedLevels(context(), gameId_).add(*level);
  }
  refreshMark();
  if (!context().reducedMotion()) gameObject().startRoutine(wave());
}

Routine WinMoment::wave() {
  const Scene& scene = gameObject().scene();
  std::vector<LitCell> cells;
  int lastDiagonal = 0;
  for (const auto& object : scene.objects()) {
    const std::optional<int> diagonal = diagonalOf(object->name());
    // Cells are gathered once, at the start. One that is out of play or has no material to tint
    // takes no part, and does not count towards lastDiagonal either.
    if (!diagonal || !object->activeInHierarchy() ||
        object->getComponent<MaterialSlot>() == nullptr)
      continue;
    cells.push_back({object->name(), *diagonal});
    lastDiagonal = std::max(lastDiagonal, *diagonal);
  }
  const MaterialLook* accent = context().looks().material(accentMaterial_);
  if (cells.empty() || accent == nullptr) co_return;
  // The colour is copied, so the look is not read again after a wait.
  const Rgb light = accent->fill;
  LightsOut lightsOut(scene, cells);
  // One step a diagonal, top-left to bottom-right, each diagonal lit three steps; the
  // last one stays lit kLitSeconds, and the board is dark again by kCelebrationSeconds.
  constexpr int kLitSteps = 3;
  // With diagonals 0 to 8 a step is 0.6 / 8 = 0.075 s. A lone Cell_0_0 leaves lastDiagonal at 0,
  // and the 1 keeps the division valid.
  const double step = (kCelebrationSeconds - kLitSeconds) / std::max(lastDiagonal, 1);
  // For a last diagonal of 8, fronts 0 to 7 wait 0.075 s each, fronts 8 to 10 wait 0.1 s each, and
  // front 11 only puts out the last cells: 0.6 + 0.3 = 0.9 s in all.
  for (int front = 0; front <= lastDiagonal + kLitSteps; ++front) {
    for (const LitCell& cell : cells) {
      if (cell.diagonal == front) setLit(scene, cell, light);
      if (cell.diagonal == front - kLitSteps) setLit(scene, cell, std::nullopt);
    }
    if (front == lastDiagonal + kLitSteps) break;
    co_await wait(static_cast<float>(front < lastDiagonal ? step : kLitSeconds / kLitSteps));
  }
}

void celebrateWin(const GameObject& anyInScene) {
  if (WinMoment* moment = winMomentOf(anyInScene)) moment->celebrate();
}

void refreshSolvedMark(const GameObject& anyInScene) {
  if (WinMoment* moment = winMomentOf(anyInScene)) moment->refreshMark();
}

void NextLevelButton::pressAction() {
  GameObject* next = gameObject().scene().find(kNextButtonName);
  // The tap goes through the context to the Next object itself, and only while that object is in
  // play.
  if (next != nullptr && next->activeInHierarchy()) context().tapObject(*next);
}

}  // namespace tapgrid
