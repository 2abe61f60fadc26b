// The fonts built into the program, so it never depends on fonts installed on the machine.
#pragma once

#include <cstddef>

namespace tapgrid {

struct EmbeddedFile {
  const unsigned char* data;
  std::size_t size;
};

EmbeddedFile embeddedSansFont();
EmbeddedFile embeddedSansBoldFont();

}  // namespace tapgrid
