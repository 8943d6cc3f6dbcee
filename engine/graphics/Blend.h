// How what is drawn combines with what is there.
#pragma once

namespace velmaroth {

enum class BlendFactor { Zero, One, SourceAlpha, OneMinusSourceAlpha };

struct BlendFunc {
  BlendFactor source = BlendFactor::One;
  BlendFactor destination = BlendFactor::OneMinusSourceAlpha;

  /// Makes this GL's blend.
  void use() const;
  bool operator==(const BlendFunc&) const = default;
};

inline constexpr BlendFunc kBlendPremultiplied{BlendFactor::One, BlendFactor::OneMinusSourceAlpha};
inline constexpr BlendFunc kBlendAdditive{BlendFactor::One, BlendFactor::One};
inline constexpr BlendFunc kBlendReplace{BlendFactor::One, BlendFactor::Zero};

}  // namespace velmaroth
