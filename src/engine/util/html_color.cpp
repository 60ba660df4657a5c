/*
 * Turns "#" notation or a color name into a Color, lowering the case of names first and giving
 * nullopt for what matches neither.
 */
#include "engine/util/html_color.h"

#include <charconv>

#include "engine/util/strings.h"

namespace morvane {
namespace {

constexpr std::pair<std::string_view, uint32_t> kNamedColors[]{
    {"aqua", 0x00FFFF},      {"black", 0x000000},   {"blue", 0x0000FF},    {"brown", 0xA52A2A},  {"cyan", 0x00FFFF},
    {"darkblue", 0x00008B},  {"fuchsia", 0xFF00FF}, {"gray", 0x808080},    {"green", 0x008000},  {"grey", 0x808080},
    {"lightblue", 0xADD8E6}, {"lime", 0x00FF00},    {"magenta", 0xFF00FF}, {"maroon", 0x800000}, {"navy", 0x000080},
    {"olive", 0x808000},     {"orange", 0xFFA500},  {"purple", 0x800080},  {"red", 0xFF0000},    {"silver", 0xC0C0C0},
    {"teal", 0x008080},      {"white", 0xFFFFFF},   {"yellow", 0xFFFF00},
};

std::optional<Color> FromDigits(std::string_view digits) {
  // Short forms repeat each digit: "f80" becomes "ff8800", then gains "ff" as opaque alpha.
  // Lengths of 1, 2, 5 or 7 never come to 8 digits and are refused below.
  const size_t copies = digits.size() <= 4 ? 2 : 1;
  std::string full;
  for (const char digit : digits) full.append(copies, digit);
  if (full.size() == 6) full += "ff";

  uint32_t rgba = 0;
  const char* end = full.data() + full.size();
  if (full.size() != 8 || std::from_chars(full.data(), end, rgba, 16).ptr != end) return std::nullopt;
  // The upper 24 bits are the color and the low byte is alpha, so "80" gives 128 / 255, about 0.5.
  return Color::Hex(rgba >> 8, static_cast<float>(rgba & 0xFF) / 255);
}

}  // namespace

std::optional<Color> ParseHtmlColor(std::string_view text) {
  if (text.starts_with('#')) return FromDigits(text.substr(1));
  const std::string wanted = strings::ToLower(text);
  for (const auto& [name, rgb] : kNamedColors) {
    if (name == wanted) return Color::Hex(rgb);
  }
  return std::nullopt;
}

}  // namespace morvane
