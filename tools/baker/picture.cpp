/*
 * Holds the pixels that Cairo paints on and turns them into PNG, JPEG or an atlas page, and a page
 * back into pixels. Cairo keeps each pixel as one 0xAARRGGBB word, so the other forms need their
 * channels reordered. ToPage and FromPage mirror each other and must change together.
 */
#include "picture.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb_image_write.h>
#include <zstd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "files.h"

namespace morvane::baker {
namespace {

// The header is copied as raw integers, and the swapped words lie in memory as R, G, B, A only in
// this byte order.
static_assert(std::endian::native == std::endian::little);

using Header = std::array<int32_t, 2>;
constexpr int kPixelBytes = 4;
constexpr int kCompressionLevel = 3;

// 0xFF112233 becomes 0xFF332211, stored as the bytes 11 22 33 FF. Swapping twice gives the first
// value back, so both directions use it.
void SwapRedAndBlue(std::vector<uint32_t>& pixels) {
  for (uint32_t& pixel : pixels) pixel = (pixel & 0xFF00FF00) | (pixel >> 16 & 0xFF) | (pixel & 0xFF) << 16;
}

}  // namespace

Picture::Painter Picture::Paint() {
  // The surface borrows the pixels: the picture must outlive the painter, and its vector must not
  // be resized meanwhile.
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(pixels.data()), CAIRO_FORMAT_ARGB32, width, height, width * kPixelBytes);
  Painter painter(cairo_create(surface), cairo_destroy);
  // The painter holds its own reference, so the surface lives until the painter goes.
  cairo_surface_destroy(surface);
  return painter;
}

// The picture and its margin must lie wholly inside this one.
void Picture::Paste(const Picture& other, int left, int top, int margin) {
  for (int y = -margin; y < other.height + margin; ++y) {
    // Rows outside the other picture repeat its nearest one: with a height of 10 and a margin of
    // 4, rows -4 to -1 read row 0 and rows 10 to 13 read row 9. The corners are filled this way
    // too.
    const uint32_t* from = &other.pixels[std::clamp(y, 0, other.height - 1) * other.width];
    uint32_t* to = &pixels[(top + y) * width + left];
    std::fill_n(to - margin, margin, from[0]);
    std::copy_n(from, other.width, to);
    std::fill_n(to + other.width, margin, from[other.width - 1]);
  }
}

std::string Picture::ToPng() {
  std::string bytes;
  const auto append = [](void* target, const unsigned char* data, unsigned size) {
    static_cast<std::string*>(target)->append(data, data + size);
    return CAIRO_STATUS_SUCCESS;
  };
  // The temporary painter lasts until the whole expression is done, which keeps the surface alive
  // during the write.
  if (cairo_surface_write_to_png_stream(cairo_get_target(Paint().get()), append, &bytes) != CAIRO_STATUS_SUCCESS) {
    Fail("cannot encode a picture of {} x {}", width, height);
  }
  return bytes;
}

std::string Picture::ToJpeg(int quality) const {
  std::vector<unsigned char> rgb(pixels.size() * 3);
  for (size_t i = 0; i < pixels.size(); ++i) {
    rgb[i * 3] = pixels[i] >> 16 & 0xFF;
    rgb[i * 3 + 1] = pixels[i] >> 8 & 0xFF;
    rgb[i * 3 + 2] = pixels[i] & 0xFF;
  }
  std::string bytes;
  const auto append = [](void* target, void* data, int size) {
    static_cast<std::string*>(target)->append(static_cast<const char*>(data), size);
  };
  if (!stbi_write_jpg_to_func(append, &bytes, width, height, 3, rgb.data(), quality)) {
    Fail("cannot encode a picture of {} x {}", width, height);
  }
  return bytes;
}

std::string Picture::ToPage() const {
  // A copy, so that the picture itself stays in Cairo's order.
  std::vector<uint32_t> rgba = pixels;
  SwapRedAndBlue(rgba);
  const size_t rawSize = rgba.size() * kPixelBytes;
  const Header header{width, height};
  // Room for the worst case, cut to the real size once that is known.
  std::string bytes(sizeof header + ZSTD_compressBound(rawSize), '\0');
  std::memcpy(bytes.data(), &header, sizeof header);
  const size_t size =
      ZSTD_compress(&bytes[sizeof header], bytes.size() - sizeof header, rgba.data(), rawSize, kCompressionLevel);
  if (ZSTD_isError(size)) Fail("cannot compress a picture: {}", ZSTD_getErrorName(size));
  bytes.resize(sizeof header + size);
  return bytes;
}

std::optional<Picture> Picture::FromPage(std::string_view bytes) {
  Header header;
  if (bytes.size() < sizeof header) return {};
  std::memcpy(&header, bytes.data(), sizeof header);
  bytes.remove_prefix(sizeof header);
  const size_t rawSize = static_cast<size_t>(header[0]) * header[1] * kPixelBytes;
  // ToPage's one-call compression records the raw size in the frame, so a header that disagrees
  // with it is turned away before any pixels are allocated.
  if (ZSTD_getFrameContentSize(bytes.data(), bytes.size()) != rawSize) return {};
  Picture picture(header[0], header[1]);
  // An error code differs from the expected size as well, so one comparison catches both damage
  // and a short result.
  if (ZSTD_decompress(picture.pixels.data(), rawSize, bytes.data(), bytes.size()) != rawSize) return {};
  SwapRedAndBlue(picture.pixels);
  return picture;
}

}  // namespace morvane::baker
