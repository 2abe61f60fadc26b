// The command line: any arguments (NUL-separated in the input) give options or one error
// line, never both; a window or screenshot size stays within its bounds.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "fuzz/fuzz_check.h"

using tapgrid::fuzz::require;

// Splits the input into arguments, parses them once and checks the result: options or an error but
// not both, a printable one-line error, and both sizes within their limits. A broken property
// aborts the run through require.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Starts with one empty argument so that back() is valid from the first byte; the bytes a, NUL,
  // b give two arguments.
  std::vector<std::string> arguments(1);
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == '\0') {
      arguments.emplace_back();
    } else {
      arguments.back() += static_cast<char>(data[i]);
    }
  }
  const tapgrid::ParsedCommandLine parsed = tapgrid::parseCommandLine(arguments);
  require(parsed.options.has_value() == parsed.error.empty(), "either options or an error");
  const bool plain = std::none_of(parsed.error.begin(), parsed.error.end(), [](char c) {
    // Without the cast, bytes from 0x80 up would be negative where char is signed and count as
    // control characters.
    return static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
  });
  require(plain, "an error is one line without control characters");
  if (parsed.options) {
    const auto within = [](tapgrid::PixelSize size, int side) {
      return size.width >= 1 && size.height >= 1 && size.width <= side && size.height <= side;
    };
    require(within(parsed.options->windowSize, tapgrid::kMaxWindowSide), "window size bounded");
    require(within(parsed.options->screenshotSize, tapgrid::kMaxScreenshotSide),
            "screenshot size bounded");
  }
  return 0;
}
