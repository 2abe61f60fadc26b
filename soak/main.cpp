// tapgrid_soak [EVENTS [SEED]]: runs the monkey and prints one JSON line; on a failure, the
// broken rules and the last actions as a headless script go to stderr. Exit 1 on a failure
// or when a scene was never visited.
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>

#include "platform/json_out.h"
#include "soak/monkey.h"

namespace {

using tapgrid::jsonNumber;
using tapgrid::JsonObject;
using tapgrid::jsonString;

// The first character must be a digit because strtoull would also take leading spaces and a sign,
// turning "-1" into a huge number. A number too large comes back as the type's maximum, which
// main's range checks refuse.
std::optional<unsigned long long> parseCount(const char* text) {
  if (text == nullptr || *text < '0' || *text > '9') return std::nullopt;
  char* end = nullptr;
  const unsigned long long value = std::strtoull(text, &end, 10);
  // Refuses trailing text: "12x" stops at the x and is no count.
  if (*end != '\0') return std::nullopt;
  return value;
}

std::string jsonArray(const std::vector<std::string>& items) {
  std::string json = "[";
  for (std::size_t i = 0; i < items.size(); ++i) {
    json += (i == 0 ? "" : ", ") + jsonString(items[i]);
  }
  return json + "]";
}

// Takes the run's total of events, not the failing event's number, so the printed command repeats
// the whole run. The scene named for the script is the one where the first kept action was made,
// which may differ from the scene that failed.
void printFailure(const tapgrid::soak::SoakFailure& failure, std::uint32_t seed, long events) {
  std::cerr << "soak: seed " << seed << ", event " << failure.event << ", game time "
            << jsonNumber(failure.gameTime) << " s, scene \"" << failure.scene << "\":\n";
  for (const std::string& line : failure.broken) std::cerr << "  - " << line << '\n';
  std::cerr << "soak: `tapgrid_soak " << events << ' ' << seed
            << "` repeats the whole run; the last actions as a headless script:\n"
            << "# tapgrid --headless --seed " << seed << " --scene " << failure.firstScene
            << " --script FILE (the scene's earlier state is not restored)\n";
  for (const std::string& action : failure.lastActions) std::cerr << action << '\n';
}

}  // namespace

int main(int argc, char** argv) {
  // A missing argument takes the default, while a malformed one leaves the optional empty, so a
  // typing error gets the usage text instead of a default run.
  const auto events = argc > 1 ? parseCount(argv[1]) : std::optional<unsigned long long>(50000);
  const auto seed = argc > 2 ? parseCount(argv[2]) : std::optional<unsigned long long>(1);
  // The empty optionals are tested before they are dereferenced. The limits also make the casts
  // below lossless: 1e9 fits even a 32-bit long, and the seed fits 32 bits.
  if (argc > 3 || !events || !seed || *events > 1'000'000'000ull || *seed > 0xffffffffull) {
    std::cerr << "usage: tapgrid_soak [EVENTS [SEED]] (EVENTS up to 1e9, SEED a 32-bit number)\n";
    // Kept apart from 1, which reports a run that failed.
    return 2;
  }
  tapgrid::soak::Monkey monkey(static_cast<std::uint32_t>(*seed));
  const auto begin = std::chrono::steady_clock::now();
  const tapgrid::soak::SoakReport report = monkey.run(static_cast<long>(*events));
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  // The rate falls back to 0 when no time was measured, so the division can't put an infinity into
  // the JSON.
  std::cout << JsonObject()
                   .integer("events", report.events)
                   .integer("seed", report.seed)
                   .raw("scenes", jsonArray(report.scenesVisited))
                   .raw("missed", jsonArray(report.scenesMissed))
                   .integer("failures", report.failureCount)
                   .number("seconds", seconds)
                   .number("eventsPerSecond", seconds > 0 ? report.events / seconds : 0.0)
                   .str()
            << std::endl;
  // The monkey keeps only the first three failures in full, so fewer may be printed than
  // failureCount says.
  for (const auto& failure : report.failures) printFailure(failure, report.seed, report.events);
  // Unvisited scenes count as well, so a run with very few events can exit 1 with no rule broken.
  return report.failureCount == 0 && report.scenesMissed.empty() ? 0 : 1;
}
