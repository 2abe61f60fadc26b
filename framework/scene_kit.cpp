// Shared looks and building blocks of scenes.
#include "framework/scene_kit.h"

namespace tapgrid {

void registerCommonLooks(LookBook& book) {
  book.addMaterial(looks::kBackground, {{0xf4, 0xf1, 0xea}, {0xf4, 0xf1, 0xea}, 0.0f});
  book.addMaterial(looks::kPanel, {{0xff, 0xff, 0xff}, {0xd9, 0xd4, 0xc7}, 0.04f});
  book.addPicture(looks::kSuccessPicture, {"\u2713", {0xff, 0xff, 0xff}, Rgb{0x1f, 0x9d, 0x55}});
  book.addPicture(looks::kFailurePicture, {"\u2717", {0xff, 0xff, 0xff}, Rgb{0xd6, 0x33, 0x2f}});
}

AccentLooks registerAccentLooks(LookBook& book, const std::string& game, Rgb accent) {
  AccentLooks accentLooks{{game + "_button", {0xff, 0xff, 0xff}}, {game + "_button_quiet", accent}};
  book.addMaterial(accentLooks.filled.material, {accent, accent, 0.0f});
  book.addMaterial(accentLooks.quiet.material, {{0xff, 0xff, 0xff}, accent, 0.05f});
  return accentLooks;
}

GameObject& addBackground(Scene& scene) {
  return addPanel(scene, "Background", {0.0f, 0.0f, kSceneWidth, kSceneHeight, 100.0f},
                  looks::kBackground);
}

GameObject& addPanel(Scene& scene, std::string name, Box box, const std::string& material,
                     GameObject* parent) {
  GameObject& object = scene.createObject(std::move(name), parent);
  object.setLocalPosition({box.x, box.y, box.z});
  object.setLocalScale({box.width, box.height, 1.0f});
  object.addComponent<MaterialSlot>(material, material == looks::kBackground ? 0.0f : 0.18f);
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
