// The page's run of the collection.
#include "web/web_app.h"

#include <emscripten.h>

#include <algorithm>
#include <memory>
#include <string_view>

#include "collection/collection.h"
#include "platform/key_names.h"
#include "platform/script_runner.h"
#include "platform/viewport.h"
#include "web/page_bridge.h"

namespace tapgrid {

namespace {

// Runs one session inside the page, which calls in for frames, taps, keys, mirror actions and
// script lines. Taps, keys, activations and scripts first bring the engine's clock up to date, so
// they act at the current time. frame does the same, paints if something changed, and tells the
// page how long it may wait. Painting, taps and mirror updates share the canvas size and do
// nothing until resize has given one above zero.
void warn(const std::string& line) {
  js_console_warn(("tapgrid: " + line).c_str());
}

}  // namespace

// Building the session calls the two store makers, so storage_, services_ and the store pointers
// must be declared before it; pointers declared after it would be set back to null by their
// initialisers. The quit callback uses session_, so it may run only once that is built.
WebApp::WebApp(std::optional<std::uint32_t> seed)
    : services_([this] { session_.engine().loadScene(kCollectionScene); }),
      session_(makeSettingsStore(), makeSavedGamesStore(), services_, seed),
      lastClockMs_(emscripten_get_now()) {
  js_storage_watch();
}

std::unique_ptr<SettingsStore> WebApp::makeSettingsStore() {
  auto store = std::make_unique<BrowserSettingsStore>(storage_, kSettingsStorageKey, warn);
  // The session takes ownership; this plain pointer is kept so that storageChanged can still reach
  // the store.
  settings_ = store.get();
  return store;
}

std::unique_ptr<SettingsStore> WebApp::makeSavedGamesStore() {
  auto store = std::make_unique<BrowserSettingsStore>(storage_, kSavedGamesStorageKey, warn);
  savedGames_ = store.get();
  return store;
}

// Another tab's games in progress are taken like its settings, so neither tab's save wipes
// the other's.
void WebApp::storageChanged(const std::string& key) {
  settings_->storageChanged(key);
  savedGames_->storageChanged(key);
}

std::string WebApp::start(const Opening& opening) {
  // A name taken twice is a fault of the build: loud, but the games that work still play.
  for (const std::string& problem : session_.registrationProblems()) {
    js_console_error(("tapgrid: " + problem).c_str());
  }
  std::string error = session_.open(opening);
  // The first error is still returned although the collection then opens, so the caller learns
  // that its request failed.
  if (!error.empty()) {
    warn(error + "; opening the collection");
    session_.open({});
  }
  redraw_ = true;
  return error;
}

void WebApp::advanceClock() {
  const double now = emscripten_get_now();
  // A clock that steps back counts as no time passed. From 1000 to 1250 ms the engine advances by
  // 0.25 s.
  const double elapsed = std::max(now - lastClockMs_, 0.0);
  lastClockMs_ = now;
  session_.engine().advance(elapsed / 1000.0);
}

void WebApp::followReducedMotion() {
  session_.engine().setReducedMotion(js_reduced_motion() != 0);
}

double WebApp::frame() {
  followReducedMotion();
  advanceClock();
  Engine& engine = session_.engine();
  // redraw_ covers what the engine's revision does not show, such as a new canvas size. While the
  // canvas has no area it stays set, so the first usable size paints.
  if ((redraw_ || engine.revision() != drawnRevision_) && width_ > 0 && height_ > 0) {
    drawnRevision_ = engine.revision();
    redraw_ = false;
    painter_.paint(
        resolvePaintList(engine.drawList(), engine.looks(), Viewport(width_, height_), metrics_));
    ++framesDrawn_;
  }
  const std::optional<double> due = engine.nextDeadline();
  if (!due) return -1.0;
  // Due at 12.5 s with the engine at 12.0 gives 500 ms. An overdue routine gives 0, as a negative
  // number would mean that nothing waits.
  return std::max(*due - engine.now(), 0.0) * 1000.0;
}

void WebApp::resize(int width, int height) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  redraw_ = true;
}

void WebApp::tapAtPixel(float x, float y) {
  if (width_ <= 0 || height_ <= 0) return;
  advanceClock();
  if (const auto point = Viewport(width_, height_).toScene(x, y)) {
    // Asked at each tap: a win only follows one, and the setting may change while playing.
    followReducedMotion();
    session_.engine().tapAt(point->x, point->y);
  }
}

bool WebApp::key(const std::string& name) {
  if (!isKeyName(name)) return false;
  advanceClock();
  followReducedMotion();
  return session_.engine().keyPress(name);
}

std::string WebApp::mirrorDelta() {
  if (width_ <= 0 || height_ <= 0) return {};
  mirror_.update(session_.engine(), Viewport(width_, height_));
  return mirror_.takeDelta();
}

GameObject* WebApp::reachable(const std::string& name) {
  const Scene* scene = session_.engine().scene();
  if (scene == nullptr) return nullptr;
  for (const auto& object : scene->objects()) {
    if (object->destroyed() || !object->activeInHierarchy() || object->name() != name) continue;
    const Vec3 centre = object->worldPosition();
    // Only the first live object of that name is tried: if something else is hit at its centre the
    // answer is null, even when a later namesake could be reached.
    return scene->hitTest(centre.x, centre.y) == object.get() ? object.get() : nullptr;
  }
  return nullptr;
}

bool WebApp::activate(const std::string& name) {
  advanceClock();
  followReducedMotion();
  // Looked up after the clock has moved, since routines run by then may have changed what can be
  // reached.
  GameObject* object = reachable(name);
  if (object == nullptr) return false;
  mirror_.acted(name);
  session_.engine().tapObject(*object);
  return true;
}

bool WebApp::focus(const std::string& name) {
  GameObject* object = reachable(name);
  return object != nullptr && session_.engine().focusObject(*object);
}

std::string WebApp::run(const std::string& lines) {
  advanceClock();
  followReducedMotion();
  std::string out;
  services_.setScriptOutput(&out);
  ScriptRunner runner(session_.engine(),
                      [&out](const std::string& line) { out.append(line).append("\n"); });
  std::string_view rest = lines;
  while (!rest.empty()) {
    // Without a newline the rest is the last line. For two lines "a" and "b" with one newline
    // between, the first pass drops two characters and the second drops one.
    const std::size_t end = std::min(rest.find('\n'), rest.size());
    if (!runner.runLine(rest.substr(0, end))) break;
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  // Reached after a failed line too: out is local, so services_ must not keep its address past
  // this call.
  services_.setScriptOutput(nullptr);
  return out;
}

std::string WebApp::sceneNames() {
  std::string names;
  for (const std::string& name : session_.engine().sceneNames()) names += name + "\n";
  return names;
}

std::string WebApp::sceneName() {
  return session_.engine().sceneName();
}

std::string WebApp::reopenedScene() {
  // Qualified because the member of the same name would otherwise hide the free function.
  return tapgrid::reopenedScene(session_.engine().sceneName());
}

}  // namespace tapgrid
