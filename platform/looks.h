// The named looks of materials and pictures. Games register them with their scenes;
// front ends turn them into pixels, so no game knowledge lives in a front end.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/color_text.h"
#include "platform/pattern.h"

namespace tapgrid {

struct MaterialLook {
  Rgb fill;
  Rgb border;
  float borderWidth = 0.0f;  // scene units
  // Drawn over the fill: the state this material shows reads in greyscale too.
  PatternMark pattern{};
  // The fill in the dark theme where the derived one would not do (a board's dark frame
  // would turn glaring white).
  std::optional<Rgb> darkFill = std::nullopt;
};

// A picture drawn by code: an optional disc behind a glyph (digit, mark or symbol).
struct PictureLook {
  std::string glyph;
  Rgb color;
  std::optional<Rgb> disc;
  float glyphSize = 0.7f;  // share of the picture's height
  bool bold = true;
};

class LookBook {
 public:
  // False, keeping the first look, when the name is taken already.
  bool addMaterial(const std::string& name, MaterialLook look) {
    return materials_.emplace(name, look).second;
  }
  bool addPicture(const std::string& name, PictureLook look) {
    return pictures_.emplace(name, std::move(look)).second;
  }
  const MaterialLook* material(const std::string& name) const {
    const auto found = materials_.find(name);
    return found == materials_.end() ? nullptr : &found->second;
  }
  const PictureLook* picture(const std::string& name) const {
    const auto found = pictures_.find(name);
    return found == pictures_.end() ? nullptr : &found->second;
  }

 private:
  std::map<std::string, MaterialLook> materials_;
  std::map<std::string, PictureLook> pictures_;
};

}  // namespace tapgrid
