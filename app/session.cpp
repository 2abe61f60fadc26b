// Building the engine for a run and opening its first scene.
#include "app/session.h"

#include <cstdlib>

#include "collection/collection.h"
#include "platform/file_settings_store.h"

namespace tapgrid {

namespace {

std::unique_ptr<SettingsStore> fileStore(const std::filesystem::path& path,
                                         std::ostream& warnings) {
  return std::make_unique<FileSettingsStore>(
      path, [&warnings](const std::string& line) { warnings << "tapgrid: " << line << std::endl; });
}

}  // namespace

std::unique_ptr<SettingsStore> openSettingsStore(const Options& options, std::ostream& warnings) {
  if (options.settingsFile) return fileStore(*options.settingsFile, warnings);
  if (const auto path = defaultSettingsPath(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"))) {
    return fileStore(*path, warnings);
  }
  warnings << "tapgrid: no home folder is known, so progress is not saved" << std::endl;
  return std::make_unique<MemorySettingsStore>();
}

Session::Session(const Options& options, Services& services, std::ostream& warnings)
    : settings_(openSettingsStore(options, warnings)),
      random_(options.seed),
      engine_(*settings_, services, random_) {
  for (const std::string& problem : registerAllScenes(engine_)) {
    registrationProblems_ += (registrationProblems_.empty() ? "" : "\n") + problem;
  }
}

std::string Session::startOpeningScene(const Options& options) {
  std::string scene = kCollectionScene;
  if (options.game) {
    scene = landingSceneForGame(*options.game).value_or("");
    if (!engine_.hasScene(scene)) {
      return "the game \"" + *options.game + "\" is not part of this build yet";
    }
  } else if (options.scene) {
    scene = *options.scene;
    if (!engine_.hasScene(scene)) return "unknown scene \"" + scene + "\" (see --list-scenes)";
  }
  if (!engine_.start(scene)) return "the scene \"" + scene + "\" could not be opened";
  return {};
}

void settleStartup(Engine& engine) {
  constexpr double kHorizon = 1.0;   // a routine due later than this waits for the player
  constexpr double kLimit = 30.0;    // game time spent at most
  constexpr int kMaxSteps = 100000;  // against routines that never stop waking
  const double begin = engine.now();
  for (int step = 0; step < kMaxSteps; ++step) {
    const auto due = engine.nextDeadline();
    if (!due || *due - engine.now() > kHorizon || *due - begin > kLimit) return;
    engine.advance(std::max(*due - engine.now(), 0.0));
  }
}

}  // namespace tapgrid
