#include "Classes/component/ImageColorSpace.h"

#include <algorithm>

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

/// What the hue and saturation steps need to know of a colour that is not grey.
struct Tone {
  int max, min, lightness, saturation;
};

int clampChannel(int value) {
  return std::clamp(value, 0, kFull);
}

template <class Change>
Rgb eachChannel(Rgb color, Change change) {
  return {clampChannel(change(color.r)), clampChannel(change(color.g)), clampChannel(change(color.b))};
}

int hueOf(Rgb color, const Tone& tone) {
  const int spread = tone.max - tone.min;
  if (color.r == tone.max) return (color.g - color.b) * kSector / spread;
  if (color.g == tone.max) return (color.b - color.r) * kSector / spread + 2 * kSector;
  return (color.r - color.g) * kSector / spread + 4 * kSector;
}

/// The largest and the smallest channel keep their values; the hue decides which they are, and the third's value.
Rgb turnHue(Rgb color, const Tone& tone, int degrees) {
  int hue = hueOf(color, tone) + degrees;
  if (hue < 0) {
    hue += kCircle;
  } else if (hue > kCircle) {
    hue -= kCircle;
  }
  const int sector = hue / kSector;
  const int within = sector % 2 == 0 ? hue % kSector : kSector - hue % kSector;
  const int pure = (within * kFull + kSector / 2) / kSector;

  int middle = pure - (pure - kHalf) * (kFull - tone.saturation) / kFull;
  const int light = tone.lightness - kHalf;
  middle = clampChannel(middle + (light > 0 ? (kFull - middle) * light + kHalf / 2 : middle * light) / kHalf);

  // clang-format off
  switch (sector) {
    case 1:  return {middle, tone.max, tone.min};
    case 2:  return {tone.min, tone.max, middle};
    case 3:  return {tone.min, middle, tone.max};
    case 4:  return {middle, tone.min, tone.max};
    case 5:  return {tone.max, tone.min, middle};
    default: return {tone.max, middle, tone.min};
  }
  // clang-format on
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
  const Tone tone{max, min, sum / 2, kFull * (max - min) / (sum / 2 < kHalf ? sum : 2 * kFull - sum)};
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
