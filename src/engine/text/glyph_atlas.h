#pragma once

#include <cstdint>

#include "engine/gfx/draw_list.h"

namespace morvane::text {

class Typeface;

// A glyph's distance field on a page that all typefaces share. One field serves every size and outline.
struct AtlasGlyph {
  const Texture* page = nullptr;  // Null for a blank.
  Rect rect;                      // In ems from the pen.
  Rect uv;

  // Makes the glyph the first time that it is asked for, and keeps it for good. Needs no GL context.
  static const AtlasGlyph& Get(const Typeface& typeface, uint32_t id);

  // The glyph in ems, fattened by `outline` ems, in a quad just large enough for an edge that is `pixel` ems soft.
  GlyphQuad Quad(float outline, float pixel) const;
};

}  // namespace morvane::text
