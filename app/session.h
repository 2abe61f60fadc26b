// The engine with what it runs on: the settings store, randomness and the host's services.
#pragma once

#include <memory>
#include <ostream>
#include <string>

#include "app/command_line.h"
#include "platform/engine.h"

namespace tapgrid {

// The store the options name, else the one in the user's data folder. Without a known
// home folder progress lives in memory only, and `warnings` says so.
std::unique_ptr<SettingsStore> openSettingsStore(const Options& options, std::ostream& warnings);

class Session {
 public:
  // Registers every scene of the collection.
  Session(const Options& options, Services& services, std::ostream& warnings);

  Engine& engine() { return engine_; }
  // Names registered twice or out of their game's scope, one a line; "" when all is well.
  const std::string& registrationProblems() const { return registrationProblems_; }
  // Opens the scene the options ask for; "" or one line saying why it cannot be opened.
  std::string startOpeningScene(const Options& options);

 private:
  std::unique_ptr<SettingsStore> settings_;
  RandomSource random_;
  Engine engine_;
  std::string registrationProblems_;
};

// Runs the routines a scene starts with: advances game time while the next routine
// is due within a second, up to a bounded amount of game time.
void settleStartup(Engine& engine);

}  // namespace tapgrid
