/*
 * Reads from an entry how its layers are framed, and renders them to a bitmap. The constructor
 * makes the checks that need only the fields. render() then asks findBox() for the visible part of
 * the sheet, works out the scale, draws into a bitmap that may be up to four times too large along
 * each side, and shrinks it. Whether `_box` and `_fit` are set steers both steps.
 */
#include "tools/bake/picture/Picture.h"

#include "tools/bake/picture/Draw.h"
#include "tools/bake/recipe/Entry.h"

namespace bake {
namespace {

constexpr double kMostSamples = 4;  // along each side of a pixel

int wholePixels(double length) {
  // Tested before rounding, so a length of 4096.3 is refused. A length of 0.3 rounds to 0 and
  // becomes 1.
  if (length > kLargestSide) {
    throw Error("the picture would be {:.0f} pixels across; the most is {}", length, kLargestSide);
  }
  return std::max(1, static_cast<int>(std::lround(length)));
}

}  // namespace

Picture::Picture(const Entry& entry, double defaultScale)
    : _layers(readLayers(entry)),
      _pad(field(entry.fields, "pad", 0.0)),
      _scale(field(entry.fields, "scale", defaultScale)) {
  if (entry.fields.contains("box")) {
    const auto box = numbersField(entry.fields, "box", 4);
    _box = Box{box[0], box[1], box[2], box[3]};
  }
  if (entry.fields.contains("fit")) {
    const auto size = numbersField(entry.fields, "fit", 2);
    _fit = Box{0, 0, size[0], size[1]};
  }
  if (_scale <= 0 || (_fit && _fit->empty())) {
    throw Error("\"scale\" and \"fit\" must be above 0");
  }
}

Picture::Rendering Picture::render() const {
  const Box box = findBox();
  // The smaller ratio lets the whole box show. A 100 x 50 box with a `fit` of 64 x 64 gets the
  // scale 0.64, is shown at 64 x 32 and, with 2 samples, starts 32 samples from the top.
  const double scale = _fit ? std::min(_fit->width / box.width, _fit->height / box.height) : _scale;
  const int shownWidth = wholePixels(box.width * scale);
  const int shownHeight = wholePixels(box.height * scale);
  const int width = _fit ? wholePixels(_fit->width) : shownWidth;
  const int height = _fit ? wholePixels(_fit->height) : shownHeight;

  // Drawn straight at a small size, thin lines turn ragged and seams open between shapes that touch.
  const int samples = static_cast<int>(std::min(std::ceil(1 / scale), kMostSamples));
  Bitmap bitmap(width * samples, height * samples);
  const int left = (width - shownWidth) * samples / 2;
  const int top = (height - shownHeight) * samples / 2;
  draw(bitmap, Box::between(left, top, left + shownWidth * samples, top + shownHeight * samples), _layers, box);
  return {samples == 1 ? std::move(bitmap) : bitmap.shrunk(samples), box};
}

Box Picture::findBox() const {
  Box box = _box ? *_box : tightBox(_layers);
  if (!_box && !_fit) {
    box = box.roundedOut();  // keeps the sheet's grid on the pixels
  }
  box = box.padded(_pad);
  // Tested after padding, because a negative pad can use up the box, and render() divides by its
  // sides.
  if (box.empty()) {
    throw Error("the box is empty");
  }
  return box;
}

}  // namespace bake
