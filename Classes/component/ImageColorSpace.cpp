#include "Classes/component/ImageColorSpace.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <span>

#include "engine/core/BackgroundJob.h"
#include "engine/core/Log.h"

namespace velmaroth {
namespace {

constexpr int kFull = 255;
constexpr int kHalf = 128;
constexpr int kSector = 60;  // degrees
constexpr int kCircle = 360;

struct Rgb {
  int r, g, b;
};

/// Which channel is the largest (0), the middle (1) and the smallest (2) in each sector of the hue circle.
constexpr std::array<Rgb, 6> kRankInSector{{{0, 1, 2}, {1, 0, 2}, {2, 0, 1}, {2, 1, 0}, {1, 2, 0}, {0, 2, 1}}};

void swapInt(int* first, int* second) {
  std::swap(*first, *second);
}

/// The largest channel first, the smallest last.
std::array<int, 3> sorted(Rgb color) {
  auto [max, mid, min] = color;
  if (max < mid) swapInt(&max, &mid);
  if (max < min) swapInt(&max, &min);
  if (mid < min) swapInt(&mid, &min);
  return {max, mid, min};
}

void setRGB(Color4B* pixel, Rgb color) {
  pixel->r = static_cast<std::uint8_t>(color.r);
  pixel->g = static_cast<std::uint8_t>(color.g);
  pixel->b = static_cast<std::uint8_t>(color.b);
}

int clampChannel(int value) {
  return std::clamp(value, 0, kFull);
}

template <class Change>
Rgb eachChannel(Rgb color, Change change) {
  return {clampChannel(change(color.r)), clampChannel(change(color.g)), clampChannel(change(color.b))};
}

int fromPercent(int percent) {
  return percent * kFull / 100;
}

int saturationOf(int max, int min) {
  return max <= min ? 0 : kFull * (max - min) / std::min(max + min, 2 * kFull - max - min);
}

/// Of a colour that is not grey. Ties go to red, then to green.
int hueOf(Rgb color, int max, int min) {
  const std::array lean{color.g - color.b, color.b - color.r, color.r - color.g};
  const int largest = static_cast<int>(color.r != max) * (1 + static_cast<int>(color.g != max));
  return lean[largest] * kSector / (max - min) + largest * 2 * kSector;
}

/// The middle channel of a colour of half lightness; the hue may be cut to two sectors, after which it repeats.
int middleOf(int saturation, int hue) {
  const int within = kSector - std::abs(hue % (2 * kSector) - kSector);
  const int pure = (within * kFull + kSector / 2) / kSector;
  return pure - (pure - kHalf) * (kFull - saturation) / kFull;
}

int atLightness(int lightness, int middle) {
  const int light = lightness - kHalf;
  return clampChannel(middle + (light > 0 ? (kFull - middle) * light + kHalf / 2 : middle * light) / kHalf);
}

/// How far the channels are pushed from the lightness, in 255ths. A push stops at full saturation.
int gainOf(int amount, int saturation) {
  return amount <= 0 ? amount : kFull * kFull / std::max({kFull - amount, saturation, 1}) - kFull;
}

Rgb adjustBrightness(Rgb color, int alpha, int brightness) {
  if (brightness == 0) return color;
  return eachChannel(color, [=](int channel) {
    if (brightness < 0) return channel + channel * brightness / kFull;
    return ((kFull - channel) * brightness / kFull + channel) * alpha / kFull;
  });
}

/// A function of two numbers from 0 to 256, worked out in advance: a picture has far more pixels than it has cases.
class Table final {
 public:
  template <class Function>
  explicit Table(Function function) : _values(std::size_t{kSide} * kSide) {
    for (int first = 0; first < kSide; ++first) {
      for (int second = 0; second < kSide; ++second) {
        _values[first * kSide + second] = static_cast<std::int16_t>(function(first, second));
      }
    }
  }
  int operator()(int first, int second) const { return _values[first * kSide + second]; }

 private:
  static constexpr int kSide = 257;

