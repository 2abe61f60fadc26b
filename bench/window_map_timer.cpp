// Milliseconds from exec of a program to the X server mapping its first top-level window.
//   tapgrid_window_map_timer PROGRAM [ARGUMENT…]
// Prints the figure on stdout (nothing, exit 1, when no window came within ten seconds) and
// ends the program. Watching the root window's children needs no window manager, so this
// times any toolkit the same way under Xvfb.
#include <X11/Xlib.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <chrono>
#include <cstdio>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kPatience = std::chrono::seconds(10);

struct DisplayCloser {
  void operator()(Display* display) const { XCloseDisplay(display); }
};

// The child's output goes nowhere: only its window counts.
pid_t launch(char** argv) {
  const pid_t child = fork();
  if (child != 0) return child;
  const int null = open("/dev/null", O_RDWR);
  if (null >= 0) {
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
  }
  execvp(argv[0], argv);
  _exit(127);
}

bool isTopLevelMap(const XEvent& event, Window root) {
  return event.type == MapNotify && event.xmap.event == root && !event.xmap.override_redirect;
}

// Waits for the first top-level map; false when the time runs out or the child ends first.
bool waitForMap(Display* display, Window root, pid_t child, Clock::time_point deadline) {
  pollfd connection{ConnectionNumber(display), POLLIN, 0};
  while (Clock::now() < deadline) {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      if (isTopLevelMap(event, root)) return true;
    }
    if (waitpid(child, nullptr, WNOHANG) == child) return false;
    poll(&connection, 1, 5);
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s PROGRAM [ARGUMENT...]\n", argv[0]);
    return 2;
  }
  const std::unique_ptr<Display, DisplayCloser> display(XOpenDisplay(nullptr));
  if (!display) {
    std::fprintf(stderr, "%s: no X display\n", argv[0]);
    return 2;
  }
  const Window root = DefaultRootWindow(display.get());
  XSelectInput(display.get(), root, SubstructureNotifyMask);
  XSync(display.get(), False);

  const Clock::time_point start = Clock::now();
  const pid_t child = launch(argv + 1);
  if (child < 0) return 2;
  const bool mapped = waitForMap(display.get(), root, child, start + kPatience);
  const std::chrono::duration<double, std::milli> elapsed = Clock::now() - start;
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  if (!mapped) return 1;
  std::printf("%.1f\n", elapsed.count());
  return 0;
}
