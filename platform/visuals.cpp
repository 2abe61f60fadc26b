// Looks components: every change asks for a redraw.
#include "platform/visuals.h"

namespace tapgrid {

// Setting the value already held returns before markChanged(), so callers may repeat a state
// freely without causing redraws.
void MaterialSlot::setMaterial(std::string material) {
  if (material == material_) return;
  material_ = std::move(material);
  markChanged();
}

void MaterialSlot::setPressed(bool pressed) {
  if (pressed == pressed_) return;
  pressed_ = pressed;
  markChanged();
}

// Two empty optionals compare equal, so removing a tint that isn't there is no change either.
void MaterialSlot::setTint(std::optional<Rgb> tint) {
  if (tint == tint_) return;
  tint_ = tint;
  markChanged();
}

void MaterialSlot::setOutline(std::optional<Rgb> outline) {
  if (outline == outline_) return;
  outline_ = outline;
  markChanged();
}

void MaterialSlot::setPattern(std::optional<PatternMark> pattern) {
  if (pattern == pattern_) return;
  pattern_ = pattern;
  markChanged();
}

// clear() comes through here as well, so emptying an empty slot marks nothing.
void PictureSlot::setPicture(std::optional<std::string> picture) {
  if (picture == picture_) return;
  picture_ = std::move(picture);
  markChanged();
}

void PictureSlot::setInk(std::optional<Rgb> ink) {
  if (ink == ink_) return;
  ink_ = ink;
  markChanged();
}

void TextLabel::setText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  markChanged();
}

// TextStyle has no equality operator, so there is no early return: setting an equal style still
// marks a change.
void TextLabel::setStyle(TextStyle style) {
  style_ = style;
  markChanged();
}

}  // namespace tapgrid
