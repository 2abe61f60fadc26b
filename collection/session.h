// A run of the collection, for any front end: the engine with its settings store, random
// source and the host's services, every scene registered, and the first scene opened.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine.h"

namespace tapgrid {

// Where a run begins: a game's landing screen, else a scene by name, else the collection.
struct Opening {
  std::optional<std::string> game;   // a game id, as --game takes it
  std::optional<std::string> scene;  // a scene name, as --scene takes it
};

class Session {
 public:
  // Registers every scene of the collection. A seed makes the random deals repeatable.
  // Names that could not be registered are kept in registrationProblems(): a front end
  // reports them and stops.
  Session(std::unique_ptr<SettingsStore> settings, Services& services,
          std::optional<std::uint32_t> seed = std::nullopt);
  // With the games in progress kept in `savedGames` (else in memory only).
  Session(std::unique_ptr<SettingsStore> settings, std::unique_ptr<SettingsStore> savedGames,
          Services& services, std::optional<std::uint32_t> seed = std::nullopt);

  Engine& engine() { return engine_; }
  // One line per name taken twice or out of its game's scope; empty when all is well.
  const std::vector<std::string>& registrationProblems() const { return registrationProblems_; }
  // Exit on a screen other than the collection goes back to the collection once it has been
  // shown this run; a run started on a game's screen still quits. For the desktop.
  void exitReturnsToCollection();
  // Opens the first scene; "" or one line saying why it cannot be opened.
  std::string open(const Opening& opening);

 private:
  std::unique_ptr<SettingsStore> settings_;
  std::unique_ptr<SettingsStore> savedGames_;
  RandomSource random_;
  Engine engine_;
  std::vector<std::string> registrationProblems_;
};

// Runs the routines a scene starts with: advances game time while the next routine is due
// within a second, up to a bounded amount of game time. For a still picture of the scene
// as a player sees it once it has settled.
void settleStartup(Engine& engine);

}  // namespace tapgrid
