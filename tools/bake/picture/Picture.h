#pragma once

#include <optional>

#include "tools/bake/picture/Bitmap.h"
#include "tools/bake/picture/Layer.h"

namespace bake {

/// The widest and tallest picture that every device can hold as a texture.
constexpr int kLargestSide = 4096;

/// Some layers seen through a box: what a picture entry or a rig's slot describes.
class Picture final {
 public:
  struct Rendering {
    Bitmap bitmap;
    Box box;  ///< the part of the sheet that it shows
  };

  explicit Picture(const Entry& entry, double defaultScale = 1);

  [[nodiscard]] Paths sheets() const { return sheetsOf(_layers); }
  [[nodiscard]] Rendering render() const;

 private:
  [[nodiscard]] Box findBox() const;

  Layers _layers;
  std::optional<Box> _box;
  std::optional<Box> _fit;
  double _pad;
  double _scale;
};

}  // namespace bake
