// Building blocks for scene builders, so every screen of the collection shares one look.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/looks.h"
#include "platform/scene.h"
#include "platform/visuals.h"

namespace tapgrid {

// Material and picture names every game may use.
namespace looks {
inline constexpr const char* kBackground = "background";
inline constexpr const char* kPanel = "panel";
inline constexpr const char* kSuccessPicture = "message_success";
inline constexpr const char* kFailurePicture = "message_failure";
// The keyboard focus ring where no game's accent applies (the collection).
inline constexpr const char* kFocusRing = "focus_ring";
// The light band inside every focus ring.
inline constexpr const char* kFocusRingLight = "focus_ring_light";
}  // namespace looks

// What a button looks like: its material and the colour of its caption.
struct ButtonLook {
  std::string material;
  Rgb caption;
};

// The ink of text on the light backdrop: body text, and quieter notes.
inline constexpr Rgb kInk{0x1f, 0x2a, 0x37};
inline constexpr Rgb kMutedInk{0x5b, 0x66, 0x75};

class ScopedLooks;

// Registers the looks every screen shares; false when one of the names was taken.
bool registerCommonLooks(LookBook& book);
// A game's two button looks in its accent colour, named after its look scope: a filled
// one for main actions and a quiet outlined one for the others.
struct AccentLooks {
  ButtonLook filled;
  ButtonLook quiet;
  // The keyboard focus ring's dark band: the accent, darkened where needed to stand out
  // 3:1 against white, the backdrop and the given light fills (its light band, white,
  // stands out on the dark ones).
  std::string focusRing;
};
void registerAccentLooks(ScopedLooks& looks, Rgb accent, const std::vector<Rgb>& cellFills = {});
AccentLooks accentLooks(const std::string& scope, Rgb accent);

// Position and size in the parent's space (the scene's for a root object).
struct Box {
  float x;
  float y;
  float width;
  float height;
  float z = 0.0f;
};

inline constexpr float kPanelCorner = 0.18f;

// A text style in one line: size is the line height as a share of the object's height.
TextStyle textStyle(float size, Rgb color = *namedColor("black"),
                    TextAlign align = TextAlign::Centre, bool bold = false);

// A full-view backdrop, farthest back.
GameObject& addBackground(Scene& scene);
// A rounded panel with a material.
GameObject& addPanel(Scene& scene, std::string name, Box box, const std::string& material,
                     GameObject* parent = nullptr, float corner = kPanelCorner);
// A child placed by offset and size in scene units, whatever the parent's scale.
GameObject& addChild(Scene& scene, std::string name, GameObject& parent, Box box);
// A picture object (an empty slot without a picture), placed like addChild.
GameObject& addPicture(Scene& scene, std::string name, GameObject& parent, Box box,
                       std::optional<std::string> picture = std::nullopt);
// A text object; the style's size is a share of the box height.
GameObject& addLabel(Scene& scene, std::string name, std::string text, Box box, TextStyle style,
                     GameObject* parent = nullptr);

// A tappable button with a caption: panel, label and the behaviour component T.
template <class T, class... Args>
T& addButton(Scene& scene, std::string name, std::string caption, Box box, const ButtonLook& look,
             Args&&... args) {
  GameObject& object = addPanel(scene, std::move(name), box, look.material);
  object.setTappable(true);
  TextStyle style;
  style.color = look.caption;
  style.size = 0.42f;
  style.bold = true;
  object.addComponent<TextLabel>(std::move(caption), style);
  return object.addComponent<T>(std::forward<Args>(args)...);
}

}  // namespace tapgrid
