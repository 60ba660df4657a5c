#pragma once

#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace morvane {

enum class Font { Black, ExtraBold };
enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

// How a text looks. Lengths are canvas units at `size`, and shrink with the text.
struct TextStyle {
  Font font = Font::ExtraBold;
  float size = 28;
  // A text that does not fit shrinks, but not below this.
  float minSize = 19;
  Color color;
  float outline = 0;
  Color outlineColor = kTransparent;
  // The shadow has the outline's shape.
  Vec2 shadowOffset{};
  Color shadowColor = kTransparent;
  Align align = Align::Center;
  // Middle centres the capitals, so that a letter sits well on a tile.
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  bool wrap = true;
  // From one baseline to the next, as a multiple of the size.
  float lineHeight = 1.2f;

  constexpr TextStyle Sized(float newSize) const {
    TextStyle style = *this;
    style.outline *= newSize / size;
    style.shadowOffset = Vec2(shadowOffset.x * newSize / size, shadowOffset.y * newSize / size);
    style.size = newSize;
    return style;
  }
  constexpr TextStyle Colored(Color newColor) const {
    TextStyle style = *this;
    style.color = newColor;
    return style;
  }
  constexpr TextStyle Aligned(Align newAlign, VerticalAlign newVerticalAlign = VerticalAlign::Middle) const {
    TextStyle style = *this;
    style.align = newAlign;
    style.verticalAlign = newVerticalAlign;
    return style;
  }
};

}  // namespace morvane
