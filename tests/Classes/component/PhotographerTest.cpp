#include "Classes/component/Photographer.h"
#include "engine/files/FileUtils.h"
#include "tests/Classes/GameTest.h"

namespace velmaroth {
namespace {

class GarmentStep final : public CFLayer, public Photographer {
 public:
  GarmentStep() : Photographer(*this, PhotoStyle::Garment) {
    addToContentLayer(LayerColor::create(kGreen));
    initPhotoShowWidget();
  }
};

using PhotographerTest = GameTest;

TEST_F(PhotographerTest, AGarmentIsShownWithAMarginInAFrameThatGoesWithItsStep) {
  GarmentStep* step = show(autoreleased<GarmentStep>());
  step->takephotos();
  wait(0.6f);
  const Node& area = view("Image_2");
  EXPECT_THAT(pixelAt(area.convertToWorldSpace({80, 480})), looksLike(kGreen));
  EXPECT_THAT(pixelAt(area.convertToWorldSpace({50, 480})), testing::Not(looksLike(kGreen, 40)));

  step->removeFromParent();
  EXPECT_THAT(scene().getChildren(), testing::IsEmpty());
}

TEST_F(PhotographerTest, WithoutTheFramesLayoutNoPhotoIsTaken) {
  FileUtils::setAssetRoot(_scratch.getPath());
  show(autoreleased<GarmentStep>())->takephotos();
  wait(0.6f);
  EXPECT_THAT(device().textsOf("missing"), testing::ElementsAre("ui/take_photo.csb"));
  EXPECT_THAT(sounds(), testing::IsEmpty());
}

}  // namespace
}  // namespace velmaroth
