#include "engine/text/glyph_atlas.h"

#include <cstring>

#include "engine/gfx/texture_state.h"
#include "engine/text/typeface.h"

namespace morvane::text {
namespace {

// One page holds the letters of any one language in both weights.
constexpr int kPageWidth = 2048;
constexpr int kPageHeight = 1024;
constexpr size_t kTexelBytes = sizeof(uint16_t);
constexpr float kRangeInEms = kFieldRange / kFieldEm;

// Lays fields side by side on shelves, and opens another page when one is full.
class Pages {
 public:
  AtlasGlyph Add(const GlyphField& field) {
    if (field.distances.empty()) return {};
    MakeRoom(field);
    Copy(field, _pages.back().GetState());

    const Vec2 size(field.width, field.height);
    const Vec2 page(kPageWidth, kPageHeight);
    const Vec2 lowerLeft = field.topLeft - Vec2(0, size.y);
    const Rect uv{Vec2(_left, _top + size.y) / page, Vec2(_left + size.x, _top) / page};
    _left += field.width;
    _bottom = std::max(_bottom, _top + field.height);
    return {&_pages.back(), {lowerLeft / kFieldEm, (lowerLeft + size) / kFieldEm}, uv};
  }

 private:
  void MakeRoom(const GlyphField& field) {
    if (_left + field.width > kPageWidth) {
      _left = 0;
      _top = _bottom;
    }
    if (!_pages.empty() && _top + field.height <= kPageHeight) return;
    // The page's pixels grow with its shelves, into room set aside at once: the rows below the last shelf are neither
    // cleared nor put on the graphics card, which would cost a new page's first frame more than its letters.
    Picture blank{kPageWidth, kPageHeight};
    blank.pixels.reserve(kPageWidth * kPageHeight * kTexelBytes);
    Texture::State& page = _pages.emplace_back(std::move(blank)).GetState();
    page.distanceField = true;
    page.mipmapped = false;
    _left = _top = _bottom = 0;
  }

  void Copy(const GlyphField& field, Texture::State& page) const {
    const size_t rowsBytes = static_cast<size_t>(_top + field.height) * kPageWidth * kTexelBytes;
    if (page.picture.pixels.size() < rowsBytes) page.picture.pixels.resize(rowsBytes);
    for (int row = 0; row < field.height; ++row) {
      std::memcpy(&page.picture.pixels[((_top + row) * kPageWidth + _left) * kTexelBytes],
                  &field.distances[row * field.width], field.width * kTexelBytes);
    }
    if (page.staleTop == page.staleBottom) page.staleTop = _top;
    page.staleBottom = std::max(page.staleBottom, _top + field.height);
  }

  std::deque<Texture> _pages;
  int _left = 0;
  int _top = 0;
  int _bottom = 0;
};

}  // namespace

const AtlasGlyph& AtlasGlyph::Get(const Typeface& typeface, uint32_t id) {
  static Pages pages;
  static std::map<std::pair<const Typeface*, uint32_t>, AtlasGlyph> glyphs;
  const auto [found, isNew] = glyphs.try_emplace({&typeface, id});
  if (isNew) found->second = pages.Add(typeface.Rasterize(id));
  return found->second;
}

GlyphQuad AtlasGlyph::Quad(float outline, float pixel) const {
  // The soft edge must end inside the field, or the whole quad would show faintly.
  outline = std::max(std::min(outline, kRangeInEms - pixel / 2), 0.f);
  const Vec2 trim = std::max(kRangeInEms - outline - pixel, 0.f) / rect.Size();
  return {.page = page,
          .rect = {rect.At(trim), rect.At(1.f - trim)},
          .uv = {uv.At(trim), uv.At(1.f - trim)},
          .edge = 0.5f - outline / (2 * kRangeInEms),
          .depth = 2 * kRangeInEms};
}

}  // namespace morvane::text
