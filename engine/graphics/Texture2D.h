// A picture held by GL, with premultiplied alpha and smooth filtering.
#pragma once

#include <cstddef>

#include "engine/core/Census.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/InkMap.h"

namespace velmaroth {

class Texture2D final : public Ref, public Census<Texture2D> {
 public:
  /// A picture made ready to be handed to GL, which may be done on any thread.
  struct Pixels {
    RefPtr<Image> image;  ///< premultiplied; null for none
    bool opaque = false;
    InkMap ink;
  };

  /// A texture that holds no picture yet, and draws nothing.
  Texture2D() = default;
  ~Texture2D() override;

  /// Premultiplies the picture in place, so nothing else may hold it, and maps its ink.
  static Pixels prepare(RefPtr<Image> image);
  /// False for a null image or one without pixels.
  bool initWithImage(const Image* image);
  /// The same texture as `initWithImage` would make of the picture before it was prepared.
  bool initWithPixels(Pixels pixels);
  /// Room for drawing into; the pixels are undefined until they are cleared.
  void initBlank(int width, int height);

  /// Adds a half-size copy, so that a picture shown far below its size does not shimmer.
  void prepareForShrinking();

  Size getContentSize() const { return {static_cast<float>(_width), static_cast<float>(_height)}; }
  bool isEmpty() const { return _name == 0; }
  /// True when every pixel is opaque, so that drawing needs no blending.
  bool isOpaque() const { return _opaque; }
  const InkMap& getInk() const { return _ink; }
  /// Whether the picture's own body lies at that point, in texture coordinates, as its ink map tells: everywhere on an
  /// opaque picture, and nowhere on a rendered one, of whose pixels nothing is known.
  bool isSolidAt(Vec2 uv) const;
  unsigned getName() const { return _name; }

  /// The memory of all living textures.
  static std::size_t liveBytes();

 private:
  void upload(int width, int height, const Color4B* pixels);
  void uploadPremultiplied(const Image& image);
  void discard();

  unsigned _name = 0;
  int _width = 0;
  int _height = 0;
  bool _opaque = false;
  bool _hasSmallerCopies = false;
  InkMap _ink;
};

}  // namespace velmaroth
