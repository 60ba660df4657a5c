#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/text/text_style.h"

namespace morvane::text {

// Glyphs are rasterised once, at this many texels to the em, with their distance field reaching this far around them.
inline constexpr float kFieldEm = 64;
inline constexpr int kFieldRange = 16;

// A glyph's distance field, rows from the top; empty for a blank.
struct GlyphField {
  int width = 0;
  int height = 0;
  Vec2 topLeft{};  // In texels from the pen, y up.
  std::vector<uint16_t> distances;
};

// Lengths are in ems.
struct ShapedGlyph {
  uint32_t id = 0;
  uint32_t character = 0;  // The index of the character that it shows.
  Vec2 offset{};
  float advance = 0;
};

// One font file, read on first use and kept. One that is missing is a logged error and has no glyphs.
class Typeface {
 public:
  static Typeface& Of(Font font);
  // For the signs that the game's fonts lack.
  static Typeface& Fallback();
  ~Typeface();

  bool Has(char32_t code) const;
  // In ems.
  float CapitalHeight() const;
  // Kerned, with accents placed and no ligatures.
  std::vector<ShapedGlyph> Shape(std::span<const uint32_t> codes) const;
  GlyphField Rasterize(uint32_t glyph) const;

 private:
  explicit Typeface(std::string_view path);

  struct State;
  std::unique_ptr<State> _state;
};

}  // namespace morvane::text