  std::vector<std::int16_t> _values;
};

/// Each table is worked out once a run, since that costs more than dyeing a small picture.
template <auto kFunction>
const Table& tableOf() {
  static const Table table{kFunction};
  return table;
}

/// The push of a saturation change, shared by every picture that is changed by that amount.
const Table& pushOf(int amount) {
  static std::mutex guard;
  static std::map<int, std::unique_ptr<const Table>> pushes;
  const std::scoped_lock lock(guard);
  std::unique_ptr<const Table>& push = pushes[amount];
  if (!push) {
    push = std::make_unique<const Table>(
        [=](int saturation, int offset) { return (offset - kHalf) * gainOf(amount, saturation) / kFull; });
  }
  return *push;
}

class ColorShift final {
 public:
  ColorShift(int hue, int amount) : _hue(hue), _push(pushOf(amount)) {}

  Rgb adjustHueSaturation(Rgb color) const {
    const auto [max, mid, min] = sorted(color);
    if (max == min) return color;
    const int lightness = (max + min) / 2;
    const int saturation = _saturation(max, min);

    if (_hue != 0) {
      // The largest and the smallest channel keep their values; the hue decides which they are, and the third's value.
      const int hue = (hueOf(color, max, min) + _hue % kCircle + 2 * kCircle) % kCircle;
      const std::array ranked{max, _atLightness(lightness, _middle(saturation, hue % (2 * kSector))), min};
      const Rgb& rank = kRankInSector[hue / kSector];
      color = {ranked[rank.r], ranked[rank.g], ranked[rank.b]};
    }
    return eachChannel(color, [&](int channel) { return channel + _push(saturation, channel - lightness + kHalf); });
  }

 private:
  static int saturationOfClamped(int max, int min) { return saturationOf(std::min(max, kFull), min); }

  int _hue;
  const Table& _push;  ///< by saturation and by a channel's distance from the lightness, plus 128
  const Table& _saturation = tableOf<saturationOfClamped>();
  const Table& _middle = tableOf<middleOf>();
  const Table& _atLightness = tableOf<atLightness>();
};

/// Each pixel is changed on its own, so the parts of a picture are worked on side by side: a hair style is recoloured
/// inside a single frame.
void inParts(std::span<Color4B> pixels, const std::function<void(std::span<Color4B>)>& work) {
  constexpr std::size_t kParts = 4;
  const std::size_t size = (pixels.size() + kParts - 1) / kParts;
  std::vector<BackgroundJob<void>> others;
  for (std::size_t start = size; start < pixels.size(); start += size) {
    others.emplace_back([&work, part = pixels.subspan(start, std::min(size, pixels.size() - start))] { work(part); });
  }
  work(pixels.first(std::min(size, pixels.size())));
  for (BackgroundJob<void>& other : others) other.take();
}

std::vector<Color4B> shiftedPixels(const Image& image, int hue, int saturation, int brightness) {
  const ColorShift shift(hue, fromPercent(saturation));
  const int brightnessStep = fromPercent(brightness);
  std::vector<Color4B> pixels(image.getPixels().begin(), image.getPixels().end());
  inParts(pixels, [&](std::span<Color4B> part) {
    for (Color4B& pixel : part) {
      if (pixel.r == 0 && pixel.g == 0 && pixel.b == 0) continue;
      const Rgb shifted = shift.adjustHueSaturation({pixel.r, pixel.g, pixel.b});
      setRGB(&pixel, adjustBrightness(shifted, pixel.a, brightnessStep));
    }
  });
  return pixels;
}

}  // namespace

Image* ImageColorSpace::imageWithHSB(Image* image, int hue, int saturation, int brightness) {
  if (hue == 0 && saturation == 0 && brightness == 0) return image;
  if (!image || image->getPixels().empty()) {
    logLine("Create PixelData error!");
    return nullptr;
  }
  logLine("lLen %ld", image->getPixels().size_bytes());
  return autoreleased<Image>(image->getWidth(), image->getHeight(), shiftedPixels(*image, hue, saturation, brightness));
}

RefPtr<Image> ImageColorSpace::shiftedCopy(const Image& image, int hue, int saturation, int brightness) {
  return RefPtr<Image>::adopt(
      new Image(image.getWidth(), image.getHeight(), shiftedPixels(image, hue, saturation, brightness)));
}

}  // namespace velmaroth
