#include "Classes/component/ImageColorSpace.h"

#include <algorithm>
#include <array>
#include <cstdlib>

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

/// What the hue and saturation steps need to know of a colour that is not grey.
struct Tone {
  int max, min, lightness, saturation;
};

int clampChannel(int value) {
  return std::min(std::max(value, 0), kFull);
}

template <class Change>
Rgb eachChannel(Rgb color, Change change) {
  return {clampChannel(change(color.r)), clampChannel(change(color.g)), clampChannel(change(color.b))};
}

// The two steps of the hue look their cases up: in a mottled picture a branch would be guessed wrong half the time.
int hueOf(Rgb color, const Tone& tone) {
  const std::array lean{color.g - color.b, color.b - color.r, color.r - color.g};
  const int largest = static_cast<int>(color.r != tone.max) * (1 + static_cast<int>(color.g != tone.max));
  return lean[largest] * kSector / (tone.max - tone.min) + largest * 2 * kSector;
}

/// The largest and the smallest channel keep their values; the hue decides which they are, and the third's value.
Rgb turnHue(Rgb color, const Tone& tone, int degrees) {
  const auto hue = static_cast<unsigned>(hueOf(color, tone) + degrees % kCircle + 2 * kCircle) % kCircle;
  const int within = kSector - std::abs(static_cast<int>(hue % (2 * kSector)) - kSector);
  const int pure = (within * kFull + kSector / 2) / kSector;

  const int toned = pure - (pure - kHalf) * (kFull - tone.saturation) / kFull;
  const int light = tone.lightness - kHalf;
  const int lighter = ((kFull - toned) * std::max(light, 0) + kHalf / 2) / kHalf;
  const int darker = toned * std::min(light, 0) / kHalf;

  const std::array ranked{tone.max, clampChannel(toned + lighter + darker), tone.min};
  const Rgb& rank = kRankInSector[hue / kSector];
  return {ranked[rank.r], ranked[rank.g], ranked[rank.b]};
}

Rgb saturate(Rgb color, const Tone& tone, int amount) {
  // A gain stops where the colour is fully saturated.
  const int gain = amount < 0 ? amount : kFull * kFull / std::max(kFull - amount, tone.saturation) - kFull;
  return eachChannel(color, [&](int channel) { return channel + (channel - tone.lightness) * gain / kFull; });
}

Rgb adjustHueSaturation(Rgb color, int hue, int saturation) {
  const int max = std::max({color.r, color.g, color.b});
  const int min = std::min({color.r, color.g, color.b});
  if (max == min) return color;
  const int sum = max + min;
  const Tone tone{max, min, sum / 2, kFull * (max - min) / std::min(sum, 2 * kFull - sum)};
  if (hue != 0) color = turnHue(color, tone, hue);
  return saturation != 0 ? saturate(color, tone, saturation) : color;
}

Rgb adjustBrightness(Rgb color, int alpha, int brightness) {
  if (brightness == 0) return color;
  return eachChannel(color, [=](int channel) {
    if (brightness < 0) return channel + channel * brightness / kFull;
    return ((kFull - channel) * brightness / kFull + channel) * alpha / kFull;
  });
}

int fromPercent(int percent) {
  return percent * kFull / 100;
}

}  // namespace

Image* ImageColorSpace::imageWithHSB(Image* image, int hue, int saturation, int brightness) {
  if (hue == 0 && saturation == 0 && brightness == 0) return image;
  if (!image || image->getPixels().empty()) {
    logLine("Create PixelData error!");
    return nullptr;
  }
  logLine("lLen %ld", image->getPixels().size_bytes());

  const int saturationStep = fromPercent(saturation);
  const int brightnessStep = fromPercent(brightness);
  std::vector<Color4B> pixels(image->getPixels().begin(), image->getPixels().end());
  for (Color4B& pixel : pixels) {
    if (pixel.r == 0 && pixel.g == 0 && pixel.b == 0) continue;
    const auto [r, g, b] = adjustBrightness(adjustHueSaturation({pixel.r, pixel.g, pixel.b}, hue, saturationStep),
                                            pixel.a, brightnessStep);
    pixel = {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b), pixel.a};
  }
  return autoreleased<Image>(image->getWidth(), image->getHeight(), std::move(pixels));
}

}  // namespace velmaroth
