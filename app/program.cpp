// Running the program: the command line, then a window, a screenshot, a script or a listing.
#include "app/program.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <memory>
#include <vector>

#include "app/command_line.h"
#include "app/desktop_services.h"
#include "app/screenshot.h"
#include "app/sdl_handles.h"
#include "app/session.h"
#include "app/window_loop.h"
#include "platform/message_text.h"
#include "platform/script_runner.h"

namespace tapgrid {

namespace {

// Turns the command line into one run and its exit status. runProgram parses the arguments and
// hands the options to the function for the chosen mode. Script, screenshot and window runs build
// their services, then a Session, check its registrations and open the first scene before they go
// on. Errors go through fail: status 2 for bad arguments, an unreadable script or a first scene
// that does not open, and 1 for the other failures reported here.
constexpr int kBadCommandLine = 2;
constexpr int kFailed = 1;

// Hands the status back, so a caller can report and return in one statement.
int fail(const std::string& message, int status) {
  std::cerr << "tapgrid: " << message << std::endl;
  return status;
}

// Names registered twice or out of their game's scope, one a line; "" when all is well.
std::string registrationProblems(const Session& session) {
  std::string lines;
  for (const std::string& problem : session.registrationProblems()) {
    // The break goes before every line but the first, so the text has no trailing newline for fail
    // to double.
    lines += (lines.empty() ? "" : "\n") + problem;
  }
  return lines;
}

int listScenes() {
  ConsoleServices services(std::cout, std::cerr);
  // A store in memory keeps a mere listing away from the user's settings and saved games.
  Session session(std::make_unique<MemorySettingsStore>(), services);
  if (const std::string problems = registrationProblems(session); !problems.empty()) {
    return fail(problems, kFailed);
  }
  for (const auto& name : session.engine().sceneNames()) std::cout << name << '\n';
  return 0;
}

int runScript(const Options& options) {
  ScriptServices services(std::cout, std::cerr);
  std::ifstream file;
  // For "-" the stream stays unopened and standard input is read instead. A named script is opened
  // before the stores and the session, so an unreadable one ends the run early.
  if (options.scriptFile != "-") {
    file.open(options.scriptFile);
    if (!file)
      return fail("cannot read the script " + quoteForMessage(options.scriptFile), kBadCommandLine);
  }
  Session session(openSettingsStore(options, std::cerr), openSavedGamesStore(options, std::cerr),
                  services, options.seed);
  if (const std::string problems = registrationProblems(session); !problems.empty()) {
    return fail(problems, kFailed);
  }
  session.exitReturnsToCollection();
  if (const std::string error = openFirstScene(session, options); !error.empty()) {
    return fail(error, kBadCommandLine);
  }
  // Binds to a stream that outlives the run: either std::cin or the local file above.
  std::istream& input = options.scriptFile == "-" ? std::cin : file;
  return ScriptRunner(session.engine(), std::cout, {{"screenshot", screenshotCommand}}).run(input);
}

int takeScreenshot(const Options& options) {
  // Declared before the session, so it is destroyed after the session that was given it.
  ConsoleServices services(std::cout, std::cerr);
  Session session(openSettingsStore(options, std::cerr), openSavedGamesStore(options, std::cerr),
                  services, options.seed);
  if (const std::string problems = registrationProblems(session); !problems.empty()) {
    return fail(problems, kFailed);
  }
  // The size is set before the first scene opens, so the scene starts out with the picture's
  // shape.
  session.engine().setOutput(options.screenshotSize.width, options.screenshotSize.height);
  if (const std::string error = openFirstScene(session, options); !error.empty()) {
    return fail(error, kBadCommandLine);
  }
  // Comes between opening the scene and painting it, so the picture shows the state after
  // start-up.
  settleStartup(session.engine());
  if (const std::string error =
          writeScreenshot(session.engine(), options.screenshotSize, options.screenshotFile);
      !error.empty()) {
    return fail(error, kFailed);
  }
  return 0;
}

int openWindow(const Options& options) {
  // Over ssh or on a console SDL would fall back to drawing nowhere, and sit there.
  if (!displayNamed()) {
    return fail(noDisplayMessage("no display to open a window on (DISPLAY and WAYLAND_DISPLAY "
                                 "are not set)"),
                kFailed);
  }
  DesktopServices services(std::cout, std::cerr, options.verbose);
  Session session(openSettingsStore(options, std::cerr), openSavedGamesStore(options, std::cerr),
                  services, options.seed);
  if (const std::string problems = registrationProblems(session); !problems.empty()) {
    return fail(problems, kFailed);
  }
  session.exitReturnsToCollection();
  if (const std::string error = openFirstScene(session, options); !error.empty()) {
    return fail(error, kBadCommandLine);
  }
  return runWindow(session.engine(), options);
}

}  // namespace

int runProgram(int argc, char** argv) {
  // Skips the program name. With argc 0 the range starts and ends at argv, where a plain argv + 1
  // would start past its end.
  const std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
  const ParsedCommandLine parsed = parseCommandLine(arguments);
  if (!parsed.options) return fail(parsed.error + " (see --help)", kBadCommandLine);
  const Options& options = *parsed.options;
  switch (options.mode) {
    case RunMode::Help:
      std::cout << helpText();
      return 0;
    case RunMode::Version:
      std::cout << versionText();
      return 0;
    case RunMode::ListScenes:
      return listScenes();
    case RunMode::Script:
      return runScript(options);
    case RunMode::Screenshot:
      return takeScreenshot(options);
    case RunMode::Window:
      return openWindow(options);
  }
  // Reached only if the mode holds none of the listed values, as every case returns.
  return 0;
}

}  // namespace tapgrid
