// The event-driven window loop. It sleeps until input arrives or the next routine is
// due, so a window left alone costs no CPU.
#include "app/window_loop.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <iostream>
#include <optional>
#include <string>

#include "app/renderer.h"
#include "app/sdl_handles.h"
#include "platform/key_names.h"

namespace tapgrid {

namespace {

// Any shape down to this: a small phone's width either way round.
constexpr int kMinimumWidth = 360;
constexpr int kMinimumHeight = 360;

// The desktop's keys by the names components understand.
std::optional<std::string> keyName(SDL_Keycode key) {
  if (key >= SDLK_0 && key <= SDLK_9) return digitKeyName(static_cast<int>(key - SDLK_0));
  if (key >= SDLK_a && key <= SDLK_z) return std::string(1, static_cast<char>(key));
  if (key >= SDLK_KP_1 && key <= SDLK_KP_9)
    return digitKeyName(static_cast<int>(key - SDLK_KP_1) + 1);
  switch (key) {
    case SDLK_KP_0:
      return digitKeyName(0);
    case SDLK_BACKSPACE:
      return std::string(kKeyBackspace);
    case SDLK_DELETE:
      return std::string(kKeyDelete);
    case SDLK_ESCAPE:
      return std::string(kKeyEscape);
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return std::string(kKeyEnter);
    case SDLK_SPACE:
      return std::string(kKeySpace);
    case SDLK_UP:
      return std::string(kKeyArrowUp);
    case SDLK_DOWN:
      return std::string(kKeyArrowDown);
    case SDLK_LEFT:
      return std::string(kKeyArrowLeft);
    case SDLK_RIGHT:
      return std::string(kKeyArrowRight);
    case SDLK_HOME:
      return std::string(kKeyHome);
    case SDLK_END:
      return std::string(kKeyEnd);
    case SDLK_TAB:
      return std::string(kKeyTab);
    case SDLK_PAGEUP:
      return std::string(kKeyPageUp);
    case SDLK_PAGEDOWN:
      return std::string(kKeyPageDown);
    default:
      return std::nullopt;
  }
}

void chooseRenderer() {
  // The software renderer draws the few shapes of a frame in a millisecond or two, and
  // without framebuffer acceleration it loads no GL at all: far less memory and a faster
  // first frame. Environment variables of the same names still override these.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // A puzzle left open must not keep the screen awake.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
}

class WindowLoop {
 public:
  WindowLoop(Engine& engine, SDL_Window* window, SDL_Renderer* renderer, bool quitAfterFirstFrame)
      : engine_(engine),
        window_(window),
        renderer_(renderer),
        frame_(renderer),
        quitAfterFirstFrame_(quitAfterFirstFrame) {}

  int run() {
    lastTick_ = SDL_GetPerformanceCounter();
    syncOutput();
    while (!closed_ && !engine_.quitRequested()) {
      if (redraw_ || engine_.revision() != drawnRevision_) {
        present();
        if (quitAfterFirstFrame_) break;
      }
      SDL_Event event;
      const bool woken = waitForEvent(event);
      // Game time first, so a tap lands at the moment it was made.
      advanceClock();
      if (woken) {
        handle(event);
        while (SDL_PollEvent(&event) == 1) handle(event);
      }
    }
    return 0;
  }

 private:
  bool waitForEvent(SDL_Event& event) {
    const std::optional<double> due = engine_.nextDeadline();
    if (!due) return SDL_WaitEvent(&event) == 1;
    const double milliseconds = std::ceil((*due - engine_.now()) * 1000.0);
    const int timeout = static_cast<int>(std::clamp(milliseconds, 0.0, double{INT_MAX / 2}));
    return SDL_WaitEventTimeout(&event, timeout) == 1;
  }

  void advanceClock() {
    const Uint64 tick = SDL_GetPerformanceCounter();
    const double seconds =
        static_cast<double>(tick - lastTick_) / static_cast<double>(SDL_GetPerformanceFrequency());
    lastTick_ = tick;
    engine_.advance(seconds);
  }

  void present() {
    frame_.draw(engine_.drawList(), engine_.looks(), engine_.theme());
    SDL_RenderPresent(renderer_);
    drawnRevision_ = engine_.revision();
    redraw_ = false;
  }

  void handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT:
        closed_ = true;
        break;
      case SDL_WINDOWEVENT:
        onWindowEvent(event.window);
        break;
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET:
        frame_.invalidate();
        redraw_ = true;
        break;
      case SDL_MOUSEBUTTONDOWN:
        onMouseDown(event.button);
        break;
      case SDL_FINGERDOWN:
        onFingerDown(event.tfinger);
        break;
      case SDL_KEYDOWN:
        onKeyDown(event.key);
        break;
      default:
        break;
    }
  }

