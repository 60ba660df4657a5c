#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace morvane::baker {

// Premultiplied pixels in Cairo's layout, top row first.
struct Picture {
  using Painter = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

  Picture(int width, int height) : width(width), height(height), pixels(static_cast<size_t>(width) * height) {}

  Painter Paint();
  // Copies the other picture to (left, top) and repeats its edge pixels over a margin around it.
  void Paste(const Picture& other, int left, int top, int margin = 0);

  std::string ToPng();
  // Opaque pictures only: whatever is transparent comes out black.
  std::string ToJpeg(int quality) const;
  // The form of atlas pages, which loads several times faster than PNG: the width and the height in 32 bits each, then
  // the premultiplied RGBA bytes as one Zstandard frame.
  std::string ToPage() const;
  static std::optional<Picture> FromPage(std::string_view bytes);

  int width;
  int height;
  std::vector<uint32_t> pixels;
};

}  // namespace morvane::baker
