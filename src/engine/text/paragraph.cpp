#include "engine/text/paragraph.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>

#include <cmath>
#include <limits>

#include "engine/text/typeface.h"

namespace morvane::text {
namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
// A box that was sized to its text must hold it, whatever the rounding.
constexpr float kSlack = 0.01f;
constexpr int kShrinkSteps = 7;
// In ems.
constexpr float kInlineHeight = 1.15f;
constexpr float kInlineMiddle = 0.35f;
constexpr float kInlineMargin = 0.04f;

float Limit(float side) { return side > 0 ? side + kSlack : kUnlimited; }
bool IsSpace(char32_t code) { return u_isWhitespace(code); }

// The share of the spare room that goes before the text: to its left, or above it.
float Lead(Align align) { return align == Align::Left ? 0 : align == Align::Center ? 0.5f : 1; }
float Lead(VerticalAlign align) { return align == VerticalAlign::Top ? 0 : align == VerticalAlign::Middle ? 0.5f : 1; }

std::optional<Color> ColorOf(const StyledCharacter& character) {
  if (!character.color) return std::nullopt;
  return Color::Hex(*character.color >> 8, (*character.color & 0xFF) / 255.f);
}

// Null for what is not a glyph.
const Typeface* TypefaceFor(char32_t code, Font font) {
  if (code == kInlineSprite || u_charType(code) == U_CONTROL_CHAR) return nullptr;
  const Typeface& own = Typeface::Of(font);
  return own.Has(code) || u_isUWhiteSpace(code) || !Typeface::Fallback().Has(code) ? &own : &Typeface::Fallback();
}

icu::BreakIterator& LineBreaker() {
  static const std::unique_ptr<icu::BreakIterator> breaker = [] {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> made(icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status)) throw std::runtime_error("ICU has no rules for breaking lines.");
    return made;
  }();
  return *breaker;
}

}  // namespace

Paragraph::Paragraph(std::string_view source, const TextStyle& style)
    : _style(style),
      _characters(ParseRichText(source, style.size)),
      _advances(_characters.size()),
      _mayStartLine(_characters.size() + 1) {
  Shape();
  if (style.wrap && _characters.size() > 1) FindBreaks();
}

Rect Paragraph::InlineRect(const Sprite& sprite) {
  const float width = sprite ? kInlineHeight * sprite->size.x / sprite->size.y : 0;
  return Rect::Around({kInlineMargin + width / 2, kInlineMiddle}, {width, kInlineHeight});
}

void Paragraph::Shape() {
  for (int begin = 0, end = 1; begin < CharacterCount(); begin = end++) {
    const StyledCharacter& first = _characters[begin];
    if (const Typeface* typeface = TypefaceFor(first.code, _style.font)) {
      while (end < CharacterCount() && TypefaceFor(_characters[end].code, _style.font) == typeface) ++end;
      ShapeRun(*typeface, begin, end);
    } else if (first.code == kInlineSprite) {
      // A bare name is one of the text pictures; a name with a folder is any picture of the game.
      const Sprite sprite(first.sprite.find('/') != std::string::npos ? first.sprite : "inline/" + first.sprite);
      _advances[begin] = (InlineRect(sprite).max.x + kInlineMargin) * first.size;
      _glyphs.push_back({.sprite = sprite,
                         .character = begin,
                         .pen = {0, first.rise},
                         .advance = _advances[begin],
                         .size = first.size});
    }
  }
}

void Paragraph::ShapeRun(const Typeface& typeface, int begin, int end) {
  std::vector<uint32_t> codes;
  for (int i = begin; i < end; ++i) codes.push_back(_characters[i].code);
  for (const ShapedGlyph& shaped : typeface.Shape(codes)) {
    const int index = begin + static_cast<int>(shaped.character);
    const StyledCharacter& character = _characters[index];
    const Vec2 pen = Vec2(_advances[index], character.rise) + shaped.offset * character.size;
    const float advance = shaped.advance * character.size;
    _advances[index] += advance;
    if (IsSpace(character.code)) continue;
    _glyphs.push_back({&typeface, shaped.id, {}, index, pen, advance, character.size, ColorOf(character)});
  }
}

void Paragraph::FindBreaks() {
  // One UTF-16 unit stands for each character. A picture counts as a letter, so a coin stays with its amount, and so
  // does a slash, which keeps "3/5" whole.
  icu::UnicodeString units;
  for (const StyledCharacter& character : _characters) {
    const bool asLetter = character.code == kInlineSprite || character.code == '/' || !U_IS_BMP(character.code);
    units.append(asLetter ? u'a' : static_cast<char16_t>(character.code));
  }
  icu::BreakIterator& breaker = LineBreaker();
  breaker.setText(units);
  for (int at = breaker.next(); at != icu::BreakIterator::DONE; at = breaker.next()) _mayStartLine[at] = true;
}

std::string Paragraph::PlainText() const {
  icu::UnicodeString text;
  for (const StyledCharacter& character : _characters) {
    if (character.code != kInlineSprite) text.append(static_cast<UChar32>(character.code));
  }
  std::string utf8;
  return text.toUTF8String(utf8);
}

