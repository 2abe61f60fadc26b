// Runs timed routines through the coroutine fall-back: order, exact times, and
// frames destroyed when their object is deactivated.
#include <cstdio>
#include <string>

#include "platform/engine.h"

namespace {

using namespace tapgrid;

// Two objects run the same coroutine, and each step adds a letter to one shared trace. The probe
// is a local of that coroutine, so its destructor counts a frame going away, whether it ran to its
// end or was stopped while waiting. The exit code is 0 only if trace, count and routine list all
// agree.
struct Probe {
  int* destroyed;
  ~Probe() { ++*destroyed; }
};

class Stepper final : public Component {
 public:
  Stepper(std::string* trace, int* destroyed) : trace_(trace), destroyed_(destroyed) {}
  void start() override { gameObject().startRoutine(run()); }

 private:
  Routine run() {
    const Probe probe{destroyed_};
    *trace_ += "a";
    co_await wait(0.1f);
    *trace_ += "b";
    co_await wait(0.1f);
    *trace_ += "c";
  }
  std::string* trace_;
  int* destroyed_;
};

}  // namespace

int main() {
  MemorySettingsStore settings;
  RecordingServices services;
  RandomSource random(7);
  Engine engine(settings, services, random);
  std::string trace;
  int destroyed = 0;
  engine.registerScene("Smoke", [&](Scene& scene) {
    scene.createObject("Runner").addComponent<Stepper>(&trace, &destroyed);
    scene.createObject("Stopped").addComponent<Stepper>(&trace, &destroyed);
  });
  engine.start("Smoke");
  engine.advance(0.15);
  engine.scene()->find("Stopped")->setActive(false);
  engine.advance(0.1);
  // Both write b at 0.1 s, but only Runner is left to write c at 0.2 s, so one frame ends by
  // finishing and the other by deactivation.
  const bool ok = trace == "aabbc" && destroyed == 2 && engine.routines().size() == 0;
  std::printf("trace %s, frames destroyed %d: %s\n", trace.c_str(), destroyed, ok ? "ok" : "FAIL");
  return ok ? 0 : 1;
}