  // The scene is arranged for the window's size in points, so controls keep their size on
  // high-density screens; the picture is drawn at the output's own pixels.
  void syncOutput() {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    engine_.setOutput(width, height);
  }

  void onWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
      case SDL_WINDOWEVENT_CLOSE:
        closed_ = true;
        break;
      case SDL_WINDOWEVENT_EXPOSED:
      case SDL_WINDOWEVENT_SHOWN:
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_SIZE_CHANGED:
        syncOutput();
        redraw_ = true;
        break;
      default:
        break;
    }
  }

  // SDL also reports every touch as a mouse press; those are left to onFingerDown,
  // so one touch is one tap.
  void onMouseDown(const SDL_MouseButtonEvent& event) {
    if (event.which == SDL_TOUCH_MOUSEID || event.button != SDL_BUTTON_LEFT) return;
    engine_.setTouchScreen(false);
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    const Viewport view = frame_.viewport();
    // Window coordinates differ from output pixels on high-density screens.
    const float scaleX = windowWidth > 0 ? static_cast<float>(view.outputWidth()) / windowWidth : 1;
    const float scaleY =
        windowHeight > 0 ? static_cast<float>(view.outputHeight()) / windowHeight : 1;
    tapAtPixel(view, (static_cast<float>(event.x) + 0.5f) * scaleX,
               (static_cast<float>(event.y) + 0.5f) * scaleY);
  }

  // And the touches SDL makes up from mouse presses are left to onMouseDown.
  void onFingerDown(const SDL_TouchFingerEvent& event) {
    if (event.touchId == SDL_MOUSE_TOUCHID) return;
    engine_.setTouchScreen(true);
    const Viewport view = frame_.viewport();
    tapAtPixel(view, event.x * static_cast<float>(view.outputWidth()),
               event.y * static_cast<float>(view.outputHeight()));
  }

  void tapAtPixel(const Viewport& view, float x, float y) {
    if (const auto point = view.toScene(x, y)) engine_.tapAt(point->x, point->y);
  }

  void onKeyDown(const SDL_KeyboardEvent& event) {
    const auto name = keyName(event.keysym.sym);
    if (!name) return;
    // A held arrow keeps moving the cursor; every other key acts once a press.
    if (event.repeat != 0 && name->rfind("Arrow", 0) != 0) return;
    const bool ctrl = (event.keysym.mod & KMOD_CTRL) != 0;
    const bool shift = (event.keysym.mod & KMOD_SHIFT) != 0;
    if (const auto full = keyNameWithModifiers(*name, ctrl, shift)) engine_.keyPress(*full);
  }

  Engine& engine_;
  SDL_Window* window_;
  SDL_Renderer* renderer_;
  FrameRenderer frame_;
  bool quitAfterFirstFrame_;
  bool closed_ = false;
  bool redraw_ = true;
  std::uint64_t drawnRevision_ = 0;
  Uint64 lastTick_ = 0;
};

}  // namespace

int runWindow(Engine& engine, const Options& options) {
  chooseRenderer();
  const SdlLibraries libraries(SDL_INIT_VIDEO);
  if (!libraries.ok()) {
    std::cerr << "tapgrid: " << noDisplayMessage(libraries.error()) << std::endl;
    return 1;
  }
  if (videoIsWindowless()) {
    std::cerr << "tapgrid: "
              << noDisplayMessage(std::string("the video driver \"") + SDL_GetCurrentVideoDriver() +
                                  "\" shows no window")
              << std::endl;
    return 1;
  }
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  const WindowPtr window(SDL_CreateWindow("tapgrid", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          options.windowSize.width, options.windowSize.height,
                                          flags));
  if (!window) {
    std::cerr << "tapgrid: cannot open a window: " << SDL_GetError() << std::endl;
    return 1;
  }
  SDL_SetWindowMinimumSize(window.get(), kMinimumWidth, kMinimumHeight);
  // Keys arrive as key presses; text input would only wake an input method for nothing.
  SDL_StopTextInput();
  const RendererPtr renderer(SDL_CreateRenderer(window.get(), -1, 0));
  if (!renderer) {
    std::cerr << "tapgrid: cannot draw in the window: " << SDL_GetError() << std::endl;
    return 1;
  }
  return WindowLoop(engine, window.get(), renderer.get(), options.quitAfterFirstFrame).run();
}

}  // namespace tapgrid
