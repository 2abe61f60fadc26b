// The functions the page calls: one WebApp, made when the page starts the games.
#include <emscripten.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/key_names.h"
#include "web/web_app.h"

namespace {

std::unique_ptr<tapgrid::WebApp>& app() {
  static std::unique_ptr<tapgrid::WebApp> instance;
  return instance;
}

std::optional<std::string> given(const char* text) {
  if (text == nullptr || *text == '\0') return std::nullopt;
  return std::string(text);
}

}  // namespace

extern "C" {

// Empty texts mean "not given". False when the opening asked for could not be opened and
// the collection opened instead.
EMSCRIPTEN_KEEPALIVE int tapgrid_start(const char* game, const char* scene, int seeded,
                                       unsigned seed) {
  if (app()) return 1;
  app() = std::make_unique<tapgrid::WebApp>(seeded != 0 ? std::optional<std::uint32_t>(seed)
                                                        : std::nullopt);
  return app()->start({given(game), given(scene)}).empty() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE double tapgrid_frame() {
  return app() ? app()->frame() : -1.0;
}

EMSCRIPTEN_KEEPALIVE void tapgrid_resize(int width, int height) {
  if (app()) app()->resize(width, height);
}

EMSCRIPTEN_KEEPALIVE void tapgrid_tap(double x, double y) {
  if (app()) app()->tapAtPixel(static_cast<float>(x), static_cast<float>(y));
}

// `name` is the browser's KeyboardEvent.key; Ctrl and Shift are passed beside it.
EMSCRIPTEN_KEEPALIVE int tapgrid_key(const char* name, int ctrl, int shift) {
  if (!app() || name == nullptr) return 0;
  const auto full = tapgrid::keyNameWithModifiers(name, ctrl != 0, shift != 0);
  return full && app()->key(*full) ? 1 : 0;
}

// `length` bytes of UTF-8 at `lines`, NUL bytes included, so a line holding one is refused
// instead of cut short. The answer stays valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* tapgrid_run(const char* lines, int length) {
  static std::string answer;
  answer = app() && lines != nullptr && length >= 0
               ? app()->run(std::string(lines, static_cast<std::size_t>(length)))
               : std::string();
  return answer.c_str();
}

// Another tab changed the stored key ("" when it cleared them all).
EMSCRIPTEN_KEEPALIVE void tapgrid_storage_changed(const char* key) {
  if (app() && key != nullptr) app()->storageChanged(key);
}

// Every scene name, one a line.
EMSCRIPTEN_KEEPALIVE const char* tapgrid_scene_names() {
  static std::string names;
  names = app() ? app()->sceneNames() : std::string();
  return names.c_str();
}

// The scene shown now, and the one a reload should open for it ("" before the start).
EMSCRIPTEN_KEEPALIVE const char* tapgrid_scene() {
  static std::string name;
  name = app() ? app()->sceneName() : std::string();
  return name.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* tapgrid_reopened_scene() {
  static std::string name;
  name = app() ? app()->reopenedScene() : std::string();
  return name.c_str();
}

// The accessible scene's change since the last call, as JSON ("" when none); valid until
// the next call.
EMSCRIPTEN_KEEPALIVE const char* tapgrid_mirror() {
  static std::string delta;
  delta = app() ? app()->mirrorDelta() : std::string();
  return delta.c_str();
}

// A screen reader's activation of the named object, and DOM focus moved onto it.
EMSCRIPTEN_KEEPALIVE int tapgrid_mirror_activate(const char* name) {
  return app() && name != nullptr && app()->activate(name) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int tapgrid_mirror_focus(const char* name) {
  return app() && name != nullptr && app()->focus(name) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int tapgrid_frames_drawn() {
  return app() ? app()->framesDrawn() : 0;
}

}  // extern "C"
