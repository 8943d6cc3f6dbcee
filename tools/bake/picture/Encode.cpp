/*
 * Writes a bitmap as PNG or JPEG, chosen by the file's extension. Both go through `toRgba`, which
 * unpacks the premultiplied words and leaves the colour to the format: PNG divides the alpha out
 * again, while JPEG, which has none, gets the picture on white. The PNG is built in memory and
 * saved by `writeFile`; SDL_image writes the JPEG itself.
 */
#include "tools/bake/picture/Encode.h"

#include <SDL_image.h>
#include <spng.h>

#include <array>
#include <cstdlib>
#include <memory>

#include "tools/bake/Error.h"

namespace bake {
namespace {

constexpr int kPngLevel = 1;  // the higher levels take several times as long, for little gain
constexpr int kJpegQuality = 93;

using Rgba = std::array<uint8_t, 4>;

/// The pixels as bytes, with `convert(colour, alpha)` applied to each colour channel.
template <class Convert>
std::vector<Rgba> toRgba(const Bitmap& bitmap, const Convert& convert) {
  std::vector<Rgba> bytes(bitmap.pixels().size());
  std::ranges::transform(bitmap.pixels(), bytes.begin(), [&](uint32_t pixel) {
    const uint32_t alpha = pixel >> 24U;
    const auto channel = [&](uint32_t shift) {
      // Keeps the result in a byte: for a PNG, a colour of 130 with alpha 128 would come to 259.
      return static_cast<uint8_t>(std::min(convert((pixel >> shift) & 0xffU, alpha), 255U));
    };
    // Red, green and blue sit at bits 16, 8 and 0 of the word. Shifting gives this order whatever
    // the machine's byte order.
    return Rgba{channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha)};
  });
  return bytes;
}

void writePng(const Path& file, const Bitmap& bitmap) {
  const auto bytes = toRgba(bitmap, [](uint32_t colour, uint32_t alpha) {
    // Adding half of alpha rounds to nearest: 64 with alpha 128 gives (16320 + 64) / 128 = 128.
    // Alpha 0 must be left out, as it would divide by zero, and 255 changes nothing.
    return alpha == 0 || alpha == 255 ? colour : (colour * 255 + alpha / 2) / alpha;
  });
  spng_ihdr header{};
  header.width = static_cast<uint32_t>(bitmap.width());
  header.height = static_cast<uint32_t>(bitmap.height());
  header.bit_depth = 8;
  header.color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;

  const std::unique_ptr<spng_ctx, void (*)(spng_ctx*)> encoder(spng_ctx_new(SPNG_CTX_ENCODER), spng_ctx_free);
  // Must be set before encoding, or there is no buffer to fetch afterwards.
  spng_set_option(encoder.get(), SPNG_ENCODE_TO_BUFFER, 1);
  spng_set_option(encoder.get(), SPNG_IMG_COMPRESSION_LEVEL, kPngLevel);
  spng_set_option(encoder.get(), SPNG_FILTER_CHOICE, SPNG_DISABLE_FILTERING);
  spng_set_ihdr(encoder.get(), &header);
  int fault =
      spng_encode_image(encoder.get(), bytes.data(), bytes.size() * sizeof(Rgba), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE);
  size_t size = 0;
  // The caller owns the fetched buffer, which comes from `malloc`, hence `free`. If encoding
  // failed, nothing is fetched and `fault` keeps its reason.
  const std::unique_ptr<void, void (*)(void*)> png(
      fault == 0 ? spng_get_png_buffer(encoder.get(), &size, &fault) : nullptr, std::free);
  if (!png) {
    throw Error("cannot encode the picture: {}", spng_strerror(fault));
  }
  writeFile(file, {static_cast<const char*>(png.get()), size});
}

void writeJpeg(const Path& file, const Bitmap& bitmap) {
  // A local static is initialised once, and other threads wait for it.
  [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_JPG);  // its own lazy start is not thread-safe
  // Adds the white that shows through: a clear pixel gives 0 + 255 - 0 = 255, and black with alpha
  // 128 gives 127. Adding before subtracting keeps the unsigned sum from wrapping.
  auto bytes = toRgba(bitmap, [](uint32_t colour, uint32_t alpha) { return colour + 255 - alpha; });
  std::vector<uint8_t> rgb;
  for (const Rgba& pixel : bytes) {
    // Leaves out the alpha byte, as the surface below has three bytes to a pixel.
    rgb.insert(rgb.end(), pixel.begin(), pixel.end() - 1);
  }
  // The surface uses the bytes of `rgb` without copying them, so `rgb` must stay alive and
  // unchanged until the file is saved.
  const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(rgb.data(), bitmap.width(), bitmap.height(), 24, bitmap.width() * 3,
                                         SDL_PIXELFORMAT_RGB24),
      SDL_FreeSurface);
  if (!surface || IMG_SaveJPG(surface.get(), file.c_str(), kJpegQuality) != 0) {
    throw Error("cannot write the picture: {}", SDL_GetError());
  }
}

}  // namespace

// The extension must match exactly, so ".jpeg" and ".PNG" are refused.
void writePicture(const Path& file, const Bitmap& bitmap) {
  if (file.extension() == ".png") {
    writePng(file, bitmap);
  } else if (file.extension() == ".jpg") {
    writeJpeg(file, bitmap);
  } else {
    throw Error("a picture must be a .png or a .jpg");
  }
}

}  // namespace bake
