// The settings text: parsing never fails hard, and what parses survives a rewrite whole:
// parse(format(parse(x))) = parse(x), no key left out.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "platform/settings_format.h"

using tapgrid::fuzz::require;

// Parses the input as settings text, then formats and parses the result again to show that nothing
// is lost on the way. Text that is refused ends the run early, once it is known to carry an error.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const tapgrid::ParsedSettings parsed = tapgrid::parseSettingsText(text);
  // Holds when exactly one of the two is present; both or neither breaks it.
  require(parsed.values.has_value() != !parsed.error.empty(), "either values or an error");
  if (!parsed.values) return 0;
  const tapgrid::FormattedSettings written = tapgrid::formatSettingsText(*parsed.values);
  require(written.skippedKeys.empty(), "every parsed key is written back");
  const tapgrid::ParsedSettings reread = tapgrid::parseSettingsText(written.text);
  require(reread.values.has_value(), "the written text parses");
  require(*reread.values == *parsed.values, "the written text reads back as the same values");
  // Equal values are not enough here: the second writing must match the first byte for byte.
  require(tapgrid::formatSettingsText(*reread.values).text == written.text, "writing is stable");
  return 0;
}
