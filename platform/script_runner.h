// The headless driver: runs text commands against the engine and answers in JSON lines.
// Every front end speaks this one language (the desktop's --script, the browser's
// window.tapgrid.run), so one set of scripts drives both.
#pragma once

#include <functional>
#include <istream>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

#include "platform/engine.h"

namespace tapgrid {

// The lines that show what the games asked of the host during a script.
std::string quitLine();
std::string openUrlLine(const std::string& url);

// What a command of a front end's own answers: a JSON line to print, or why it failed.
struct CommandResult {
  std::string line;     // printed when not empty
  std::string failure;  // the command failed when not empty
};
// A front end's own command (the desktop's `screenshot`): gets the rest of the line.
using FrontEndCommand = std::function<CommandResult(Engine&, std::string_view arguments)>;
using FrontEndCommands = std::map<std::string, FrontEndCommand, std::less<>>;

// Longer script lines are refused: no command needs a tenth of this, and a script that has
// no line ends (a device, a binary file) must not be read whole into memory.
inline constexpr std::size_t kMaxScriptLineBytes = std::size_t{1} << 20;

// Receives each answer, one JSON line without its line end.
using LineSink = std::function<void(const std::string& line)>;

class ScriptRunner {
 public:
  ScriptRunner(Engine& engine, LineSink out, FrontEndCommands commands = {})
      : engine_(engine), out_(std::move(out)), commands_(std::move(commands)) {}
  // Answers on a stream, flushed line by line. (The browser build uses the sink alone and so
  // links no streams, which would cost it a fifth of its size.)
  ScriptRunner(Engine& engine, std::ostream& out, FrontEndCommands commands = {})
      : ScriptRunner(
            engine, [&out](const std::string& line) { out << line << std::endl; },
            std::move(commands)) {}

  // Runs commands until the input ends (0), one fails (1), the input cannot be read (1) or
  // the game quits (0). No more than one line, of at most kMaxScriptLineBytes, is held.
  int run(std::istream& input);
  // Runs one line (blank and `#` lines do nothing; one longer than kMaxScriptLineBytes or
  // holding a NUL byte fails). False when it failed, after printing the error line, whose
  // message starts "line N: " when a line number is given.
  bool runLine(std::string_view line, std::optional<int> lineNumber = std::nullopt);
  // How `resize WxH` changes the output where a front end owns it (the browser page
  // resizes its canvas); by default the engine's output alone changes.
  void onResize(std::function<void(int width, int height)> resizeOutput) {
    resizeOutput_ = std::move(resizeOutput);
  }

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
  Outcome reportSavedGames(std::string_view rest);
  Outcome store(std::string_view rest);
  Outcome resize(std::string_view rest);
  void print(const std::string& jsonLine);
  void printFailure(const std::string& message, std::optional<int> lineNumber);

  Engine& engine_;
  LineSink out_;
  FrontEndCommands commands_;
  std::function<void(int, int)> resizeOutput_;
};

}  // namespace tapgrid
