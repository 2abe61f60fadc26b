// The narrow view of the engine that components and builders get.
#include "platform/game_context.h"

#include "platform/engine.h"

namespace tapgrid {

// Passes calls from components and builders on to the engine behind engine_. No rules are applied
// here: deferral, logging and refusals happen in the engine. A scene asked for through this view
// therefore replaces the current one only after the running event has ended.
void GameContext::loadScene(const std::string& sceneName) const {
  engine_->loadScene(sceneName);
}
bool GameContext::hasScene(const std::string& sceneName) const {
  return engine_->hasScene(sceneName);
}
void GameContext::quit() const {
  engine_->quit();
}
void GameContext::openUrl(const std::string& url) const {
  engine_->openUrl(url);
}
void GameContext::debugLog(const std::string& line) const {
  engine_->debugLog(line);
}
void GameContext::standardOutput(const std::string& line) const {
  engine_->standardOutput(line);
}
SettingsStore& GameContext::settings() const {
  return engine_->settings();
}

std::optional<ScenePoint> GameContext::tapPoint() const {
  return engine_->tapPoint();
}

bool GameContext::touchScreen() const {
  return engine_->touchScreen();
}

const Viewport& GameContext::view() const {
  return engine_->viewport();
}

bool GameContext::reducedMotion() const {
  return engine_->reducedMotion();
}

Theme GameContext::theme() const {
  return engine_->theme();
}

Theme GameContext::systemTheme() const {
  return engine_->systemTheme();
}

SettingsStore& GameContext::savedGames() const {
  return engine_->savedGames();
}
RandomSource& GameContext::random() const {
  return engine_->random();
}
const LookBook& GameContext::looks() const {
  return engine_->looks();
}
// From inside a handler the tap is delivered at once, but new starts and scene changes wait for
// the outermost event.
void GameContext::tapObject(GameObject& object) const {
  engine_->tapObject(object);
}
bool GameContext::keyboardUsed() const {
  return engine_->keyboardUsed();
}

// Nested in another event, the key is still offered immediately, so the result is known on return.
bool GameContext::keyPress(const std::string& key) const {
  return engine_->keyPress(key);
}

}  // namespace tapgrid
