/*
 * Opens a font for two libraries at once: HarfBuzz says which characters it has and where their
 * glyphs go, and FreeType gives the outlines that become distance fields. Both read the same
 * bytes, which State holds for as long as they live. Shaping and metrics are answered in ems,
 * while a field is measured in pixels, with kFieldEm of them to the em. The glyph ids that Shape
 * returns are the ones Rasterize takes.
 */
#include "engine/text/typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb-ot.h>

#include "engine/core/log.h"
#include "engine/io/resources.h"
#include "engine/text/distance_field.h"

namespace morvane::text {
namespace {

// FreeType counts in sixty-fourths of a pixel.
constexpr int kSubpixels = 64;
constexpr float kLongestEdge = 2;

// Cuts a glyph's outline into short straight edges.
struct Flattener {
  int height = 0;
  Vec2 pen{};
  std::vector<Edge> edges;

  // FreeType's y grows upwards and the field's rows go down, so y is flipped: in a field 40 high,
  // a point at 640, or 10 pixels up, lands at 30.
  Vec2 ToField(const FT_Vector* point) const {
    return Vec2(point->x, height * kSubpixels - point->y) / static_cast<float>(kSubpixels);
  }

  void CurveTo(Vec2 first, Vec2 second, Vec2 end) {
    const Vec2 start = pen;
    // The path through the control points is at least as long as the curve, so it gives enough
    // pieces: a length of 7 is cut into 4.
    const float length = glm::distance(start, first) + glm::distance(first, second) + glm::distance(second, end);
    const int pieces = 1 + static_cast<int>(length / kLongestEdge);
    for (int i = 1; i <= pieces; ++i) {
      const float t = static_cast<float>(i) / pieces;
      const float s = 1 - t;
      const Vec2 next = s * s * s * start + 3 * s * s * t * first + 3 * s * t * t * second + t * t * t * end;
      edges.push_back({pen.x, pen.y, next.x, next.y});
      pen = next;
    }
  }

