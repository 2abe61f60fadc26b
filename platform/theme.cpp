// The themes, and the dark palette derived from the light looks.
#include "platform/theme.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/contrast.h"
#include "platform/settings_store.h"

namespace tapgrid {

namespace {

// White's dark variant has this luminance: about #1c1d20.
constexpr double kDarkestSurface = 0.012;
// Works out as 1.05 * 0.062 = 0.0651, the product that a colour's and its dark variant's
// luminance, each plus 0.05, should keep. White gives 0.0651 / 1.05 - 0.05 = 0.012.
constexpr double kTurn = (1.0 + 0.05) * (kDarkestSurface + 0.05);

// Oklab coordinates: l is lightness, while a and b hold hue and chroma, so scaling both by one
// factor changes chroma alone.
struct Lab {
  double l;
  double a;
  double b;
};

using Linear = std::array<double, 3>;

// Undoes the sRGB curve; channels 0 to 10 fall on its straight part. The matrices and luminance
// weights below hold only for linear light.
double toLinear(std::uint8_t channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The clamp keeps the rounded value within 0 to 255; a 256 would wrap to 0 in the cast.
std::uint8_t fromLinear(double c) {
  c = std::clamp(c, 0.0, 1.0);
  const double encoded = c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1.0 / 2.4) - 0.055;
  return static_cast<std::uint8_t>(std::lround(encoded * 255.0));
}

double luminance(const Linear& c) {
  return 0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2];
}

Lab toLab(Rgb color) {
  const double r = toLinear(color.r);
  const double g = toLinear(color.g);
  const double b = toLinear(color.b);
  const double l = std::cbrt(0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * b);
  const double m = std::cbrt(0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b);
  const double s = std::cbrt(0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b);
  return {0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s,
          1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s,
          0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s};
}

Linear toLinear(const Lab& lab) {
  const auto cube = [](double v) { return v * v * v; };
  const double l = cube(lab.l + 0.3963377774 * lab.a + 0.2158037573 * lab.b);
  const double m = cube(lab.l - 0.1055613458 * lab.a - 0.0638541728 * lab.b);
  const double s = cube(lab.l - 0.0894841775 * lab.a - 1.2914855480 * lab.b);
  return {4.0767416621 * l - 3.3077115913 * m + 0.2309699292 * s,
          -1.2684380046 * l + 2.6097574011 * m - 0.3413193965 * s,
          -0.0041960863 * l - 0.7034186147 * m + 1.7076147010 * s};
}

// The slack forgives rounding in the matrices, which could otherwise reject a colour on the very
// edge of the gamut; fromLinear clamps away what it lets through.
bool inGamut(const Linear& c) {
  constexpr double kSlack = 1e-7;
  return std::all_of(c.begin(), c.end(),
                     [](double v) { return v >= -kSlack && v <= 1.0 + kSlack; });
}

// The colour of lightness `l` with the hue of `lab`, its chroma cut to what sRGB can show.
Linear atLightness(const Lab& lab, double l) {
  Linear full = toLinear(Lab{l, lab.a, lab.b});
  if (inGamut(full)) return full;
  // Halves the share of chroma kept. Share 0 is a grey, low moves only to shares that passed
  // inGamut, and 20 steps narrow it to about a millionth.
  double low = 0.0;
  double high = 1.0;
  for (int step = 0; step < 20; ++step) {
    const double mid = (low + high) * 0.5;
    (inGamut(toLinear(Lab{l, lab.a * mid, lab.b * mid})) ? low : high) = mid;
  }
  return toLinear(Lab{l, lab.a * low, lab.b * low});
}

}  // namespace

std::optional<Theme> parseTheme(std::string_view name) {
  if (name == "light") return Theme::light;
  if (name == "dark") return Theme::dark;
  return std::nullopt;
}

const char* themeName(Theme theme) {
  return theme == Theme::dark ? "dark" : "light";
}

Theme otherTheme(Theme theme) {
  return theme == Theme::dark ? Theme::light : Theme::dark;
}

// A stored text that names no known theme counts as no choice, and the system's theme applies.
Theme themeInUse(const SettingsStore& settings, Theme system) {
  return parseTheme(settings.getText(kThemeSettingKey, "")).value_or(system);
}

Rgb darkVariant(Rgb light) {
  // Light turns dark and the reverse, with contrast ratios between colours kept until the clamp
  // acts: black would need 0.0651 / 0.05 - 0.05 = 1.252 and stops at 1, white.
  const double target = std::clamp(kTurn / (relativeLuminance(light) + 0.05) - 0.05, 0.0, 1.0);
  const Lab lab = toLab(light);
  // Luminance rises with lightness at a fixed hue: halve towards the target.
  double low = 0.0;
  double high = 1.0;
  for (int step = 0; step < 32; ++step) {
    const double mid = (low + high) * 0.5;
    (luminance(atLightness(lab, mid)) < target ? low : high) = mid;
  }
  const Linear found = atLightness(lab, (low + high) * 0.5);
  return {fromLinear(found[0]), fromLinear(found[1]), fromLinear(found[2])};
}

Rgb Palette::operator()(Rgb color) {
  if (theme_ == Theme::light) return color;
  // Packs the channels into one number, red highest, as the sort key of mapped_.
  const std::uint32_t key =
      (std::uint32_t{color.r} << 16) | (std::uint32_t{color.g} << 8) | color.b;
  const auto at =
      std::lower_bound(mapped_.begin(), mapped_.end(), key,
                       [](const auto& entry, std::uint32_t k) { return entry.first < k; });
  if (at != mapped_.end() && at->first == key) return at->second;
  // Inserting at the lower bound keeps mapped_ sorted for the next search. Each colour pays for
  // the nested halving in darkVariant once per palette.
  return mapped_.insert(at, {key, darkVariant(color)})->second;
}

}  // namespace tapgrid
