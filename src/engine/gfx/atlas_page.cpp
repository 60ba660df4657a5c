#include "engine/gfx/atlas_page.h"

#include <zstd.h>

#include <cstring>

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

}  // namespace

std::optional<Picture> ReadAtlasPage(const std::filesystem::path& file) {
  const std::optional<std::string> bytes = files::Read(file);
  Header header;
  if (!bytes || bytes->size() < sizeof header) return {};
  std::memcpy(&header, bytes->data(), sizeof header);
  if (header.width > kMaxSide || header.height > kMaxSide) return {};

  const size_t size = kPixelBytes * header.width * header.height;
  Picture picture{static_cast<int>(header.width), static_cast<int>(header.height), std::vector<std::uint8_t>(size)};
  const std::string_view frame = std::string_view(*bytes).substr(sizeof header);
  if (ZSTD_decompress(picture.pixels.data(), size, frame.data(), frame.size()) != size) return {};
  return picture;
}

}  // namespace morvane
