// SDL start-up and shut-down.
#include "app/sdl_handles.h"

#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

namespace tapgrid {

namespace {

// Sets environment variables for its lifetime, then puts back what was there, so programs
// started later (the browser for a URL) see the user's own environment.
class TemporaryEnvironment {
 public:
  TemporaryEnvironment(std::initializer_list<std::pair<const char*, const char*>> values) {
    for (const auto& [name, value] : values) {
      const char* old = std::getenv(name);
      saved_.emplace_back(name, old != nullptr ? std::optional<std::string>(old) : std::nullopt);
      setenv(name, value, 1);
    }
  }
  TemporaryEnvironment(const TemporaryEnvironment&) = delete;
  TemporaryEnvironment& operator=(const TemporaryEnvironment&) = delete;
  ~TemporaryEnvironment() {
    for (const auto& [name, old] : saved_) {
      if (old) {
        setenv(name.c_str(), old->c_str(), 1);
      } else {
        unsetenv(name.c_str());
      }
    }
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

bool isSet(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

}  // namespace

SdlLibraries::SdlLibraries(Uint32 subsystems) {
  {
    // Left to itself SDL connects to the session bus (for a screensaver it would inhibit and
    // an input method), and where there is none libdbus tries to launch one; and the X input
    // method it opens parses the locale's whole compose table, a third of the start's CPU.
    // Failing once, SDL's bus stays off for the run.
    const TemporaryEnvironment lean{{"DBUS_SESSION_BUS_ADDRESS", "disabled:"},
                                    {"XCOMPOSEFILE", "/dev/null"}};
    if (SDL_Init(subsystems) != 0) {
      error_ = std::string("SDL could not start: ") + SDL_GetError();
      return;
    }
  }
  sdl_ = true;
  if (TTF_Init() != 0) {
    error_ = std::string("SDL_ttf could not start: ") + TTF_GetError();
    return;
  }
  ttf_ = true;
}

SdlLibraries::~SdlLibraries() {
  if (ttf_) TTF_Quit();
  if (sdl_) SDL_Quit();
}

bool displayNamed() {
  return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY") || isSet("SDL_VIDEODRIVER");
}

bool videoIsWindowless() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr) return true;
  const std::string name = driver;
  return name == "offscreen" || name == "dummy" || name == "evdev";
}

std::string noDisplayMessage(const std::string& why) {
  return why +
         "; without a display, --screenshot FILE.png draws a frame and --headless --script FILE "
         "plays a script";
}

}  // namespace tapgrid
