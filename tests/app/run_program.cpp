// Child processes for the black-box tests of the program.
#include "tests/app/run_program.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

// POSIX provides this variable but leaves its declaration to the program that uses it.
extern char** environ;

namespace tapgrid::testing {

namespace fs = std::filesystem;

namespace {

// Starts from the test's own environment, removes or redirects what would tie a run to the user's
// desktop, and applies the overrides last, so a test can put back what was removed. The map keeps
// one value for each name.
std::vector<std::string> childEnvironment(const Environment& overrides,
                                          const ScratchFolder& scratch) {
  std::map<std::string, std::string> variables;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string text = *entry;
    // Splits at the first equals sign, so a value may contain more of them: "A=b=c" is A with the
    // value "b=c".
    const std::size_t equals = text.find('=');
    if (equals != std::string::npos) variables[text.substr(0, equals)] = text.substr(equals + 1);
  }
  // No display: every run under test must work without one. And never the user's data folder.
  variables.erase("DISPLAY");
  variables.erase("WAYLAND_DISPLAY");
  variables["XDG_DATA_HOME"] = (scratch.path() / "data").string();
  // Nor the user's desktop theme: a run follows the light one unless a test says otherwise.
  variables.erase("GTK_THEME");
  variables["XDG_CONFIG_HOME"] = (scratch.path() / "config").string();
  for (const auto& [name, value] : overrides) variables[name] = value;
  std::vector<std::string> result;
  for (const auto& [name, value] : variables) result.push_back(name + "=" + value);
  return result;
}

// The result points into the given strings, so they must stay alive and unchanged while it is in
// use. The closing null marks the end of the list for posix_spawn.
std::vector<char*> pointers(std::vector<std::string>& texts) {
  std::vector<char*> result;
  for (auto& text : texts) result.push_back(text.data());
  result.push_back(nullptr);
  return result;
}

// Ends a run that hangs (say, a window waiting for events nobody sends) instead of the suite.
constexpr auto kPatience = std::chrono::seconds(60);

// Asks every 5 milliseconds whether the child has ended, without blocking. True means it has been
// collected and `status` is filled in; on false it has not been collected, and the caller must
// deal with it.
bool waitAtMost(pid_t child, std::chrono::seconds patience, int& status) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  while (std::chrono::steady_clock::now() < deadline) {
    if (waitpid(child, &status, WNOHANG) == child) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return false;
}

}  // namespace

// The process id separates test programs running side by side, and the counter separates folders
// made within one of them. Characters other than letters and digits become underscores, since a
// test name may contain a slash.
ScratchFolder::ScratchFolder() {
  static std::atomic<int> counter{0};
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = test != nullptr ? test->name() : "run";
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  path_ = fs::temp_directory_path() / ("tapgrid-app-" + std::to_string(::getpid()) + "-" +
                                       std::to_string(counter++) + "-" + name);
  fs::remove_all(path_);
  fs::create_directories(path_);
}

ScratchFolder::~ScratchFolder() {
  // The overload that takes an error code does not throw for a file it cannot delete, which
  // matters in a destructor.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

ProgramRun runTapgrid(const std::vector<std::string>& arguments, const ScratchFolder& scratch,
                      const std::string& standardInput, const Environment& environment) {
  // Files stand in for pipes, so a child that prints a lot cannot block on a full pipe while this
  // side just waits. Later runs in the same folder overwrite them, which is why the output is read
  // into strings before returning.
  const fs::path inFile = scratch.path() / "stdin.txt";
  const fs::path outFile = scratch.path() / "stdout.txt";
  const fs::path errFile = scratch.path() / "stderr.txt";
  writeFile(inFile, standardInput);

  // The first argument is by convention the program itself, so the caller's arguments start at the
  // second place.
  std::vector<std::string> argumentTexts{TAPGRID_BINARY};
  argumentTexts.insert(argumentTexts.end(), arguments.begin(), arguments.end());
  std::vector<std::string> environmentTexts = childEnvironment(environment, scratch);
  std::vector<char*> argv = pointers(argumentTexts);
  std::vector<char*> envp = pointers(environmentTexts);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, inFile.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  pid_t child = 0;
  const int spawned =
      posix_spawn(&child, TAPGRID_BINARY, &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  ProgramRun run;
  // posix_spawn returns an error number instead of setting errno, and there is then no child to
  // wait for.
  if (spawned != 0) {
    ADD_FAILURE() << "cannot start " << TAPGRID_BINARY;
    return run;
  }
  int status = 0;
  if (!waitAtMost(child, kPatience, status)) {
    ADD_FAILURE() << "the program did not end within a minute";
    // After the kill, the blocking wait collects the child and fills in `status`, which the next
    // step needs. SIGKILL is signal 9, so such a run reports 128 + 9 = 137.
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
  }
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  run.out = readFile(outFile);
  run.err = readFile(errFile);
  return run;
}

// A line break at the end adds no empty last line: "a\nb\n" gives two lines, and an empty text
// gives none. Blank lines in between are kept.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// A file that cannot be opened reads as an empty string, with no error raised.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream is closed on return, so the contents are written out before a child process opens the
// file.
void writeFile(const fs::path& path, const std::string& contents) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << contents;
}

}  // namespace tapgrid::testing
