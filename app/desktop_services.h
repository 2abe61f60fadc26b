// The engine's services in the desktop window: addresses open in the user's browser.
#pragma once

#include "app/console_services.h"

namespace tapgrid {

class DesktopServices final : public ConsoleServices {
 public:
  using ConsoleServices::ConsoleServices;
  // Through SDL_OpenURL, which starts the desktop's opener directly, never a shell.
  void openUrl(const std::string& url) override;
};

}  // namespace tapgrid
