// Information-panel labels and the message view.
#include "framework/info_panel.h"

#include "framework/celebration.h"
#include "platform/visuals.h"

namespace tapgrid {

// Writes panel labels and switches between the two result pictures, passing over null objects, so
// a screen may leave out a label or a picture.
void setLabelText(GameObject* labelObject, std::string text) {
  if (labelObject == nullptr) return;
  if (auto* label = labelObject->getComponent<TextLabel>()) label->setText(std::move(text));
}

void writeInfoLabel(GameObject* labelObject, std::string_view prefix, int value) {
  setLabelText(labelObject, std::string(prefix) + std::to_string(value));
  // The solved tick follows the level shown.
  if (labelObject != nullptr && prefix == kLevelPrefix) refreshSolvedMark(*labelObject);
}

void MessageView::resetAll() {
  if (successImage != nullptr) successImage->setActive(false);
  if (failureImage != nullptr) failureImage->setActive(false);
}

void MessageView::show(GameObject* image) {
  gameObject().setActive(true);
  // Both pictures go off first so that an earlier result does not stay beside the new one; with a
  // null image the panel is shown without either.
  resetAll();
  if (image != nullptr) image->setActive(true);
}

}  // namespace tapgrid
