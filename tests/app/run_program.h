// Runs the real tapgrid binary in a child process and collects what it printed.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace tapgrid::testing {

struct ProgramRun {
  int exitCode = -1;
  std::string out;
  std::string err;
};

using Environment = std::map<std::string, std::string>;

// A fresh folder for one test, removed when the object goes.
class ScratchFolder {
 public:
  ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder();
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// `environment` adds to (or replaces in) the test's own; DISPLAY and WAYLAND_DISPLAY are
// always removed (GTK_THEME too), and XDG_DATA_HOME and XDG_CONFIG_HOME point into
// `scratch` unless set here. A run that has
// not ended after a minute is a failure, and is killed.
ProgramRun runTapgrid(const std::vector<std::string>& arguments, const ScratchFolder& scratch,
                      const std::string& standardInput = {}, const Environment& environment = {});

std::vector<std::string> linesOf(const std::string& text);
std::string readFile(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, const std::string& contents);

}  // namespace tapgrid::testing
