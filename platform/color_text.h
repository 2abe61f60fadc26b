// Colour names, and the writer and parser of inline <color=name>…</color> mark-up.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tapgrid {

struct Rgb {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  friend constexpr bool operator==(Rgb, Rgb) = default;
};

// The named colours labels may use; unknown names give no colour.
std::optional<Rgb> namedColor(std::string_view name);

struct TextRun {
  std::string text;
  Rgb color;
  friend bool operator==(const TextRun&, const TextRun&) = default;
};

// Splits marked-up text into coloured runs. An unknown colour name keeps the colour
// around it; text whose tags do not balance comes back as written, in the base colour.
std::vector<TextRun> parseColorTags(std::string_view text, Rgb baseColor);

// `text` wrapped in the mark-up that shows it in `color`: "<color=red>X</color>".
std::string colorTagged(std::string_view text, std::string_view color);

}  // namespace tapgrid
