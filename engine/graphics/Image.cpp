#include "engine/graphics/Image.h"

#include <SDL_image.h>
#include <spng.h>

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"

namespace velmaroth {
namespace {

constexpr int kLongestSide = 4096;  // a few damaged bytes can claim any size
constexpr int kJpegQuality = 93;
constexpr std::size_t kJpegHeaderRoom = 4096;

using PngContext = std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)>;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// The longer side that a JPEG's header claims, which the decoder would allocate for unasked. Nothing without a header.
std::optional<int> claimedSideOfJpeg(std::string_view bytes) {
  const auto wordAt = [&bytes](std::size_t at) {
    return static_cast<std::uint8_t>(bytes[at]) * 256 + static_cast<std::uint8_t>(bytes[at + 1]);
  };
  // After the opening marker, each segment is a marker and a length. A frame's then has a depth, a height and a width.
  for (std::size_t at = 2; at + 9 <= bytes.size(); at += 2 + wordAt(at + 2)) {
    const int marker = wordAt(at);
    const bool isTable = marker == 0xffc4 || marker == 0xffcc || (marker >= 0xffdb && marker < 0xffff);
    if (isTable) continue;
    if (marker < 0xffc0 || marker > 0xffcf) break;
    return std::max(wordAt(at + 5), wordAt(at + 7));
  }
  return {};
}

}  // namespace

Image::Image(int width, int height, std::vector<Color4B> pixels)
    : _width(width), _height(height), _pixels(std::move(pixels)) {}

RefPtr<Image> Image::load(const std::string& path) {
  auto image = RefPtr<Image>::adopt(new Image);
  return image->initWithFile(path) ? image : nullptr;
}

bool Image::initWithFile(const std::string& path) {
  if (const auto bytes = FileUtils::read(path)) {
    const char* problem = bytes->starts_with("\xff\xd8") ? decodeJpeg(*bytes) : decodePng(*bytes);
    if (!problem) return true;
    logBadAsset(path, problem);
  }
  _width = _height = 0;
  _pixels.clear();
  return false;
}

const char* Image::decodePng(const std::string& bytes) {
  // Each chunk has a checksum of its own, which finds the same damage in less time.
  const PngContext png(spng_ctx_new(SPNG_CTX_IGNORE_ADLER32), spng_ctx_free);
  spng_set_image_limits(png.get(), kLongestSide, kLongestSide);
  spng_set_png_buffer(png.get(), bytes.data(), bytes.size());
  spng_ihdr header{};
  if (const int error = spng_get_ihdr(png.get(), &header)) return spng_strerror(error);
  _width = static_cast<int>(header.width);
  _height = static_cast<int>(header.height);
  _pixels.resize(std::size_t{header.width} * header.height);
  const int error =
      spng_decode_image(png.get(), _pixels.data(), _pixels.size() * sizeof(Color4B), SPNG_FMT_RGBA8, SPNG_DECODE_TRNS);
  return error != 0 ? spng_strerror(error) : nullptr;
}

const char* Image::decodeJpeg(const std::string& bytes) {
  // The decoder would quietly fill the rest of a cut file with grey.
  if (!bytes.ends_with("\xff\xd9")) return "the file is cut short";
  const auto side = claimedSideOfJpeg(bytes);
  if (!side) return "the header is damaged";
  if (*side > kLongestSide) return "the picture is too large";
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  const Surface decoded(IMG_LoadJPG_RW(stream), SDL_FreeSurface);
  SDL_RWclose(stream);
  if (!decoded) return SDL_GetError();
  _width = decoded->w;
  _height = decoded->h;
  _pixels.resize(static_cast<std::size_t>(_width) * _height);
  const int error = SDL_ConvertPixels(_width, _height, decoded->format->format, decoded->pixels, decoded->pitch,
                                      SDL_PIXELFORMAT_RGBA32, _pixels.data(), _width * 4);
  return error != 0 ? SDL_GetError() : nullptr;
}

Color4B Image::getPixel(int column, int row) const {
  if (column < 0 || column >= _width || row < 0 || row >= _height) return {};
  return _pixels[static_cast<std::size_t>(row) * _width + column];
}

std::string Image::encodePng() const {
  const PngContext png(spng_ctx_new(SPNG_CTX_ENCODER), spng_ctx_free);
  spng_ihdr header{.width = static_cast<std::uint32_t>(_width),
                   .height = static_cast<std::uint32_t>(_height),
                   .bit_depth = 8,
                   .color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA};
  spng_set_ihdr(png.get(), &header);
  spng_set_option(png.get(), SPNG_ENCODE_TO_BUFFER, 1);
  // Working pictures are written in the middle of play, so speed counts for more than size.
  spng_set_option(png.get(), SPNG_IMG_COMPRESSION_LEVEL, 1);
  spng_set_option(png.get(), SPNG_FILTER_CHOICE, SPNG_DISABLE_FILTERING);
  int error = spng_encode_image(png.get(), _pixels.data(), _pixels.size() * sizeof(Color4B), SPNG_FMT_PNG,
                                SPNG_ENCODE_FINALIZE);
  if (error != 0) return {};
  std::size_t size = 0;
  const std::unique_ptr<void, decltype(&std::free)> buffer(spng_get_png_buffer(png.get(), &size, &error), std::free);
  return buffer ? std::string(static_cast<const char*>(buffer.get()), size) : std::string();
}

std::string Image::encodeJpeg() const {
  if (_pixels.empty()) return {};
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color4B*>(_pixels.data()), _width, _height, 32,
                                                           _width * 4, SDL_PIXELFORMAT_RGBA32),
                        SDL_FreeSurface);
  std::string bytes(_pixels.size() * sizeof(Color4B) + kJpegHeaderRoom, '\0');
  SDL_RWops* stream = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
  const bool encoded = IMG_SaveJPG_RW(surface.get(), stream, 0, kJpegQuality) == 0;
  bytes.resize(encoded ? SDL_RWtell(stream) : 0);
  SDL_RWclose(stream);
  return bytes;
}

bool Image::saveToFile(const std::filesystem::path& file) const {
  const std::string bytes = file.extension() == ".jpg" ? encodeJpeg() : encodePng();
  const auto error = bytes.empty() ? std::make_error_code(std::errc::invalid_argument) : FileUtils::write(file, bytes);
  if (error) logTagged(LogPriority::Error, {}, format("cannot write %s: %s", file.string(), error.message()));
  return !error;
}

void Image::dropAlpha() {
  for (Color4B& pixel : _pixels) {
    pixel = premultiplied({pixel.r, pixel.g, pixel.b}, pixel.a / 255.f);
    pixel.a = kOpaque;
  }
}

}  // namespace velmaroth
