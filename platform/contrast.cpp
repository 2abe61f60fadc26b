// Contrast ratios and the shades built on them.
#include "platform/contrast.h"

#include <algorithm>
#include <cmath>

namespace tapgrid {

namespace {

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{0xff, 0xff, 0xff};

double linear(std::uint8_t channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Dark colours are shaded towards white: black cannot stand 3:1 from them.
bool shadesTowardsWhite(Rgb base) {
  return contrastRatio(base, kBlack) < contrastRatio(base, kWhite);
}

}  // namespace

double relativeLuminance(Rgb color) {
  return 0.2126 * linear(color.r) + 0.7152 * linear(color.g) + 0.0722 * linear(color.b);
}

double contrastRatio(Rgb a, Rgb b) {
  const double la = relativeLuminance(a);
  const double lb = relativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Rgb mixColor(Rgb from, Rgb to, double t) {
  const auto channel = [t](std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>(std::lround(a + (b - a) * t));
  };
  return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b)};
}

Rgb contrastingShade(Rgb base, double ratio) {
  const Rgb target = shadesTowardsWhite(base) ? kWhite : kBlack;
  for (int step = 1; step <= 20; ++step) {
    const Rgb shade = mixColor(base, target, step / 20.0);
    if (contrastRatio(base, shade) >= ratio) return shade;
  }
  return target;
}

Rgb pressedFill(Rgb fill) {
  return mixColor(fill, shadesTowardsWhite(fill) ? kWhite : kBlack, 0.18);
}

Rgb pressedInset(Rgb fill) {
  // A margin over 3:1, so the ring holds it after the front end blends its edges.
  return contrastingShade(fill, 3.5);
}

}  // namespace tapgrid
