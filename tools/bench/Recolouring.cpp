/*
 * Races a single runner, the recolouring of one 640 x 960 picture, and holds its median time
 * against a bar of 15 ms. The picture is made once, before the clock starts.
 */
#include "Classes/component/ImageColorSpace.h"
#include "tools/bench/Parts.h"
#include "tools/bench/Race.h"
#include "tools/bench/Scorecard.h"

namespace velmaroth::bench {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 960;

/// A painted picture with no clear pixel, of which hair has many that cost nothing.
RefPtr<Image> fullPicture() {
  const RefPtr<Image> backdrop = Image::load("content/bg/map.png");
  if (!backdrop) throw std::runtime_error("there is no picture to recolour");
  std::vector<Color4B> pixels;
  for (int row = 0; row < kHeight; ++row) {
    for (int column = 0; column < kWidth; ++column) pixels.push_back(backdrop->getPixel(column, row));
  }
  return RefPtr<Image>::adopt(new Image(kWidth, kHeight, std::move(pixels)));
}

}  // namespace

bool measureRecolouring(const Stage::Options& options) {
  const Stage stage(options);
  const RefPtr<Image> picture = fullPicture();
  const auto recolour = [&picture] {
    ImageColorSpace::imageWithHSB(picture, 78, -10, 0);
    // Drained in every run, so that what a call leaves in the pool does not pile up over the race.
    // The draining is timed as well.
    Ref::drainPool();
  };
  Scorecard card;
  // The bar is strict: a median of exactly 15 ms misses it.
  card.under("recolouring 640 x 960", race({{recolour}}).front(), 15, "ms");
  return card.holds();
}

}  // namespace velmaroth::bench
