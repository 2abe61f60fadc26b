// Shared looks and building blocks of scenes.
#include "framework/scene_kit.h"

#include "framework/focus.h"
#include "framework/game_module.h"
#include "platform/game_context.h"
#include "platform/viewport.h"

namespace tapgrid {

namespace {
// Registers the shared and per-game looks and builds the basic scene objects from a Box. Looks are
// stored under names, and panels, pictures and labels refer to those names, so a material name
// passed to addPanel has to match a registered one. accentLooks derives a game's names and
// registerAccentLooks stores colours under the same names. Panels and labels take a Box in the
// parent's own space, while children and pictures take scene units.
constexpr Rgb kWhite{0xff, 0xff, 0xff};
constexpr Rgb kBackdrop{0xf4, 0xf1, 0xea};
}  // namespace

bool registerCommonLooks(LookBook& book) {
  bool added = book.addMaterial(looks::kBackground, {kBackdrop, kBackdrop, 0.0f});
  // The &= does not short-circuit, so a name already taken turns the result false but the later
  // looks are still registered.
  added &= book.addMaterial(looks::kFocusRing, {kInk, kInk, 0.0f});
  added &= book.addMaterial(looks::kFocusRingLight, {kWhite, kWhite, 0.0f});
  added &= book.addMaterial(looks::kPanel, {{0xff, 0xff, 0xff}, {0xd9, 0xd4, 0xc7}, 0.04f});
  added &= book.addPicture(looks::kSuccessPicture,
                           {"\u2713", {0xff, 0xff, 0xff}, Rgb{0x1f, 0x9d, 0x55}});
  added &= book.addPicture(looks::kFailurePicture,
                           {"\u2717", {0xff, 0xff, 0xff}, Rgb{0xd6, 0x33, 0x2f}});
  return added;
}

AccentLooks accentLooks(const std::string& scope, Rgb accent) {
  // Pure naming, nothing is registered: scope "abc" gives "abc_button", "abc_button_quiet" and
  // "abc_focus_ring". Screens can ask for the names again at any time, as long as scope matches
  // the one registered.
  return {{scope + "_button", {0xff, 0xff, 0xff}},
          {scope + "_button_quiet", accent},
          scope + "_focus_ring"};
}

void registerAccentLooks(ScopedLooks& looks, Rgb accent, const std::vector<Rgb>& cellFills) {
  const AccentLooks names = accentLooks(looks.scope(), accent);
  looks.addMaterial(names.filled.material, {accent, accent, 0.0f});
  looks.addMaterial(names.quiet.material, {{0xff, 0xff, 0xff}, accent, 0.05f});
  // White and the backdrop are always among the fills, so the ring colour is chosen against them
  // even when a game passes no cell fills.
  std::vector<Rgb> fills = {kWhite, kBackdrop};
  fills.insert(fills.end(), cellFills.begin(), cellFills.end());
  const Rgb ring = focusRingColor(accent, fills);
  looks.addMaterial(names.focusRing, {ring, ring, 0.0f});
}

TextStyle textStyle(float size, Rgb color, TextAlign align, bool bold) {
  TextStyle style;
  style.size = size;
  style.color = color;
  style.align = align;
  style.bold = bold;
  return style;
}

namespace {

// Covers the whole output whatever its shape: no bars beside the stage.
class FillsOutput : public Component {
 public:
  void start() override { fill(); }
  void onViewChanged() override { fill(); }

 private:
  void fill() {
    const SceneRect shown = context().view().visible();
    // At least the stage, exactly the stage at 16:9.
    auto cover = [](float shown, float stage) { return shown > stage * 1.0001f ? shown : stage; };
    // The backdrop follows the centre of the visible area but keeps its own z, which holds it
    // behind the rest.
    gameObject().setLocalPosition({shown.centreX, shown.centreY, gameObject().localPosition().z});
    gameObject().setLocalScale(
        {cover(shown.width, kSceneWidth), cover(shown.height, kSceneHeight), 1.0f});
  }
};

}  // namespace

GameObject& addBackground(Scene& scene) {
  GameObject& background =
      addPanel(scene, "Background", {0.0f, 0.0f, kSceneWidth, kSceneHeight, 100.0f},
               looks::kBackground, nullptr, 0.0f);
  background.addComponent<FillsOutput>();
  return background;
}

GameObject& addPanel(Scene& scene, std::string name, Box box, const std::string& material,
                     GameObject* parent, float corner) {
  GameObject& object = scene.createObject(std::move(name), parent);
  object.setLocalPosition({box.x, box.y, box.z});
  object.setLocalScale({box.width, box.height, 1.0f});
  object.addComponent<MaterialSlot>(material, corner);
  return object;
}

GameObject& addChild(Scene& scene, std::string name, GameObject& parent, Box box) {
  GameObject& child = scene.createObject(std::move(name), &parent);
  const Vec3 scale = parent.worldScale();
  // Dividing by the parent's world scale cancels it: under a parent 4 wide, an offset of 2 is
  // stored as 0.5 and shows as 2 again. A zero scale gives 0 instead of a division by zero.
  auto unscaled = [](float value, float by) { return by == 0.0f ? 0.0f : value / by; };
  child.setLocalPosition({unscaled(box.x, scale.x), unscaled(box.y, scale.y), box.z});
  child.setLocalScale({unscaled(box.width, scale.x), unscaled(box.height, scale.y), 1.0f});
  return child;
}

GameObject& addPicture(Scene& scene, std::string name, GameObject& parent, Box box,
                       std::optional<std::string> picture) {
  GameObject& object = addChild(scene, std::move(name), parent, box);
  object.addComponent<PictureSlot>(std::move(picture));
  return object;
}

GameObject& addLabel(Scene& scene, std::string name, std::string text, Box box, TextStyle style,
                     GameObject* parent) {
  GameObject& object = scene.createObject(std::move(name), parent);
  object.setLocalPosition({box.x, box.y, box.z});
  object.setLocalScale({box.width, box.height, 1.0f});
  object.addComponent<TextLabel>(std::move(text), style);
  return object;
}

}  // namespace tapgrid
