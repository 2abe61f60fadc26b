// Headless scripts on the real engine with every scene: any text runs to an end (done,
// an error line, or a quit) without a crash, a hang or a broken invariant.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "collection/collection.h"
#include "framework/engine_invariants.h"
#include "fuzz/fuzz_check.h"
#include "platform/script_runner.h"

using tapgrid::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tapgrid::MemorySettingsStore settings;
  std::ostringstream out;
  tapgrid::RecordingServices services;
  tapgrid::RandomSource random(7);
  tapgrid::Engine engine(settings, services, random);
  require(tapgrid::registerAllScenes(engine).empty(), "every scene registers");
  require(engine.start(tapgrid::kCollectionScene), "the collection opens");
  std::istringstream input(std::string(reinterpret_cast<const char*>(data), size));
  const int status = tapgrid::ScriptRunner(engine, out).run(input);
  require(status == 0 || status == 1, "a script ends with 0 or 1");
  require(tapgrid::checkEngineInvariants(engine).empty(), "the engine invariants hold");
  return 0;
}
