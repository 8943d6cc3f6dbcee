// The icons of the item grids, as they are baked.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Format.h"
#include "engine/graphics/Image.h"

namespace velmaroth {
namespace {

const std::string kAssets = VELMAROTH_ASSETS_DIR;

/// Whether nothing shows on the outermost rows and columns, where a drawing that its box cuts would show.
bool liesWhollyInside(const Image& icon) {
  const int width = icon.getWidth();
  const int height = icon.getHeight();
  const auto shows = [&](int x, int y) { return icon.getPixels()[(y * width) + x].a > 0; };
  for (int x = 0; x < width; ++x) {
    if (shows(x, 0) || shows(x, height - 1)) return false;
  }
  for (int y = 0; y < height; ++y) {
    if (shows(0, y) || shows(width - 1, y)) return false;
  }
  return true;
}

TEST(IconTest, ThePaintGridsStartWithOnePictureAndTheKnittingsLieWhollyInsideTheirTiles) {
  const RefPtr<Image> knitting = Image::load(kAssets + "/content/knit/paint/icon/1.png");
  const RefPtr<Image> card = Image::load(kAssets + "/content/card/pattern/icon/1.png");
  ASSERT_TRUE(knitting && card);
  EXPECT_TRUE(std::ranges::equal(knitting->getPixels(), card->getPixels()));
  for (int item = 1; item <= 13; ++item) {
    const RefPtr<Image> icon = Image::load(format("%s/content/knit/paint/icon/%d.png", kAssets, item));
    ASSERT_TRUE(icon) << item;
    EXPECT_TRUE(liesWhollyInside(*icon)) << item;
  }
}

}  // namespace
}  // namespace velmaroth
