#include <SDL_image.h>

#include <cstring>

#include "engine/gfx/texture.h"

namespace morvane {
namespace {

constexpr int kChannels = 4;
constexpr uint32_t kLongestSide = 4096;
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1A\n";
constexpr std::string_view kJpegStart = "\xFF\xD8";
constexpr std::string_view kJpegScan = "\xFF\xDA";
constexpr std::string_view kJpegEnd = "\xFF\xD9";

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Zero when the bytes end too soon.
uint32_t BigEndian(std::string_view bytes, size_t at, size_t length) {
  if (at + length > bytes.size()) return 0;
  uint32_t value = 0;
  for (const char byte : bytes.substr(at, length)) value = value << 8 | static_cast<uint8_t>(byte);
  return value;
}

bool IsSaneSize(uint32_t width, uint32_t height) {
  return width > 0 && height > 0 && width <= kLongestSide && height <= kLongestSide;
}

// The headers are read here first, because the decoders would allocate whatever size a file claims.
bool IsSanePng(std::string_view bytes) {
  return bytes.starts_with(kPngSignature) && bytes.find("IHDR") == 12 &&
         IsSaneSize(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4));
}

bool IsSaneJpeg(std::string_view bytes) {
  // The decoder would paint the rest of a cut-off file grey and call that a success.
  if (!bytes.starts_with(kJpegStart) || bytes.find(kJpegEnd, bytes.rfind(kJpegScan)) == bytes.npos) return false;
  for (size_t at = kJpegStart.size(); BigEndian(bytes, at, 1) == 0xFF; at += 2 + BigEndian(bytes, at + 2, 2)) {
    const uint32_t marker = BigEndian(bytes, at + 1, 1);
    const bool startsFrame = (marker & 0xF0) == 0xC0 && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (startsFrame) return IsSaneSize(BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2));
  }
  return false;
}

void StartCodecs() { [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); }

std::vector<uint8_t> Unpremultiplied(std::vector<uint8_t> pixels) {
  for (uint8_t *pixel = pixels.data(), *end = pixel + pixels.size(); pixel < end; pixel += kChannels) {
    const int alpha = pixel[3];
    if (alpha == 0 || alpha == UINT8_MAX) continue;
    for (int i = 0; i < 3; ++i) pixel[i] = std::min((pixel[i] * UINT8_MAX + alpha / 2) / alpha, UINT8_MAX);
  }
  return pixels;
}

}  // namespace

std::optional<Picture> Picture::Decode(std::string_view bytes) {
  if (bytes.size() > INT_MAX || !(IsSanePng(bytes) || IsSaneJpeg(bytes))) return std::nullopt;
  StartCodecs();
  Surface surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), /*freesrc=*/1),
                  SDL_FreeSurface);
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface) {
    // SDL keeps the failure's message for each thread, and lets go of it only on threads it started itself: that of
    // a worker would be left behind.
    SDL_TLSCleanup();
    return std::nullopt;
  }

  // SDL premultiplies only ARGB words, which on a little-endian processor have their alpha where ours is.
  static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN);
  SDL_PremultiplyAlpha(surface->w, surface->h, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch,
                       SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch);
  const auto* pixels = static_cast<const uint8_t*>(surface->pixels);
  return Picture{surface->w, surface->h, {pixels, pixels + surface->w * surface->h * kChannels}};
}

std::string Picture::EncodePng() const {
  if (pixels.empty()) return {};
  StartCodecs();
  std::vector<uint8_t> straight = Unpremultiplied(pixels);
  const Surface surface(
      SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), width, height, 32, width * kChannels, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);

  std::string png;
  SDL_RWops stream{};
  stream.hidden.unknown.data1 = &png;
  stream.write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
    static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
  };
  if (!surface || IMG_SavePNG_RW(surface.get(), &stream, /*freedst=*/0) != 0) return {};
  return png;
}

}  // namespace morvane
