// Curves that shape progress from 0 to 1.
#pragma once

#include <cmath>

#include "engine/core/Geometry.h"

namespace velmaroth {

using Easing = float (*)(float);

namespace ease {

inline constexpr float kOvershoot = 1.70158f;

inline float linear(float t) {
  return t;
}

inline float step(float t) {
  return t < 1 ? 0 : 1;
}

inline float sineIn(float t) {
  return 1 - std::cos(t * kPi / 2);
}

inline float sineOut(float t) {
  return std::sin(t * kPi / 2);
}

inline float sineInOut(float t) {
  return (1 - std::cos(t * kPi)) / 2;
}

inline float cubicOut(float t) {
  return 1 - (1 - t) * (1 - t) * (1 - t);
}

inline float backIn(float t) {
  // Negative until t is about 0.63: at 0.5 it gives about -0.088. It still starts at 0 and ends at
  // 1.
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

inline float backOut(float t) {
  // `backIn` turned about the middle, so it passes 1 before it settles: at 0.5 it gives about
  // 1.088.
  return 1 - backIn(1 - t);
}

inline float backInOut(float t) {
  // Each curve is squeezed into half the time and half the way; they meet at 0.5.
  return t < 0.5f ? backIn(2 * t) / 2 : (1 + backOut(2 * t - 1)) / 2;
}

}  // namespace ease
}  // namespace velmaroth
