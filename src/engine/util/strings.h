#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// UTF-8 text. Nothing here depends on the system's locale; to print a number, use `fmt::to_string` or `fmt::format`.
namespace morvane::strings {

// Keeps empty pieces: "a,,b" has three and "" has one.
std::vector<std::string> Split(std::string_view text, char separator);
std::vector<std::string> SplitNonEmpty(std::string_view text, char separator);

template <class Range>
std::string Join(const Range& values, std::string_view separator) {
  return fmt::format("{}", fmt::join(values, separator));
}

std::string Trim(std::string_view text);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
inline bool Contains(std::string_view text, std::string_view piece) { return text.find(piece) != text.npos; }

// The whole text, but for white space around it, must be a finite number that fits the type.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
// "true" or "false" in any letter case.
std::optional<bool> ParseBool(std::string_view text);

// Fills "{0}", "{1}"… in a pattern that is only known at run time. Anything else in braces stays as it is.
std::string FormatList(std::string_view pattern, std::span<const std::string> values);

template <class... Values>
std::string Format(std::string_view pattern, const Values&... values) {
  return FormatList(pattern, std::vector<std::string>{fmt::format("{}", values)...});
}

// Bytes that are not UTF-8 become U+FFFD.
std::u32string ToCodePoints(std::string_view text);
std::string ToUtf8(std::u32string_view letters);
std::string ToUtf8(char32_t letter);
// In code points.
int Length(std::string_view text);

// Letter for letter, so a word keeps its length: the capital of ß is ẞ.
char32_t ToUpper(char32_t letter);
char32_t ToLower(char32_t letter);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

// For one component of an address: all but letters, digits and "-._~" is escaped.
std::string PercentEncode(std::string_view text);
std::string PercentDecode(std::string_view text);

}  // namespace morvane::strings
