// Light and dark themes: which one is in use, and the colours the dark one paints.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/color_text.h"

namespace tapgrid {

class SettingsStore;

enum class Theme { light, dark };

// The player's own choice, made on the collection screen; absent means "as the system".
inline constexpr const char* kThemeSettingKey = "tapgrid.theme";

// "light" or "dark"; anything else is no theme.
std::optional<Theme> parseTheme(std::string_view name);
const char* themeName(Theme theme);
Theme otherTheme(Theme theme);
// The stored choice, else the system's: a value that names no theme is no choice.
Theme themeInUse(const SettingsStore& settings, Theme system);

// A colour of the light theme as the dark theme paints it. Its hue is kept (in OKLab) and
// its lightness turned over so that its relative luminance Y becomes K / (Y + 0.05) - 0.05.
// That turn keeps the contrast ratio of every pair of colours, so a text or mark that
// stands out in the light theme stands out as much in the dark one; K puts white at a
// soft near-black instead of pure black. Colours darker than that near-black's mirror all
// become white.
Rgb darkVariant(Rgb light);

// The colours one theme paints, for the paint list: light keeps every colour as the looks
// register it, dark maps each through darkVariant (remembered, a frame has few colours).
class Palette {
 public:
  explicit Palette(Theme theme = Theme::light) : theme_(theme) {}
  Theme theme() const { return theme_; }
  Rgb operator()(Rgb color);

 private:
  Theme theme_;
  // By light colour, in order; a few dozen at most, so a sorted list beats a hash table
  // and keeps the page's code small.
  std::vector<std::pair<std::uint32_t, Rgb>> mapped_;
};

}  // namespace tapgrid
