// The press animation.
#include "framework/press_animation.h"

#include "platform/game_object.h"

namespace tapgrid {

// Lives in the routine's frame: counts the press while it runs, also when the
// routine is stopped early and its frame destroyed.
class PressInFlight {
 public:
  explicit PressInFlight(Tappable& tappable) : tappable_(tappable) {
    if (tappable_.pressesInFlight_++ == 0) {
      tappable_.restScale_ = tappable_.gameObject().localScale();
    }
  }
  PressInFlight(const PressInFlight&) = delete;
  PressInFlight& operator=(const PressInFlight&) = delete;
  ~PressInFlight() { --tappable_.pressesInFlight_; }

 private:
  Tappable& tappable_;
};

void Tappable::onTap() {
  if (!acceptsTap()) return;
  gameObject().startRoutine(btnClickAnimation());
}

Routine Tappable::btnClickAnimation() {
  const PressInFlight press(*this);
  GameObject& object = gameObject();
  const float d = style_.shrink;
  object.setLocalScale(restScale_ + Vec3{d, d, d});
  co_await wait(style_.pressWait);
  object.setLocalScale(restScale_);
  co_await wait(style_.settleWait);
  pressAction();
}

}  // namespace tapgrid
