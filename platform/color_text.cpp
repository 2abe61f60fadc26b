// Colour mark-up parsing.
#include "platform/color_text.h"

#include <array>
#include <utility>

namespace tapgrid {

namespace {

// Turns marked-up text into coloured runs and writes the same mark-up. The parser scans from one
// '<' to the next, keeping a stack of open colours whose top colours the text being read. Names
// are looked up in a fixed table, and neighbouring runs of one colour are merged as they are
// added.
constexpr std::array<std::pair<std::string_view, Rgb>, 12> kColors{{
    {"black", {0x1c, 0x1f, 0x24}},
    {"white", {0xff, 0xff, 0xff}},
    {"red", {0xd6, 0x33, 0x2f}},
    {"blue", {0x25, 0x63, 0xeb}},
    {"green", {0x1f, 0x9d, 0x55}},
    {"yellow", {0xe0, 0xb0, 0x10}},
    {"grey", {0x80, 0x86, 0x8f}},
    {"gray", {0x80, 0x86, 0x8f}},
    {"orange", {0xef, 0x7d, 0x1a}},
    {"purple", {0x7c, 0x3a, 0xed}},
    {"cyan", {0x0e, 0xa5, 0xc4}},
    {"magenta", {0xc0, 0x26, 0xd3}},
}};

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";

// Skips empty pieces and joins equal colours, so "a<b" comes out as one run though it arrives in
// three pieces.
void append(std::vector<TextRun>& runs, std::string_view text, Rgb color) {
  if (text.empty()) return;
  if (!runs.empty() && runs.back().color == color) {
    runs.back().text.append(text);
  } else {
    runs.push_back({std::string(text), color});
  }
}

}  // namespace

std::optional<Rgb> namedColor(std::string_view name) {
  // The match is exact and case-sensitive: "Red" finds nothing.
  for (const auto& [known, rgb] : kColors) {
    if (known == name) return rgb;
  }
  return std::nullopt;
}

std::vector<TextRun> parseColorTags(std::string_view text, Rgb baseColor) {
  std::vector<TextRun> runs;
  // The base colour stays at the bottom and is never popped, so back() is valid throughout and a
  // size of 1 means no tag is open.
  std::vector<Rgb> colors{baseColor};
  std::size_t position = 0;
  while (position < text.size()) {
    const std::size_t tag = text.find('<', position);
    const std::size_t plainEnd = tag == std::string_view::npos ? text.size() : tag;
    append(runs, text.substr(position, plainEnd - position), colors.back());
    if (tag == std::string_view::npos) break;
    const std::string_view rest = text.substr(tag);
    if (rest.substr(0, kOpen.size()) == kOpen) {
      const std::size_t end = rest.find('>');
      if (end == std::string_view::npos) return {{std::string(text), baseColor}};
      // For "<color=red>" end is 10, so the name is the 3 characters from 7.
      const std::string_view name = rest.substr(kOpen.size(), end - kOpen.size());
      // An unknown name still pushes an entry, so that its closing tag has one to pop.
      colors.push_back(namedColor(name).value_or(colors.back()));
      position = tag + end + 1;
    } else if (rest.substr(0, kClose.size()) == kClose) {
      if (colors.size() == 1) return {{std::string(text), baseColor}};
      colors.pop_back();
      position = tag + kClose.size();
    } else {
      // A '<' that starts neither tag is plain text; stepping past it keeps the loop moving.
      append(runs, "<", colors.back());
      position = tag + 1;
    }
  }
  if (colors.size() != 1) return {{std::string(text), baseColor}};
  return runs;
}

std::string colorTagged(std::string_view text, std::string_view color) {
  std::string tagged;
  // The 16 is the mark-up's own length: 7 for the opening, 1 for '>' and 8 for the closing tag.
  tagged.reserve(text.size() + color.size() + 16);
  tagged.append(kOpen).append(color).append(">").append(text).append("</color>");
  return tagged;
}

}  // namespace tapgrid
