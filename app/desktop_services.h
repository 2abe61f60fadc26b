// The engine's services in the desktop window: addresses open in the user's browser.
#pragma once

#include "app/console_services.h"

namespace tapgrid {

class DesktopServices final : public ConsoleServices {
 public:
  // A player who started the program from a terminal sees the debug log only when verbose.
  DesktopServices(std::ostream& out, std::ostream& log, bool verbose)
      : ConsoleServices(out, log), verbose_(verbose) {}
  void debugLog(const std::string& line) override;
  // Through SDL_OpenURL, which starts the desktop's opener directly, never a shell.
  void openUrl(const std::string& url) override;

 private:
  bool verbose_;
};

}  // namespace tapgrid
