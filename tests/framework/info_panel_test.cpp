// Information-panel labels and the success/failure message view.
#include "framework/info_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "framework/scene_kit.h"
#include "platform/visuals.h"
#include "tests/support/engine_fixture.h"

namespace tapgrid {
namespace {

// A scene holding one text label, one object without a label, and a message panel with two picture
// children wired into a MessageView. The panel starts inactive, so no picture is drawn until a
// test calls the view. The pointers are filled while the scene is built and point at objects that
// scene created.
class InfoPanelTest : public testing::EngineFixture {
 protected:
  void SetUp() override {
    startScene([this](Scene& scene) {
      level = &addLabel(scene, "Label_Level", "", {-6.0f, 3.0f, 3.0f, 0.6f}, {});
      bare = &scene.createObject("No_Label");
      message = &scene.createObject("Message");
      success = &scene.createObject("Image_Success", message);
      success->addComponent<PictureSlot>(looks::kSuccessPicture);
      failure = &scene.createObject("Image_Failure", message);
      failure->addComponent<PictureSlot>(looks::kFailurePicture);
      view = &message->addComponent<MessageView>();
      view->successImage = success;
      view->failureImage = failure;
      message->setActive(false);
    });
  }

  // The pictures the front end would paint now.
  std::vector<std::string> shownPictures() const {
    std::vector<std::string> pictures;
    // Reads the draw list, not the active flags, so a picture under a hidden parent must be
    // absent. Items of other kinds, such as label text, are skipped.
    for (const DrawItem& item : engine.drawList()) {
      if (const auto* picture = std::get_if<DrawPicture>(&item)) {
        pictures.push_back(picture->picture);
      }
    }
    return pictures;
  }

  GameObject* level = nullptr;
  GameObject* bare = nullptr;
  GameObject* message = nullptr;
  GameObject* success = nullptr;
  GameObject* failure = nullptr;
  MessageView* view = nullptr;
};

TEST_F(InfoPanelTest, InfoLabelIsPrefixAndPlainNumber) {
  writeInfoLabel(level, kLevelPrefix, 3);
  EXPECT_EQ(level->getComponent<TextLabel>()->text(), "Level : 3");
  writeInfoLabel(level, kMovesPrefix, 0);
  EXPECT_EQ(level->getComponent<TextLabel>()->text(), "Moves : 0");
  writeInfoLabel(level, kMovesPrefix, -12);
  EXPECT_EQ(level->getComponent<TextLabel>()->text(), "Moves : -12");
}

// Neither call may crash, and the last check shows that no label is added to an object that lacks
// one.
TEST_F(InfoPanelTest, MissingLabelIsIgnored) {
  writeInfoLabel(nullptr, kLevelPrefix, 1);
  writeInfoLabel(bare, kLevelPrefix, 1);
  EXPECT_EQ(bare->getComponent<TextLabel>(), nullptr);
}

TEST_F(InfoPanelTest, MessageViewShowsItselfAndExactlyOnePicture) {
  EXPECT_TRUE(shownPictures().empty());

  view->setSuccessImage();
  EXPECT_TRUE(message->activeSelf());
  EXPECT_EQ(shownPictures(), std::vector<std::string>{looks::kSuccessPicture});

  // Called while the success picture still shows, with no reset between, so the switch itself has
  // to hide the other picture.
  view->setFailureImage();
  EXPECT_EQ(shownPictures(), std::vector<std::string>{looks::kFailurePicture});
  EXPECT_FALSE(success->activeSelf());
  EXPECT_TRUE(failure->activeSelf());

  view->resetAll();
  EXPECT_TRUE(shownPictures().empty());
}

TEST_F(InfoPanelTest, MessageViewWithoutPicturesStillShowsItsPanel) {
  // Only the success picture is unset; the failure picture must still be turned off.
  view->successImage = nullptr;
  view->setSuccessImage();
  EXPECT_TRUE(message->activeSelf());
  EXPECT_FALSE(failure->activeSelf());
}

}  // namespace
}  // namespace tapgrid
