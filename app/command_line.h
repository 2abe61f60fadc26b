// The program's command line: the options it understands and their parser.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tapgrid {

enum class RunMode { Window, Screenshot, Script, ListScenes, Help, Version };

struct PixelSize {
  int width = 0;
  int height = 0;
  friend bool operator==(PixelSize, PixelSize) = default;
};

// --theme: light or dark, or whatever the desktop prefers.
enum class ThemeChoice { light, dark, system };

inline constexpr PixelSize kDefaultWindowSize{1280, 720};
// Bounds the memory a window or a screenshot may ask for.
inline constexpr int kMaxWindowSide = 8192;
inline constexpr int kMaxScreenshotSide = 4096;

struct Options {
  RunMode mode = RunMode::Window;
  std::optional<std::string> game;
  std::optional<std::string> scene;
  std::optional<std::filesystem::path> settingsFile;
  std::optional<std::uint32_t> seed;
  PixelSize windowSize = kDefaultWindowSize;
  bool fullscreen = false;
  bool quitAfterFirstFrame = false;
  // A window keeps the debug log to itself unless asked; scripts always write it.
  bool verbose = false;
  // Stands for the system's preference: a theme chosen on the collection screen wins.
  ThemeChoice theme = ThemeChoice::system;
  std::filesystem::path screenshotFile;
  PixelSize screenshotSize = kDefaultWindowSize;
  std::string scriptFile;  // "-" reads standard input
};

// Either the options or one line saying what is wrong with the command line.
struct ParsedCommandLine {
  std::optional<Options> options;
  std::string error;
};

// `arguments` excludes the program name. --help and --version end the parse where they stand.
ParsedCommandLine parseCommandLine(const std::vector<std::string>& arguments);

// "WIDTHxHEIGHT" with both sides from 1 to maxSide.
std::optional<PixelSize> parsePixelSize(std::string_view text, int maxSide);

std::string helpText();
std::string versionText();

}  // namespace tapgrid
