#include "engine/graphics/Image.h"

#include <SDL_image.h>
#include <spng.h>
#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <thread>

#include "engine/core/BackgroundJob.h"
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

/// Every strip but the first is deflated on a thread of its own, so a strip needs enough rows to pay for one.
constexpr int kRowsAStripAtLeast = 64;
constexpr int kMostStrips = 8;

struct DeflatedStrip {
  std::string bytes;  // raw deflate, ending on a byte boundary, with the final block only in the last strip
  uLong adler = 0;    // of the rows as the stream holds them, each after its filter byte
  std::size_t rawSize = 0;
};

/// Each row is written unfiltered. A strip that is not the last ends with a full flush, so that the next one starts
/// afresh and the strips join by plain concatenation.
std::optional<DeflatedStrip> deflateRows(const Bytef* pixels, std::size_t rowBytes, int rows, bool last) {
  DeflatedStrip strip;
  strip.rawSize = (rowBytes + 1) * static_cast<std::size_t>(rows);
  std::string raw(strip.rawSize, '\0');
  for (std::size_t row = 0; row < static_cast<std::size_t>(rows); ++row)
    std::memcpy(raw.data() + row * (rowBytes + 1) + 1, pixels + row * rowBytes, rowBytes);
  strip.adler = adler32_z(adler32(0, nullptr, 0), reinterpret_cast<const Bytef*>(raw.data()), raw.size());

  z_stream zip{};
  if (deflateInit2(&zip, Z_BEST_SPEED, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) return {};
  strip.bytes.resize(deflateBound(&zip, static_cast<uLong>(raw.size())) + 16);
  zip.next_in = reinterpret_cast<Bytef*>(raw.data());
  zip.avail_in = static_cast<uInt>(raw.size());
  zip.next_out = reinterpret_cast<Bytef*>(strip.bytes.data());
  zip.avail_out = static_cast<uInt>(strip.bytes.size());
  const int result = deflate(&zip, last ? Z_FINISH : Z_FULL_FLUSH);
  const bool whole = last ? result == Z_STREAM_END : result == Z_OK && zip.avail_in == 0 && zip.avail_out > 0;
  strip.bytes.resize(zip.total_out);
  deflateEnd(&zip);
  if (!whole) return {};
  return strip;
}

void appendWord(std::string& bytes, std::uint32_t word) {
  for (const int shift : {24, 16, 8, 0}) bytes += static_cast<char>((word >> shift) & 0xff);
}

void appendChunk(std::string& bytes, const char (&type)[5], const std::string& data) {
  appendWord(bytes, static_cast<std::uint32_t>(data.size()));
  const std::size_t typeAt = bytes.size();
  bytes.append(type, 4);
  bytes += data;
  const auto* checked = reinterpret_cast<const Bytef*>(bytes.data() + typeAt);
  appendWord(bytes, static_cast<std::uint32_t>(crc32_z(crc32(0, nullptr, 0), checked, data.size() + 4)));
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
  if (_pixels.empty()) return {};
  // Working pictures are written in the middle of play, so speed counts for more than size: the rows are deflated
  // unfiltered at the fastest level, in strips side by side, and the strips joined into one stream.
  const std::size_t rowBytes = std::size_t{4} * static_cast<std::size_t>(_width);
  const int strips = std::clamp(_height / kRowsAStripAtLeast, 1,
                                std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMostStrips));
  std::vector<std::optional<DeflatedStrip>> deflated(static_cast<std::size_t>(strips));
  const auto deflateStrip = [&](int strip) {
    const int firstRow = _height * strip / strips;
    const int endRow = _height * (strip + 1) / strips;
    const auto* pixels = reinterpret_cast<const Bytef*>(_pixels.data()) + rowBytes * static_cast<std::size_t>(firstRow);
    deflated[static_cast<std::size_t>(strip)] = deflateRows(pixels, rowBytes, endRow - firstRow, strip + 1 == strips);
  };
  std::vector<BackgroundJob<void>> helpers;
  for (int strip = 1; strip < strips; ++strip) helpers.emplace_back([&deflateStrip, strip] { deflateStrip(strip); });
  deflateStrip(0);
  for (BackgroundJob<void>& helper : helpers) helper.take();

  std::string stream{'\x78', '\x01'};  // deflate with the whole window, at the fastest level
  uLong adler = adler32(0, nullptr, 0);
  for (const auto& strip : deflated) {
    if (!strip) return {};
    stream += strip->bytes;
    adler = adler32_combine(adler, strip->adler, static_cast<z_off_t>(strip->rawSize));
  }
  appendWord(stream, static_cast<std::uint32_t>(adler));

  std::string header;
  appendWord(header, static_cast<std::uint32_t>(_width));
  appendWord(header, static_cast<std::uint32_t>(_height));
  header += std::string{'\x08', '\x06', '\0', '\0', '\0'};  // 8 bits, RGBA, deflate, filters by row, not interlaced
  std::string bytes = "\x89PNG\r\n\x1a\n";
  appendChunk(bytes, "IHDR", header);
  appendChunk(bytes, "IDAT", stream);
  appendChunk(bytes, "IEND", {});
  return bytes;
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
