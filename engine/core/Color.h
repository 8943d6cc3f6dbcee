// Colours as bytes and as fractions.
#pragma once

#include <cstdint>

namespace velmaroth {

struct Color3B {
  std::uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Color3B&) const = default;
};

struct Color4B {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Color4B&) const = default;
};

struct Color4F {
  float r = 0, g = 0, b = 0, a = 0;

  // Dividing by 255 makes a full channel exactly 1, and 51 becomes 0.2.
  static constexpr Color4F opaque(Color3B color) { return {color.r / 255.f, color.g / 255.f, color.b / 255.f, 1}; }
  bool operator==(const Color4F&) const = default;
};

inline constexpr Color3B kWhite{255, 255, 255};
inline constexpr Color3B kBlack{0, 0, 0};
inline constexpr std::uint8_t kOpaque = 255;

/// The colour multiplied by `alpha` (0 to 1), as vertices carry it.
constexpr Color4B premultiplied(Color3B color, float alpha) {
  // Kept within 0 to 1, because converting a float that does not fit a byte is undefined.
  const float share = alpha < 0 ? 0 : alpha > 1 ? 1 : alpha;
  // The cast drops the fraction: at half alpha, channels of 200, 100 and 50 become 100, 50 and 25,
  // and the alpha byte is 127.
  const auto scaled = [share](std::uint8_t channel) { return static_cast<std::uint8_t>(channel * share); };
  return {scaled(color.r), scaled(color.g), scaled(color.b), scaled(kOpaque)};
}

}  // namespace velmaroth