Paragraph::Line Paragraph::Measure(int begin, int end) const {
  Line line{begin, end};
  float pen = 0;
  for (int i = begin; i < end; ++i) {
    pen += _characters[i].gap + _advances[i];
    if (IsSpace(_characters[i].code)) continue;
    line.width = pen;
    line.size = std::max(line.size, _characters[i].size);
  }
  if (line.size == 0) line.size = _characters[begin].size;
  return line;
}

int Paragraph::LineEnd(int begin, float width, bool splitWords) const {
  int lastBreak = begin;
  float pen = 0;
  for (int i = begin; i < CharacterCount(); ++i) {
    if (_characters[i].code == '\n') return i + 1;
    if (_mayStartLine[i]) lastBreak = i;
    pen += _characters[i].gap + _advances[i];
    if (!_style.wrap || pen <= width || IsSpace(_characters[i].code)) continue;
    if (lastBreak > begin) return lastBreak;
    if (splitWords && i > begin) return i;
  }
  return CharacterCount();
}

std::vector<Paragraph::Line> Paragraph::Break(float width, bool splitWords) const {
  std::vector<Line> lines;
  for (int begin = 0; begin < CharacterCount(); begin = lines.back().end) {
    lines.push_back(Measure(begin, LineEnd(begin, width, splitWords)));
  }
  return lines;
}

float Paragraph::HeightOf(const std::vector<Line>& lines) const {
  float height = 0;
  for (const Line& line : lines) height += line.size * _style.lineHeight;
  return height;
}

float Paragraph::Width() const {
  float width = 0;
  for (const Line& line : Break(kUnlimited, false)) width = std::max(width, line.width);
  return width;
}

float Paragraph::Height(float width) const { return HeightOf(Break(Limit(width), true)); }

bool Paragraph::Fits(const std::vector<Line>& lines, Vec2 room) const {
  if (lines.empty()) return true;
  // The air above the first line and below the last may stick out.
  const float air = (lines.front().size + lines.back().size) / 2 * std::max(_style.lineHeight - 1, 0.f);
  return HeightOf(lines) - air <= room.y &&
         std::ranges::all_of(lines, [&](const Line& line) { return line.width <= room.x; });
}

int Paragraph::LinesAtFullSize(float height) const {
  if (!std::isfinite(height)) return std::numeric_limits<int>::max();
  const float line = _style.size * _style.lineHeight;
  const float air = _style.size * std::max(_style.lineHeight - 1, 0.f);
  return std::max(1, static_cast<int>(std::floor((height + air) / line + kSlack)));
}

float Paragraph::LargestScale(Vec2 room) const {
  const auto fits = [&](float scale, int mostLines) {
    const std::vector<Line> lines = Break(room.x / scale, false);
    return static_cast<int>(lines.size()) <= mostLines && Fits(lines, room / scale);
  };
  // A text wraps into the lines that its box has at the full size, and shrinks within them: a smaller size does
  // not buy it more lines, so a button's one line stays one line in every language. Only a text that would not fit
  // them even at the smallest size takes what lines it can.
  int mostLines = LinesAtFullSize(room.y);
  if (_style.minSize >= _style.size || fits(1, mostLines)) return 1;
  float small = std::max(_style.minSize, 1.f) / _style.size;
  if (!fits(small, mostLines)) mostLines = std::numeric_limits<int>::max();
  float large = 1;
  for (int step = 0; step < kShrinkSteps; ++step) {
    const float middle = (small + large) / 2;
    (fits(middle, mostLines) ? small : large) = middle;
  }
  return small;
}

Setting Paragraph::Set(Vec2 box) const {
  const Vec2 room(Limit(box.x), Limit(box.y));
  Setting setting{.glyphs = _glyphs, .scale = LargestScale(room)};
  const Vec2 scaledRoom = room / setting.scale;
  std::vector<Line> lines = Break(scaledRoom.x, true);
  setting.overflows = !Fits(lines, scaledRoom);
  // Splitting a word is no help when there is no room for the extra line.
  if (setting.overflows) lines = Break(scaledRoom.x, false);
  setting.splitsWord = !setting.overflows && !Fits(Break(scaledRoom.x, false), scaledRoom);
  setting.lineCount = static_cast<int>(lines.size());
  Place(lines, box / setting.scale, setting);
  return setting;
}

void Paragraph::Place(const std::vector<Line>& lines, Vec2 box, Setting& setting) const {
  const float capitalHeight = Typeface::Of(_style.font).CapitalHeight();
  auto glyph = setting.glyphs.begin();
  float top = box.y - (box.y - HeightOf(lines)) * Lead(_style.verticalAlign);
  for (const Line& line : lines) {
    Vec2 pen((box.x - line.width) * Lead(_style.align), top - line.size * (_style.lineHeight + capitalHeight) / 2);
    for (int i = line.begin; i < line.end; ++i) {
      pen.x += _characters[i].gap;
      for (; glyph != setting.glyphs.end() && glyph->character == i; ++glyph) {
        glyph->pen = (glyph->pen + pen) * setting.scale;
        glyph->advance *= setting.scale;
        glyph->size *= setting.scale;
      }
      pen.x += _advances[i];
    }
    top -= line.size * _style.lineHeight;
  }
}

}  // namespace morvane::text
