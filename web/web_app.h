// The games in the page: the session, its clock, taps and keys from the page, frames painted
// on the canvas, and script lines from automation.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "collection/session.h"
#include "platform/accessible_scene.h"
#include "web/browser_settings_store.h"
#include "web/canvas_painter.h"
#include "web/canvas_text_metrics.h"
#include "web/local_storage.h"
#include "web/web_services.h"

namespace tapgrid {

class WebApp {
 public:
  explicit WebApp(std::optional<std::uint32_t> seed);

  // Opens the first scene, or the collection when the one asked for is unknown; "" or why.
  std::string start(const Opening& opening);

  // Paints when anything changed since the last frame. Returns the milliseconds until the
  // next routine is due, or a negative number when nothing waits.
  double frame();
  // The canvas size in device pixels.
  void resize(int width, int height);
  // A press at a canvas point in device pixels; nothing happens in the bars.
  void tapAtPixel(float x, float y);
  // True when a component used the key.
  bool key(const std::string& name);
  // Runs script lines (separated by newlines, stopping at the first that fails) and returns
  // their JSON lines.
  std::string run(const std::string& lines);
  // What changed in the accessible scene since the last call, as JSON; "" when nothing.
  std::string mirrorDelta();
  // A screen reader activated (or Enter pressed on) the mirror of this object: a tap on
  // it, when a tap at its centre reaches it. False when it does not.
  bool activate(const std::string& name);
  // DOM focus moved onto the mirror of this object: the keyboard focus follows.
  bool focus(const std::string& name);
  // Another tab changed the storage key ("" for all of them).
  void storageChanged(const std::string& key);

  int framesDrawn() const { return framesDrawn_; }
  // One a line.
  std::string sceneNames();
  // The scene shown now, and the one a reload of the page should open for it.
  std::string sceneName();
  std::string reopenedScene();

 private:
  // Game time follows the page's clock; every event first catches up with it.
  void advanceClock();
  // The system's reduced-motion preference, asked before anything can start a motion.
  void followReducedMotion();
  GameObject* reachable(const std::string& name);
  std::unique_ptr<SettingsStore> makeSettingsStore();
  std::unique_ptr<SettingsStore> makeSavedGamesStore();

  LocalStorage storage_;
  WebServices services_;
  // Owned by the session; made before it.
  BrowserSettingsStore* settings_ = nullptr;
  BrowserSettingsStore* savedGames_ = nullptr;
  Session session_;
  CanvasTextMetrics metrics_;
  CanvasPainter painter_;
  AccessibleMirror mirror_;
  double lastClockMs_;
  int width_ = 0;
  int height_ = 0;
  bool redraw_ = true;
  std::uint64_t drawnRevision_ = 0;
  int framesDrawn_ = 0;
};

}  // namespace tapgrid
