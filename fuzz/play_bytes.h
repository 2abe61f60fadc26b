// Plays fuzz input on a game's play scene: after a first byte that picks the level, each
// byte pair is a cell tap, a wait or a key, and every rule is checked after every step.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "collection/collection.h"
#include "framework/engine_invariants.h"
#include "fuzz/fuzz_check.h"
#include "platform/engine.h"
#include "platform/key_names.h"
#include "platform/services.h"

namespace tapgrid::fuzz {

struct PlayScene {
  const char* scene;
  const char* levelKey;
  int levels;
  int boardSide;          // cells are named Cell_<row>_<column> up to this size
  double secondsPerUnit;  // a wait byte of 100 waits 100 * secondsPerUnit
  std::vector<std::string> (*gameRules)(const Scene&);
};

inline void playBytes(const PlayScene& play, const std::uint8_t* data, std::size_t size) {
  MemorySettingsStore settings;
  RecordingServices services;
  RandomSource random(7);
  Engine engine(settings, services, random);
  require(registerAllScenes(engine).empty(), "every scene registers");
  settings.setInt(play.levelKey, size > 0 ? data[0] % play.levels : 0);
  require(engine.start(play.scene), "the play scene opens");
  const std::vector<std::string>& keys = keyNames();
  // A few hundred steps reach every state of an entry; longer inputs only slow the runs.
  const std::size_t steps = std::min<std::size_t>(size, 513);
  const int side = play.boardSide;
  for (std::size_t i = 1; i + 1 < steps && engine.sceneName() == play.scene; i += 2) {
    const std::uint8_t what = data[i];
    const std::uint8_t which = data[i + 1];
    if (what % 4 == 0) {
      const std::string name =
          "Cell_" + std::to_string(which / side % side) + "_" + std::to_string(which % side);
      if (const GameObject* cell = engine.scene()->find(name)) {
        const Vec3 at = cell->worldPosition();
        engine.tapAt(at.x, at.y);
      }
    } else if (what % 4 == 1) {
      engine.advance(which * play.secondsPerUnit);
    } else {
      engine.keyPress(keys[which % keys.size()]);
    }
    require(checkEngineInvariants(engine).empty(), "the engine invariants hold");
    require(play.gameRules(*engine.scene()).empty(), "the game's rules hold");
  }
}

}  // namespace tapgrid::fuzz
