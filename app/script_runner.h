// The headless driver: runs text commands against the engine and answers in JSON lines.
#pragma once

#include <filesystem>
#include <functional>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

#include "app/command_line.h"
#include "app/console_services.h"
#include "platform/engine.h"

namespace tapgrid {

// What the games ask of the host shows up in the script's output as JSON lines.
class ScriptServices final : public ConsoleServices {
 public:
  using ConsoleServices::ConsoleServices;
  void quit() override;
  void openUrl(const std::string& url) override;
};

// Writes the scene as a PNG: "" once written, else why not. The desktop program passes
// its offscreen renderer; without one, scripts cannot take screenshots.
using ScreenshotWriter =
    std::function<std::string(const Engine&, PixelSize, const std::filesystem::path&)>;

class ScriptRunner {
 public:
  ScriptRunner(Engine& engine, std::ostream& out, ScreenshotWriter screenshot = {})
      : engine_(engine), out_(out), screenshot_(std::move(screenshot)) {}

  // Runs commands until the input ends (0), one fails (1) or the game quits (0).
  int run(std::istream& input);

 private:
  struct Failure {
    std::string message;
  };
  using Outcome = std::optional<Failure>;

  Outcome dispatch(std::string_view command, std::string_view rest);
  Outcome tap(std::string_view rest);
  Outcome tapAtPoint(std::string_view rest);
  Outcome key(std::string_view rest);
  Outcome waitFor(std::string_view rest);
  Outcome dump(std::string_view rest);
  Outcome reportScene(std::string_view rest);
  Outcome reportSettings(std::string_view rest);
  Outcome store(std::string_view rest);
  Outcome takeScreenshot(std::string_view rest);
  void print(const std::string& jsonLine);

  Engine& engine_;
  std::ostream& out_;
  ScreenshotWriter screenshot_;
};

}  // namespace tapgrid