  // Raises a curve with one control point to the same curve with two, each two thirds of the way
  // from an end to `control`: for 0, 3 and 6 they are 2 and 4.
  void ArcTo(Vec2 control, Vec2 end) { CurveTo(glm::mix(control, pen, 1.f / 3), glm::mix(control, end, 1.f / 3), end); }
};

std::vector<Edge> Flatten(FT_Outline& outline, int height) {
  using Point = const FT_Vector*;
  // FreeType hands each step the Flattener as `user`, and a result other than zero would stop the
  // walk. It closes each contour with a line back to its start, so no step has to.
  static constexpr FT_Outline_Funcs kSteps{.move_to =
                                               [](Point to, void* user) {
                                                 auto& self = *static_cast<Flattener*>(user);
                                                 self.pen = self.ToField(to);
                                                 return 0;
                                               },
                                           .line_to =
                                               [](Point to, void* user) {
                                                 auto& self = *static_cast<Flattener*>(user);
                                                 // With its control point in the middle, a line goes
                                                 // through the same cutting and falls into equal
                                                 // pieces.
                                                 self.ArcTo((self.pen + self.ToField(to)) / 2.f, self.ToField(to));
                                                 return 0;
                                               },
                                           .conic_to =
                                               [](Point control, Point to, void* user) {
                                                 auto& self = *static_cast<Flattener*>(user);
                                                 self.ArcTo(self.ToField(control), self.ToField(to));
                                                 return 0;
                                               },
                                           .cubic_to =
                                               [](Point first, Point second, Point to, void* user) {
                                                 auto& self = *static_cast<Flattener*>(user);
                                                 self.CurveTo(self.ToField(first), self.ToField(second),
                                                              self.ToField(to));
                                                 return 0;
                                               }};
  Flattener flattener{height};
  FT_Outline_Decompose(&outline, &kSteps, &flattener);
  return std::move(flattener.edges);
}

}  // namespace

struct Typeface::State {
  // Neither library copies these bytes, so they must stay unchanged and outlive `face` and `font`.
  std::string bytes;
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  hb_font_t* font = nullptr;
  float unitsPerEm = 1;
};

Typeface& Typeface::Of(Font font) {
  if (font == Font::Black) {
    static Typeface black("fonts/Black.ttf");
    return black;
  }
  static Typeface extraBold("fonts/ExtraBold.ttf");
  return extraBold;
}

Typeface& Typeface::Fallback() {
  static Typeface fallback("fonts/Fallback.ttf");
  return fallback;
}

// If the file cannot be read, `bytes` is empty and `face` stays null: HarfBuzz then finds no
// glyphs, and Rasterize returns an empty field.
Typeface::Typeface(std::string_view path) : _state(std::make_unique<State>(resources::Read(path).value_or(""))) {
  const std::string& bytes = _state->bytes;
  FT_Init_FreeType(&_state->library);
  if (FT_New_Memory_Face(_state->library, reinterpret_cast<const FT_Byte*>(bytes.data()), bytes.size(), 0,
                         &_state->face) == 0) {
    FT_Set_Pixel_Sizes(_state->face, 0, kFieldEm);
  } else {
    log::Error("The font {} is missing or broken.", path);
  }

  hb_blob_t* blob = hb_blob_create(bytes.data(), bytes.size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
  hb_face_t* face = hb_face_create(blob, 0);
  _state->font = hb_font_create(face);
  _state->unitsPerEm = hb_face_get_upem(face);
  // The font holds its face and the face its blob, so these two references can go.
  hb_face_destroy(face);
  hb_blob_destroy(blob);
}

Typeface::~Typeface() {
  hb_font_destroy(_state->font);
  // Closes `face` as well. The bytes are freed after this body, when `_state` goes.
  FT_Done_FreeType(_state->library);
}

bool Typeface::Has(char32_t code) const {
  hb_codepoint_t glyph = 0;
  return hb_font_get_nominal_glyph(_state->font, code, &glyph);
}

float Typeface::CapitalHeight() const {
  hb_position_t height = 0;
  hb_ot_metrics_get_position_with_fallback(_state->font, HB_OT_METRICS_TAG_CAP_HEIGHT, &height);
  return height / _state->unitsPerEm;
}

std::vector<ShapedGlyph> Typeface::Shape(std::span<const uint32_t> codes) const {
  // A ligature would merge characters that may differ in size or colour, or have a line break
  // between them.
  static constexpr hb_feature_t kNoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, 0, HB_FEATURE_GLOBAL_END};
  const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
  hb_buffer_add_codepoints(buffer.get(), codes.data(), codes.size(), 0, codes.size());
  hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
  // Guessing fills in what is still unset. Without a language here it would take the one of the
  // machine's locale, and shaping could differ between machines.
  hb_buffer_set_language(buffer.get(), hb_language_from_string("und", -1));
  hb_buffer_guess_segment_properties(buffer.get());
  hb_shape(_state->font, buffer.get(), &kNoLigatures, 1);

  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), nullptr);
  const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
  std::vector<ShapedGlyph> glyphs(hb_buffer_get_length(buffer.get()));
  for (size_t i = 0; i < glyphs.size(); ++i) {
    // After shaping, `codepoint` holds a glyph id, and `cluster` the index in `codes` of the
    // character it came from.
    glyphs[i] = {infos[i].codepoint, infos[i].cluster,
                 Vec2(places[i].x_offset, places[i].y_offset) / _state->unitsPerEm,
                 places[i].x_advance / _state->unitsPerEm};
  }
  return glyphs;
}

GlyphField Typeface::Rasterize(uint32_t glyph) const {
  if (FT_Load_Glyph(_state->face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
  FT_Outline& outline = _state->face->glyph->outline;
  if (outline.n_points == 0) return {};

  FT_BBox box;
  FT_Outline_Get_CBox(&outline, &box);
  // The box is widened to whole pixels, with room on each side for distances outside the glyph.
  // From xMin = 130 and xMax = 1000, pixels 2 to 15 are covered, and the width is 14 + 2 *
  // kFieldRange.
  const int left = static_cast<int>(box.xMin / kSubpixels) - kFieldRange;
  const int bottom = static_cast<int>(box.yMin / kSubpixels) - kFieldRange;
  const int width = static_cast<int>(box.xMax / kSubpixels) + 1 + kFieldRange - left;
  const int height = static_cast<int>(box.yMax / kSubpixels) + 1 + kFieldRange - bottom;
  // Must come before both the bitmap and Flatten, which read the moved outline and so agree on
  // where the glyph lies.
  FT_Outline_Translate(&outline, -left * kSubpixels, -bottom * kSubpixels);

  std::vector<uint8_t> coverage(width * height);
  const FT_Bitmap bitmap{.rows = static_cast<unsigned>(height),
                         .width = static_cast<unsigned>(width),
                         .pitch = width,
                         .buffer = coverage.data(),
                         .num_grays = 256,
                         .pixel_mode = FT_PIXEL_MODE_GRAY};
  FT_Outline_Get_Bitmap(_state->library, &outline, &bitmap);
  // The place given is the field's upper left corner, seen from the glyph's origin with y upwards.
  return {width, height, Vec2(left, bottom + height),
          MakeDistanceField(coverage, width, Flatten(outline, height), kFieldRange)};
}

}  // namespace morvane::text
