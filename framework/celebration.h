// The win moment every game shares: the board's cells light up in a wave of the accent, the
// level is remembered as solved and ticked beside its label, and Next is one tap away.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/press_animation.h"
#include "platform/component.h"
#include "platform/routine.h"

namespace tapgrid {

inline constexpr const char* kWinMomentName = "WinMoment";
inline constexpr const char* kSolvedMarkName = "Mark_Solved";
inline constexpr const char* kNextLevelButtonName = "Button_NextLevel";
// The wave never runs longer than this, so a player going on is never kept waiting.
inline constexpr double kCelebrationSeconds = 0.9;

// Lives on the scene's "WinMoment" object. The level is the number the scene's level
// label shows, so a game tells it nothing but that it was won.
class WinMoment final : public Component {
 public:
  WinMoment(std::string gameId, std::string accentMaterial)
      : gameId_(std::move(gameId)), accentMaterial_(std::move(accentMaterial)) {}

  void start() override { refreshMark(); }
  // Remembers the level, ticks it and plays the wave (not under reduced motion).
  void celebrate();
  // Shows the tick when the level the label shows now was solved before.
  void refreshMark();

 private:
  std::optional<std::int32_t> shownLevel() const;
  Routine wave();

  std::string gameId_;
  std::string accentMaterial_;
};

// What a game calls on its success; nothing happens in a scene without a win moment.
void celebrateWin(const GameObject& anyInScene);
// The level label was rewritten: the tick follows it.
void refreshSolvedMark(const GameObject& anyInScene);

// Beside the success picture: taps the scene's Next button, so it does exactly what Next does.
class NextLevelButton final : public Tappable {
 public:
  explicit NextLevelButton(PressStyle style) : Tappable(style) {}

 private:
  void pressAction() override;
};

}  // namespace tapgrid
