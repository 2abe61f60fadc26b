// The press animation every tappable object runs: shrink, wait, restore, wait, act once.
#pragma once

#include <optional>

#include "platform/component.h"
#include "platform/routine.h"
#include "platform/vec3.h"

namespace tapgrid {

struct PressStyle {
  float shrink;      // added to every axis of the scale while pressed (negative)
  float pressWait;   // seconds shrunk
  float settleWait;  // seconds back at rest before the action
};

// Base of every tappable component. A tap is taken only when acceptsTap() holds at
// the tap; each taken tap runs its own routine and its own action.
class Tappable : public Component {
 public:
  explicit Tappable(PressStyle style) : style_(style) {}

  void onTap() final;
  Routine btnClickAnimation();
  const PressStyle& pressStyle() const { return style_; }
  // Presses of this object whose routines are still running.
  int pressesInFlight() const { return pressesInFlight_; }
  // The scale the object rests at, taken when its first press began; none before that.
  const std::optional<Vec3>& restScale() const { return restScale_; }

 protected:
  virtual bool acceptsTap() const { return true; }
  // A tap acceptsTap() refused: no press and no action, but the object may say why.
  virtual void tapRefused() {}
  // The single action at the end of the animation.
  virtual void pressAction() = 0;

 private:
  friend class PressInFlight;
  PressStyle style_;
  // Overlapping presses all return to the scale before the first of them, so quick
  // repeated taps never leave the object smaller than it was.
  int pressesInFlight_ = 0;
  std::optional<Vec3> restScale_;
  // A press was stopped while shrunk and no later press has restored the scale since.
  bool leftShrunk_ = false;
};

}  // namespace tapgrid
