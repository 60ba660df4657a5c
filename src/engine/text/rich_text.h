#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace morvane::text {

// The code of a character that is a picture.
inline constexpr char32_t kInlineSprite = U'\uFFFC';

// One character and the tags in force at it. Lengths are in canvas units.
struct StyledCharacter {
  char32_t code = 0;
  float size = 0;
  float rise = 0;                 // Above the baseline.
  float gap = 0;                  // Extra room before the character; may be negative.
  std::optional<uint32_t> color;  // 0xRRGGBBAA.
  std::string sprite;             // The picture's name, when `code` is kInlineSprite.
};

// Reads UTF-8 with the tags <sprite name="coin">, <size=23>, <size=72%>, <color=#FDD941>, <voffset=0.1em>,
// <space=-0.2em> and <uppercase>. A closing tag undoes the latest open tag of its own kind, so tags may overlap.
// Anything else in angle brackets is ordinary text, and broken UTF-8 becomes U+FFFD.
std::vector<StyledCharacter> ParseRichText(std::string_view source, float size);

}  // namespace morvane::text
