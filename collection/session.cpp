// Building the engine for a run and opening its first scene.
#include "collection/session.h"

#include <algorithm>

#include "collection/collection.h"
#include "platform/message_text.h"

namespace tapgrid {

// Holds the stores and random source that the engine works on, and turns an opening request into a
// started scene. Construction registers the scenes, so open() can check a name with the engine
// before starting it. settleStartup() needs only an engine and steps its clock from one deadline
// to the next.
Session::Session(std::unique_ptr<SettingsStore> settings, Services& services,
                 std::optional<std::uint32_t> seed)
    : Session(std::move(settings), std::make_unique<MemorySettingsStore>(), services, seed) {}

// Member order matters: the engine is built from the stores and random source, and registration
// needs the finished engine.
Session::Session(std::unique_ptr<SettingsStore> settings, std::unique_ptr<SettingsStore> savedGames,
                 Services& services, std::optional<std::uint32_t> seed)
    : settings_(std::move(settings)),
      savedGames_(std::move(savedGames)),
      random_(seed),
      engine_(*settings_, *savedGames_, services, random_),
      registrationProblems_(registerAllScenes(engine_)) {}

void Session::exitReturnsToCollection() {
  // The callback captures this, so the session must outlive its use; false lets the quit go ahead.
  engine_.setQuitRedirect([this] {
    if (engine_.sceneName() == kCollectionScene || !engine_.hasShown(kCollectionScene)) {
      return false;
    }
    engine_.loadScene(kCollectionScene);
    return true;
  });
}

std::string Session::open(const Opening& opening) {
  std::string scene = kCollectionScene;
  if (opening.game) {
    scene = landingSceneForGame(*opening.game).value_or("");
    if (!engine_.hasScene(scene)) {
      return "the game " + quoteForMessage(*opening.game) + " is not part of this build yet";
    }
  } else if (opening.scene) {
    scene = *opening.scene;
    if (!engine_.hasScene(scene)) return "unknown scene " + quoteForMessage(scene);
  }
  if (!engine_.start(scene)) return "the scene " + quoteForMessage(scene) + " could not be opened";
  return {};
}

void settleStartup(Engine& engine) {
  constexpr double kHorizon = 1.0;   // a routine due later than this waits for the player
  constexpr double kLimit = 30.0;    // game time spent at most
  constexpr int kMaxSteps = 100000;  // against routines that never stop waking
  const double begin = engine.now();
  for (int step = 0; step < kMaxSteps; ++step) {
    const auto due = engine.nextDeadline();
    // From 0 with routines due at 0.4, 0.9 and 2.5, it advances twice, then stops because 2.5 is
    // 1.6 away.
    if (!due || *due - engine.now() > kHorizon || *due - begin > kLimit) return;
    // An overdue routine gives a negative wait, raised to zero.
    engine.advance(std::max(*due - engine.now(), 0.0));
  }
}

}  // namespace tapgrid
