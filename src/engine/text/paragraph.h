#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gfx/sprite.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_style.h"

namespace morvane::text {

class Typeface;

// A glyph or an inline picture in its place.
struct PlacedGlyph {
  const Typeface* typeface = nullptr;  // Null for a picture.
  uint32_t id = 0;
  Sprite sprite;
  int character = 0;
  Vec2 pen{};  // The left end of its baseline.
  float advance = 0;
  float size = 0;
  std::optional<Color> color;
};

// A text set into a box, with the origin at the box's lower left corner.
struct Setting {
  std::vector<PlacedGlyph> glyphs;
  float scale = 1;  // How far it had to shrink.
  int lineCount = 0;
  bool overflows = false;
  // It fits only with a word broken across two lines.
  bool splitsWord = false;
};

// A rich text, shaped once and ready to be broken into lines of any width. Needs no GL context.
class Paragraph {
 public:
  Paragraph(std::string_view source, const TextStyle& style);

  int CharacterCount() const { return static_cast<int>(_characters.size()); }
  std::string PlainText() const;
  // At full size: the widest line when nothing wraps, and the height when wrapped to `width`.
  float Width() const;
  float Height(float width) const;
  // Wraps, shrinks and aligns. A word is split only if it is too wide at the smallest size. A side of zero is no limit.
  Setting Set(Vec2 box) const;

  // Where an inline picture lies, in ems from its pen: centred on the capitals.
  static Rect InlineRect(const Sprite& sprite);

 private:
  struct Line {
    int begin = 0;
    int end = 0;
    float width = 0;  // Without trailing spaces.
    float size = 0;   // Of its largest character.
  };

  void Shape();
  void ShapeRun(const Typeface& typeface, int begin, int end);
  void FindBreaks();
  Line Measure(int begin, int end) const;
  int LineEnd(int begin, float width, bool splitWords) const;
  std::vector<Line> Break(float width, bool splitWords) const;
  float HeightOf(const std::vector<Line>& lines) const;
  bool Fits(const std::vector<Line>& lines, Vec2 room) const;
  float LargestScale(Vec2 room) const;
  // How many lines of the full size a box of this height holds; at least one.
  int LinesAtFullSize(float height) const;
  void Place(const std::vector<Line>& lines, Vec2 box, Setting& setting) const;

  TextStyle _style;
  std::vector<StyledCharacter> _characters;
  std::vector<float> _advances;  // By character.
  std::vector<bool> _mayStartLine;
  std::vector<PlacedGlyph> _glyphs;  // In order, each placed from the pen of its own character.
};

}  // namespace morvane::text
