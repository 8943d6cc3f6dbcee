// A decoded picture: straight-alpha RGBA, four bytes a pixel, rows from the top.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"

namespace velmaroth {

class Image final : public Ref {
 public:
  /// An image without pixels.
  Image() = default;
  /// `pixels` holds `width` x `height` of them.
  Image(int width, int height, std::vector<Color4B> pixels);

  /// A missing or broken file is reported and gives null. Off the main thread it runs as a `BackgroundJob`, which holds
  /// the report for the thread that takes the result.
  static RefPtr<Image> load(const std::string& path);
  /// Reads PNG or JPEG, whatever the name says. On failure it reports the file and holds no pixels.
  bool initWithFile(const std::string& path);

  int getWidth() const { return _width; }
  int getHeight() const { return _height; }
  std::span<const Color4B> getPixels() const { return _pixels; }
  /// For work on a picture that nothing else holds.
  std::span<Color4B> getPixels() { return _pixels; }
  /// Clear outside the image.
  Color4B getPixel(int column, int row) const;

  /// The bytes of a file; empty when the image cannot be encoded.
  std::string encodePng() const;
  std::string encodeJpeg() const;
  /// Writes a JPEG for a name ending in ".jpg", else a PNG, whole or not at all. A failure is logged.
  bool saveToFile(const std::filesystem::path& file) const;
  /// Lays the picture over black, so that every pixel is opaque.
  void dropAlpha();

 private:
  const char* decodePng(const std::string& bytes);
  const char* decodeJpeg(const std::string& bytes);

  int _width = 0;
  int _height = 0;
  std::vector<Color4B> _pixels;
};

}  // namespace velmaroth
