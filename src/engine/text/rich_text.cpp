/*
 * Turns tagged UTF-8 into a flat list of characters, each with the size, rise, gap and colour in
 * force at it. The parser walks the source once: at a `<` it tries to apply a tag, and what is not
 * a tag is read as one character. Sizes, rises, colours and capitals each have a stack of open
 * values, and new characters take the top of them, so a tag acts on what follows it until it is
 * closed.
 */
#include "engine/text/rich_text.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <charconv>

namespace morvane::text {
namespace {

constexpr size_t kLongestTag = 128;
constexpr float kLargestNumber = 10'000;

std::string_view Unquoted(std::string_view value) {
  return value.size() >= 2 && value.front() == '"' && value.back() == '"' ? value.substr(1, value.size() - 2) : value;
}

// "12" is in units; "0.5em" and "50%" are shares of `em`.
std::optional<float> ParseLength(std::string_view value, float em) {
  float number = 0;
  const char* last = value.data() + value.size();
  const auto [end, error] = std::from_chars(value.data(), last, number);
  // Written as a negation so that NaN, which from_chars accepts, fails too.
  if (error != std::errc() || !(std::abs(number) <= kLargestNumber)) return std::nullopt;
  const std::string_view unit(end, last);
  if (unit.empty()) return number;
  if (unit == "em") return number * em;
  if (unit == "%") return number * em / 100;
  return std::nullopt;
}

// "#RRGGBB" or "#RRGGBBAA".
std::optional<uint32_t> ParseColor(std::string_view value) {
  if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9)) return std::nullopt;
  uint32_t color = 0;
  const char* last = value.data() + value.size();
  if (std::from_chars(value.data() + 1, last, color, 16).ptr != last) return std::nullopt;
  // "#FDD941" has no alpha and becomes 0xFDD941FF, which is opaque.
  return value.size() == 7 ? color << 8 | 0xFF : color;
}

// The values of one kind of tag that are open, the latest on top.
template <class T>
class OpenTags {
 public:
  explicit OpenTags(T base) : _base(base) {}

  T Current() const { return _open.empty() ? _base : _open.back(); }

  // A value that could not be read leaves the stack as it was, and the false answer makes the tag
  // show as text.
  template <class Value>
  bool Open(const std::optional<Value>& value) {
    if (value) _open.push_back(*value);
    return value.has_value();
  }

  // True even with nothing open, so a stray closing tag vanishes instead of being shown.
  bool Close() {
    if (!_open.empty()) _open.pop_back();
    return true;
  }

 private:
  T _base;
  std::vector<T> _open;
};

class Parser {
 public:
  explicit Parser(float size) : _baseSize(size), _sizes(size) {}

  std::vector<StyledCharacter> Parse(std::string_view source) && {
    _characters.reserve(source.size());
    while (!source.empty()) {
      const size_t close = source.front() == '<' ? source.substr(0, kLongestTag).find('>') : source.npos;
      const bool isTag = close != source.npos && ApplyTag(source.substr(1, close - 1));
      source.remove_prefix(isTag ? close + 1 : ReadCharacter(source));
    }
    return std::move(_characters);
  }

 private:
  size_t ReadCharacter(std::string_view source) {
    size_t length = 0;
    UChar32 code = 0;
    U8_NEXT_OR_FFFD(source.data(), length, source.size(), code);
    // Without '\r', a Windows line end is a single '\n'. The picture's code is dropped from the
    // source because it would stand for a picture without a name.
    if (code != '\r' && code != kInlineSprite) Add(_uppercase.Current() ? u_toupper(code) : code);
    return length;
  }

  // The gap goes to one character and is then zero; several space tags before that character add
  // up.
  StyledCharacter& Add(char32_t code) {
    return _characters.emplace_back(code, _sizes.Current(), _rises.Current(), std::exchange(_gap, 0),
                                    _colors.Current());
  }

  // False if this is not a tag after all.
  bool ApplyTag(std::string_view tag) {
    if (tag == "/size") return _sizes.Close();
    if (tag == "/voffset") return _rises.Close();
    if (tag == "/color") return _colors.Close();
    if (tag == "/uppercase") return _uppercase.Close();
    if (tag == "uppercase") return _uppercase.Open(std::optional(true));

    const size_t equals = tag.find('=');
    if (equals == tag.npos) return false;
    const std::string_view name = tag.substr(0, equals);
    const std::string_view value = Unquoted(tag.substr(equals + 1));
    if (name == "color") return _colors.Open(ParseColor(value));
    if (name == "voffset") return _rises.Open(ParseLength(value, _sizes.Current()));
    if (name == "size") {
      // Shares are of the base size, not the current one: "50%" inside "50%" of 28 is 14, not 7.
      const auto size = ParseLength(value, _baseSize);
      // An empty optional compares as less than zero, so an unreadable size is refused like a
      // negative one.
      return size >= 0.0f && _sizes.Open(size);
    }
    if (name == "space") {
      const auto gap = ParseLength(value, _sizes.Current());
      _gap += gap.value_or(0);
      return gap.has_value();
    }
    if (name != "sprite name") return false;
    Add(kInlineSprite).sprite = value;
    return true;
  }

  float _baseSize;
  OpenTags<float> _sizes;
  OpenTags<float> _rises{0};
  OpenTags<std::optional<uint32_t>> _colors{std::nullopt};
  OpenTags<bool> _uppercase{false};
  float _gap = 0;
  std::vector<StyledCharacter> _characters;
};

}  // namespace

std::vector<StyledCharacter> ParseRichText(std::string_view source, float size) { return Parser(size).Parse(source); }

}  // namespace morvane::text
