// Parsing and checking the command line.
#include "app/command_line.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <map>
#include <string_view>
#include <system_error>

#include "collection/collection.h"
#include "platform/file_settings_store.h"
#include "platform/message_text.h"
#include "platform/theme.h"

#ifndef TAPGRID_VERSION
// Turns argument strings into an Options value or one line of error text, and builds the help and
// version texts. parseCommandLine drives the stages in a fixed order: FlagReader collects raw
// flags into a GivenFlags map, chooseMode picks the run mode, checkModeFlags rejects flags that
// mode cannot use, and readValues converts the values. Each stage returns a string in which empty
// means success, and the first error ends the work. The later stages see only the map, so the
// order of the flags does not matter to them.
#define TAPGRID_VERSION "unknown"
#endif

namespace tapgrid {

namespace {

struct FlagSpec {
  std::string_view name;
  bool takesValue;
};

// The length is part of the type, so a new flag needs the number raised as well. With a number too
// high, the spare entries would have empty names, and findFlag would match one for an argument
// such as --=x.
constexpr std::array<FlagSpec, 16> kFlags{{
    {"game", true},
    {"scene", true},
    {"settings", true},
    {"seed", true},
    {"window", true},
    {"fullscreen", false},
    {"screenshot", true},
    {"size", true},
    {"headless", false},
    {"script", true},
    {"list-scenes", false},
    {"quit-after-first-frame", false},
    {"verbose", false},
    {"theme", true},
    {"help", false},
    {"version", false},
}};

// The pointer leads into the static table, so it stays valid for the whole run. Matching is exact,
// without abbreviations.
const FlagSpec* findFlag(std::string_view name) {
  for (const auto& flag : kFlags) {
    if (flag.name == name) return &flag;
  }
  return nullptr;
}

// Flag name (without dashes) to its value; switches map to "".
using GivenFlags = std::map<std::string, std::string, std::less<>>;

std::string inQuotes(std::string_view text) {
  return quoteForMessage(text);
}

// Succeeds only if the whole text is one decimal number that fits Int. 12x stops at the x, short
// of the end, and 4294967296 is out of range for std::uint32_t; both yield nothing.
template <class Int>
std::optional<Int> parseWhole(std::string_view text) {
  Int value{};
  // from_chars would take a leading minus for a signed Int, so signs are refused up front, even in
  // -0.
  if (text.empty() || text.front() == '+' || text.front() == '-') return std::nullopt;
  const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (status != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The separator goes before every id but the first, so no trailing comma needs removing. The
// unknown-game error and the help text share this list.
std::string gameIds() {
  std::string ids;
  for (const auto& game : collectionGames()) {
    if (game.listed) ids += (ids.empty() ? "" : ", ") + game.id;
  }
  return ids;
}

std::string gameTitles() {
  std::string titles;
  for (const auto& game : collectionGames()) {
    if (game.listed) titles += (titles.empty() ? "" : ", ") + game.title;
  }
  return titles;
}

// Splits the arguments into flags and values; reports unknown, repeated or incomplete flags.
class FlagReader {
 public:
  explicit FlagReader(const std::vector<std::string>& arguments) : arguments_(arguments) {}

  // Returns an error, or "" once all arguments are read (or --help/--version was met).
  std::string read(GivenFlags& given) {
    // The index is a member because readOne moves it past a value that stands as its own argument.
    for (index_ = 0; index_ < arguments_.size(); ++index_) {
      std::string error = readOne(given);
      if (!error.empty()) return error;
      // Stopping here leaves the rest unread, so --help --bogus shows the help while --bogus
      // --help is an error. It also means that at most one of the two flags can be in the map.
      if (given.count("help") != 0 || given.count("version") != 0) return {};
    }
    return {};
  }

 private:
  // Handles the flag at index_ and stores it under its table name. Both --seed=5 and --seed 5
  // work; the second form consumes two arguments.
  std::string readOne(GivenFlags& given) {
    const std::string_view argument = arguments_[index_];
    // A bare -- and single-dash words are refused like any plain word, since there are no
    // positional arguments.
    if (argument.substr(0, 2) != "--" || argument.size() == 2) {
      return "unexpected argument " + inQuotes(argument);
    }
    const std::string_view body = argument.substr(2);
    const std::size_t equals = body.find('=');
    const FlagSpec* flag = findFlag(body.substr(0, equals));
    if (flag == nullptr) {
      // Only the name is quoted back, not an attached value. equals counts from after the dashes,
      // so adding 2 cuts just before the sign: in --foo=1 it is 3, and the first 5 characters are
      // --foo.
      return "unknown option " +
             inQuotes(equals == std::string_view::npos ? argument : argument.substr(0, equals + 2));
    }
    const std::string key(flag->name);
    if (given.count(key) != 0) return "--" + key + " is given twice";
    if (!flag->takesValue) {
      if (equals != std::string_view::npos) return "--" + key + " takes no value";
      given[key] = "";
      return {};
    }
    std::string value;
    // An attached value may begin with dashes but a separate one may not, so --game --verbose
    // reports a missing value instead of swallowing the next flag. A lone - still passes, which
    // --script needs for standard input.
    if (equals != std::string_view::npos) {
      value = std::string(body.substr(equals + 1));
    } else if (index_ + 1 < arguments_.size() && arguments_[index_ + 1].rfind("--", 0) != 0) {
      value = arguments_[++index_];
    } else {
      return "--" + key + " needs a value";
    }
    // Catches --game= as well as an empty separate argument.
    if (value.empty()) return "--" + key + " needs a value";
    given[key] = value;
    return {};
  }

  // Held by reference, so the vector must outlive the reader; parseCommandLine uses a temporary
  // reader within one statement.
  const std::vector<std::string>& arguments_;
  std::size_t index_ = 0;
};

bool has(const GivenFlags& given, std::string_view name) {
  return given.find(name) != given.end();
}

// Without any mode flag, options.mode keeps its default, Window.
std::string chooseMode(const GivenFlags& given, Options& options) {
  // The two flags work only as a pair; past this check, testing for script alone covers both.
  if (has(given, "headless") != has(given, "script")) {
    return has(given, "headless") ? "--headless needs --script FILE" : "--script needs --headless";
  }
  std::vector<std::string> modes;
  if (has(given, "screenshot")) modes.push_back("--screenshot");
  if (has(given, "script")) modes.push_back("--headless");
  if (has(given, "list-scenes")) modes.push_back("--list-scenes");
  if (modes.size() > 1) return modes[0] + " and " + modes[1] + " cannot be combined";
  if (has(given, "screenshot")) options.mode = RunMode::Screenshot;
  if (has(given, "script")) options.mode = RunMode::Script;
  if (has(given, "list-scenes")) options.mode = RunMode::ListScenes;
  return {};
}

// Flags that only make sense in one mode.
std::string checkModeFlags(const GivenFlags& given, RunMode mode) {
  // In Window mode this ends up as --list-scenes too, but the messages that use it are built only
  // in other modes.
  const std::string modeFlag = mode == RunMode::Screenshot ? "--screenshot"
                               : mode == RunMode::Script   ? "--headless"
                                                           : "--list-scenes";
  if (mode != RunMode::Window) {
    for (const char* windowOnly : {"window", "fullscreen", "quit-after-first-frame"}) {
      if (has(given, windowOnly)) {
        return std::string("--") + windowOnly + " cannot be combined with " + modeFlag;
      }
    }
  }
  if (has(given, "size") && mode != RunMode::Screenshot) return "--size needs --screenshot";
  if (mode == RunMode::ListScenes && (has(given, "game") || has(given, "scene"))) {
    return std::string(has(given, "game") ? "--game" : "--scene") + " cannot be combined with " +
           modeFlag;
  }
  return {};
}

// Stops at the first bad value. options may then be partly filled, but parseCommandLine drops it
// on error.
std::string readValues(const GivenFlags& given, Options& options) {
  if (has(given, "game") && has(given, "scene")) return "--game and --scene cannot be combined";
  if (const auto game = given.find("game"); game != given.end()) {
    if (!landingSceneForGame(game->second)) {
      return "unknown game " + inQuotes(game->second) + " (known games: " + gameIds() + ")";
    }
    options.game = game->second;
  }
  // The name is stored as given and not checked against the known scenes here.
  if (const auto scene = given.find("scene"); scene != given.end()) options.scene = scene->second;
  if (const auto file = given.find("settings"); file != given.end()) {
    // A folder or a device named by mistake is refused before anything could touch it.
    if (const std::string problem = settingsPathProblem(file->second); !problem.empty()) {
      return "--settings " + inQuotes(file->second) + " " + problem + ", not a settings file";
    }
    options.settingsFile = file->second;
  }
  if (const auto seed = given.find("seed"); seed != given.end()) {
    options.seed = parseWhole<std::uint32_t>(seed->second);
    if (!options.seed) {
      return "--seed needs a whole number from 0 to 4294967295, not " + inQuotes(seed->second);
    }
  }
  if (const auto window = given.find("window"); window != given.end()) {
    const auto size = parsePixelSize(window->second, kMaxWindowSide);
    if (!size) {
      return "--window needs WIDTHxHEIGHT in pixels (1 to " + std::to_string(kMaxWindowSide) +
             " each), not " + inQuotes(window->second);
    }
    options.windowSize = *size;
  }
  if (const auto size = given.find("size"); size != given.end()) {
    const auto parsed = parsePixelSize(size->second, kMaxScreenshotSide);
    if (!parsed) {
      return "--size needs WIDTHxHEIGHT in pixels (1 to " + std::to_string(kMaxScreenshotSide) +
             " each), not " + inQuotes(size->second);
    }
    options.screenshotSize = *parsed;
  }
  if (const auto file = given.find("screenshot"); file != given.end()) {
    options.screenshotFile = file->second;
  }
  if (const auto file = given.find("script"); file != given.end()) {
    std::error_code error;
    // The error_code overload does not throw, and a path that does not exist is no folder, so it
    // passes here. The dash is exempt because it stands for standard input.
    if (file->second != "-" && std::filesystem::is_directory(file->second, error)) {
      return "--script " + inQuotes(file->second) + " is a folder, not a script";
    }
    options.scriptFile = file->second;
  }
  if (const auto theme = given.find("theme"); theme != given.end()) {
    // Matched before parseTheme is asked, because following the desktop is a ThemeChoice and not a
    // fixed theme.
    if (theme->second == "system") {
      options.theme = ThemeChoice::system;
    } else if (const auto named = parseTheme(theme->second)) {
      options.theme = *named == Theme::dark ? ThemeChoice::dark : ThemeChoice::light;
    } else {
      return "--theme needs light, dark or system, not " + inQuotes(theme->second);
    }
  }
  options.fullscreen = has(given, "fullscreen");
  options.quitAfterFirstFrame = has(given, "quit-after-first-frame");
  options.verbose = has(given, "verbose");
  return {};
}

}  // namespace

// Splits at the first x: 1280x720 gives 1280 and 720, while 1280x720x2 fails because 720x2 is not
// a whole number. Only a lower-case x separates, and blanks are refused.
std::optional<PixelSize> parsePixelSize(std::string_view text, int maxSide) {
  const std::size_t cross = text.find('x');
  if (cross == std::string_view::npos) return std::nullopt;
  const auto width = parseWhole<int>(text.substr(0, cross));
  const auto height = parseWhole<int>(text.substr(cross + 1));
  if (!width || !height) return std::nullopt;
  if (*width < 1 || *height < 1 || *width > maxSide || *height > maxSide) return std::nullopt;
  return PixelSize{*width, *height};
}

ParsedCommandLine parseCommandLine(const std::vector<std::string>& arguments) {
  GivenFlags given;
  if (std::string error = FlagReader(arguments).read(given); !error.empty()) {
    return {std::nullopt, error};
  }
  Options options;
  // Decided before modes and values are looked at, so --seed abc --help still shows the help.
  if (has(given, "help") || has(given, "version")) {
    options.mode = has(given, "help") ? RunMode::Help : RunMode::Version;
    return {options, {}};
  }
  std::string error = chooseMode(given, options);
  if (error.empty()) error = checkModeFlags(given, options.mode);
  if (error.empty()) error = readValues(given, options);
  if (!error.empty()) return {std::nullopt, error};
  return {options, {}};
}

// Game ids and titles come from the collection, but the option rows, default sizes and seed range
// are written by hand, so a change to kFlags or kDefaultWindowSize needs an edit here too.
std::string helpText() {
  return "Usage: tapgrid [OPTION]...\n"
         "Touch-screen grid puzzles: " +
         gameTitles() +
         ".\n"
         "Without options the collection screen opens in a window.\n"
         "\n"
         "  --game NAME             open a game's menu; NAME is one of:\n"
         "                          " +
         gameIds() +
         "\n"
         "  --scene NAME            open a scene by name (see --list-scenes)\n"
         "  --settings FILE         keep progress in FILE instead of the user's data folder\n"
         "  --seed N                make random deals repeatable (N from 0 to 4294967295)\n"
         "  --window WxH            window size in pixels (default 1280x720)\n"
         "  --fullscreen            fill the screen\n"
         "  --screenshot FILE.png   draw the opening scene offscreen into FILE.png and exit;\n"
         "                          needs no display\n"
         "  --size WxH              screenshot size in pixels (default 1280x720)\n"
         "  --headless --script FILE\n"
         "                          run the commands in FILE (- for standard input) without\n"
         "                          a window and print the results as JSON lines\n"
         "  --list-scenes           print the names of all scenes and exit\n"
         "  --quit-after-first-frame\n"
         "                          exit as soon as the first frame is shown; for measuring\n"
         "                          start-up time\n"
         "  --verbose               write the debug log to standard error in a window too\n"
         "  --theme light|dark|system\n"
         "                          the colours until a theme is chosen on the collection\n"
         "                          screen; system (the default) follows the desktop:\n"
         "                          GTK_THEME ending in :dark, else\n"
         "                          gtk-application-prefer-dark-theme in\n"
         "                          $XDG_CONFIG_HOME/gtk-4.0 or gtk-3.0/settings.ini;\n"
         "                          light when neither says\n"
         "  --help                  show this help and exit\n"
         "  --version               show the version and exit\n"
         "\n"
         "Script commands, one a line (# starts a comment):\n"
         "  tap NAME, tapat X Y, key NAME, wait SECONDS, dump [NAME], scene, settings,\n"
         "  set KEY VALUE, resize WxH, screenshot FILE.png [WxH]\n"
         "\n"
         "Exit status: 0 on success, 1 when a script command fails or no window can open\n"
         "(no display), 2 for a bad command line.\n";
}

std::string versionText() {
  return std::string("tapgrid ") + TAPGRID_VERSION + "\n";
}

}  // namespace tapgrid
