/*
 * Turns a baked page file into a Picture: a fixed header with the size, then compressed pixels of
 * four bytes each. ReadAtlasPage checks the header and unpacks the frame in one go, or hands it to
 * ReadHalved, which streams it row by row. Both give nothing when the frame fails or ends early.
 */
#include "engine/gfx/atlas_page.h"

#include <zstd.h>

#include <cstring>
#include <memory>

#include "engine/io/files.h"

namespace morvane {
namespace {

constexpr std::uint32_t kMaxSide = 4096;
constexpr size_t kPixelBytes = 4;

// One Zstandard frame with the pixels follows it.
struct Header {
  std::uint32_t width;
  std::uint32_t height;
};

// The page at half size, each pixel the mean of a square of four, read a pair of rows at a time: the full page is
// never held, which spares the time and the memory of the largest pages at their first use.
std::optional<Picture> ReadHalved(const Header& header, std::string_view frame) {
  const int width = static_cast<int>(header.width);
  const int height = static_cast<int>(header.height);
  // An odd last row or column is dropped: 5 by 5 becomes 2 by 2. A side of 1 stays 1.
  Picture half{std::max(1, width / 2), std::max(1, height / 2)};
  half.pixels.resize(kPixelBytes * half.width * half.height);

  const std::unique_ptr<ZSTD_DCtx, decltype(&ZSTD_freeDCtx)> context(ZSTD_createDCtx(), ZSTD_freeDCtx);
  if (!context) return {};
  ZSTD_inBuffer in{frame.data(), frame.size(), 0};
  const size_t rowBytes = kPixelBytes * width;
  std::vector<std::uint8_t> rows(2 * rowBytes);
  // Fills exactly one row; `in` keeps its place for the next. Input that runs out before the row
  // is full counts as failure, as the loop would otherwise never end.
  const auto readRow = [&](std::uint8_t* into) {
    ZSTD_outBuffer out{into, rowBytes, 0};
    while (out.pos < out.size) {
      const size_t left = ZSTD_decompressStream(context.get(), &out, &in);
      if (ZSTD_isError(left) || (out.pos < out.size && in.pos == in.size)) return false;
    }
    return true;
  };

  for (int y = 0; y < height; ++y) {
    // Even rows go to the first half of the buffer and odd ones to the second, so a pair is
    // complete after each odd row.
    if (!readRow(&rows[(y % 2) * rowBytes])) return {};
    const bool pairDone = y % 2 == 1 || height == 1;
    if (!pairDone || y / 2 >= half.height) continue;
    const std::uint8_t* top = rows.data();
    const std::uint8_t* bottom = height == 1 ? top : top + rowBytes;
    std::uint8_t* out = &half.pixels[kPixelBytes * half.width * (y / 2)];
    for (int x = 0; x < half.width; ++x) {
      const size_t left = kPixelBytes * 2 * x;
      // A page one pixel wide has no right neighbour, so its only column counts twice.
      const size_t right = kPixelBytes * std::min(2 * x + 1, width - 1);
      // Adding 2 before dividing by 4 rounds to the nearest: 1, 2, 2 and 2 make 7, which gives 2
      // and not 1.
      for (size_t channel = 0; channel < kPixelBytes; ++channel) {
        *out++ = static_cast<std::uint8_t>(
            (top[left + channel] + top[right + channel] + bottom[left + channel] + bottom[right + channel] + 2) / 4);
      }
    }
  }
  return half;
}

}  // namespace

std::optional<Picture> ReadAtlasPage(const std::filesystem::path& file, bool halved) {
  const std::optional<std::string> bytes = files::Read(file);
  Header header;
  if (!bytes || bytes->size() < sizeof header) return {};
  std::memcpy(&header, bytes->data(), sizeof header);
  // Checked before anything is allocated, so a damaged header can ask for 4 * 4096 * 4096 =
  // 67108864 bytes at most.
  if (header.width > kMaxSide || header.height > kMaxSide) return {};
  const std::string_view frame = std::string_view(*bytes).substr(sizeof header);
  if (halved) return ReadHalved(header, frame);

  const size_t size = kPixelBytes * header.width * header.height;
  Picture picture{static_cast<int>(header.width), static_cast<int>(header.height), std::vector<std::uint8_t>(size)};
  // An error code is never equal to the size, so this one comparison catches both a broken frame
  // and one that is too short.
  if (ZSTD_decompress(picture.pixels.data(), size, frame.data(), frame.size()) != size) return {};
  return picture;
}

}  // namespace morvane
