// What a fuzz target does when a property fails: say which, and stop the run, so libFuzzer
// keeps the input (and a corpus replay fails).
#pragma once

#include <cstdio>
#include <cstdlib>

namespace tapgrid::fuzz {

inline void require(bool holds, const char* property) {
  if (holds) return;
  std::fprintf(stderr, "fuzz: property broken: %s\n", property);
  std::abort();
}

}  // namespace tapgrid::fuzz
