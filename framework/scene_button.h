// A button that loads a scene at the end of its press: back buttons and menu entries.
#pragma once

#include <string>
#include <utility>

#include "framework/press_animation.h"
#include "platform/game_context.h"

namespace tapgrid {

class SceneButton : public Tappable {
 public:
  SceneButton(PressStyle style, std::string targetScene)
      : Tappable(style), targetScene_(std::move(targetScene)) {}
  const std::string& targetScene() const { return targetScene_; }

 protected:
  void pressAction() override { context().loadScene(targetScene_); }

 private:
  std::string targetScene_;
};

}  // namespace tapgrid
