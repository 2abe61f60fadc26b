// Components that give an object its looks: a rounded shape with a material,
// a picture slot and a text label. Each draws inside the object's world rectangle.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "platform/color_text.h"
#include "platform/component.h"
#include "platform/pattern.h"

namespace tapgrid {

class MaterialSlot final : public Component {
 public:
  explicit MaterialSlot(std::string material = {}, float cornerRadius = 0.15f)
      : Component(VisualKind::material),
        material_(std::move(material)),
        cornerRadius_(cornerRadius) {}
  const std::string& material() const { return material_; }
  void setMaterial(std::string material);
  // In scene units, before the object's scale.
  float cornerRadius() const { return cornerRadius_; }
  // Drawn darker with an inset while a press runs; the material's name stays.
  bool pressed() const { return pressed_; }
  void setPressed(bool pressed);
  // A passing colour over the fill (a celebration's light), the material's name kept.
  const std::optional<Rgb>& tint() const { return tint_; }
  void setTint(std::optional<Rgb> tint);
  // A ring inside the edge in this colour (a mark such as "placed last"), the fill kept.
  const std::optional<Rgb>& outline() const { return outline_; }
  void setOutline(std::optional<Rgb> outline);
  // A mark over the fill for a passing state (a clash, a hint), instead of the material's.
  const std::optional<PatternMark>& pattern() const { return pattern_; }
  void setPattern(std::optional<PatternMark> pattern);

 private:
  std::string material_;
  float cornerRadius_;
  bool pressed_ = false;
  std::optional<Rgb> tint_;
  std::optional<Rgb> outline_;
  std::optional<PatternMark> pattern_;
};

class PictureSlot final : public Component {
 public:
  explicit PictureSlot(std::optional<std::string> picture = std::nullopt)
      : Component(VisualKind::picture), picture_(std::move(picture)) {}
  const std::optional<std::string>& picture() const { return picture_; }
  void setPicture(std::optional<std::string> picture);
  void clear() { setPicture(std::nullopt); }
  // Draws the picture's glyph in another colour (a state of what it shows), the name kept.
  const std::optional<Rgb>& ink() const { return ink_; }
  void setInk(std::optional<Rgb> ink);

 private:
  std::optional<std::string> picture_;
  std::optional<Rgb> ink_;
};

enum class TextAlign { Left, Centre, Right };

struct TextStyle {
  Rgb color = *namedColor("black");
  // Line height as a share of the object's world height.
  float size = 0.5f;
  TextAlign align = TextAlign::Centre;
  bool bold = false;
};

class TextLabel final : public Component {
 public:
  explicit TextLabel(std::string text = {}, TextStyle style = {})
      : Component(VisualKind::text), text_(std::move(text)), style_(style) {}
  // The text as set, colour tags included.
  const std::string& text() const { return text_; }
  void setText(std::string text);
  const TextStyle& style() const { return style_; }
  void setStyle(TextStyle style);

 private:
  std::string text_;
  TextStyle style_;
};

}  // namespace tapgrid
