// Randomness shared by all games.
#include "platform/services.h"

namespace tapgrid {

namespace {
std::uint32_t freshSeed() {
  std::random_device device;
  return device();
}
}  // namespace

RandomSource::RandomSource(std::optional<std::uint32_t> seed)
    : generator_(seed.has_value() ? *seed : freshSeed()) {}

int RandomSource::range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // Rejection sampling instead of std::uniform_int_distribution: its output differs
  // between standard libraries, and a seeded run must repeat on the desktop and the web.
  const std::uint64_t span =
      static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  const std::uint64_t limit = (std::uint64_t{1} << 32) / span * span;
  std::uint64_t draw = generator_();
  while (draw >= limit) draw = generator_();
  return static_cast<int>(minInclusive + static_cast<std::int64_t>(draw % span));
}

}  // namespace tapgrid
