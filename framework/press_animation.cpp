// The press animation.
#include "framework/press_animation.h"

#include "platform/game_object.h"
#include "platform/visuals.h"

namespace tapgrid {

// Lives in the routine's frame: counts the press while it runs, also when the
// routine is stopped early and its frame destroyed. A press stopped while shrunk
// (its object hidden mid-press) has the resting scale put back, so the object is not
// shown again smaller, nor shrunk further by the next press.
class PressInFlight {
 public:
  explicit PressInFlight(Tappable& tappable) : tappable_(tappable) {
    if (tappable_.pressesInFlight_++ == 0) {
      tappable_.restScale_ = tappable_.gameObject().localScale();
      showPressed(true);
    }
  }
  PressInFlight(const PressInFlight&) = delete;
  PressInFlight& operator=(const PressInFlight&) = delete;
  ~PressInFlight() {
    // A press stopped while shrunk may not be the last to end: an earlier press's action
    // can hide the object under a later one. The last press to end puts the scale back.
    if (!restored_) tappable_.leftShrunk_ = true;
    if (--tappable_.pressesInFlight_ == 0) {
      showPressed(false);
      if (tappable_.leftShrunk_) {
        tappable_.leftShrunk_ = false;
        tappable_.gameObject().setLocalScale(*tappable_.restScale_);
      }
    }
  }
  void markRestored() {
    restored_ = true;
    tappable_.leftShrunk_ = false;
  }

 private:
  // The shrink alone is a few per cent: the shape also shows pressed, the whole press long.
  void showPressed(bool pressed) {
    if (auto* slot = tappable_.gameObject().getComponent<MaterialSlot>()) slot->setPressed(pressed);
  }

  Tappable& tappable_;
  bool restored_ = false;
};

void Tappable::onTap() {
  if (!acceptsTap()) {
    tapRefused();
    return;
  }
  gameObject().startRoutine(btnClickAnimation());
}

Routine Tappable::btnClickAnimation() {
  PressInFlight press(*this);
  GameObject& object = gameObject();
  const float d = style_.shrink;
  const Vec3 rest = *restScale_;
  object.setLocalScale(rest + Vec3{d, d, d});
  co_await wait(style_.pressWait);
  object.setLocalScale(rest);
  press.markRestored();
  co_await wait(style_.settleWait);
  pressAction();
}

}  // namespace tapgrid
