/*
 * Splits, parses, fills in and re-encodes UTF-8 text. Numbers go through one strict parser that
 * must consume its whole input, after a lenient step has dropped outer space and a leading plus.
 * Letter case and length go through code points, where malformed bytes become U+FFFD, while
 * splitting, replacing and percent coding work on the bytes themselves.
 */
#include "engine/util/strings.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <charconv>

namespace morvane::strings {
namespace {

constexpr char32_t kReplacement = U'\uFFFD';

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kSpace = " \t\n\v\f\r";
  const size_t first = text.find_first_not_of(kSpace);
  return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

template <class Number, class... Base>
std::optional<Number> ParseExactly(std::string_view text, Base... base) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
  // from_chars accepts "inf" and "nan" for floating-point types, so these are turned away together
  // with overflow and trailing characters.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = Trimmed(text);
  // from_chars takes no leading plus, so one is dropped; "+-5" keeps it and is refused instead of
  // being read as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  return ParseExactly<Number>(text);
}

// Maps one code point to one, so the letter count stays the same though the byte count may change.
std::string MapLetters(std::string_view text, char32_t (*map)(char32_t)) {
  std::u32string letters = ToCodePoints(text);
  std::ranges::transform(letters, letters.begin(), map);
  return ToUtf8(letters);
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  // With ',' as separator "a,,b," gives "a", "", "b" and "", and empty text gives one empty piece.
  for (size_t at; (at = text.find(separator)) != text.npos; text.remove_prefix(at + 1)) {
    pieces.emplace_back(text.substr(0, at));
  }
  pieces.emplace_back(text);
  return pieces;
}

std::vector<std::string> SplitNonEmpty(std::string_view text, char separator) {
  std::vector<std::string> pieces = Split(text, separator);
  std::erase(pieces, "");
  return pieces;
}

std::string Trim(std::string_view text) { return std::string(Trimmed(text)); }

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would match at the start forever. The search resumes behind each match, so
  // inserted text is not replaced again.
  for (size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
    result.append(text.substr(0, at)).append(to);
  }
  return result.append(text);
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<int64_t> ParseLong(std::string_view text) { return ParseNumber<int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

std::optional<bool> ParseBool(std::string_view text) {
  const std::string lower = ToLower(Trimmed(text));
  if (lower != "true" && lower != "false") return std::nullopt;
  return lower == "true";
}

std::string FormatList(std::string_view pattern, std::span<const std::string> values) {
  std::string result;
  for (size_t i = 0; i < pattern.size(); ++i) {
    const size_t close = pattern[i] == '{' ? pattern.find('}', i) : pattern.npos;
    // ParseExactly trims nothing, so "{ 0 }" is no placeholder and is copied as it stands.
    const auto index =
        close == pattern.npos ? std::nullopt : ParseExactly<size_t>(pattern.substr(i + 1, close - i - 1));
    if (index && *index < values.size()) {
      result += values[*index];
      i = close;
    } else {
      // Copies this one character and goes on with the next, so "{{0}" with the value "x" gives
      // "{x".
      result += pattern[i];
    }
  }
  return result;
}

std::u32string ToCodePoints(std::string_view text) {
  std::u32string letters;
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  for (size_t i = 0; i < text.size();) {
    UChar32 letter;
    // Moves i forward even in malformed input, so the loop ends.
    U8_NEXT_OR_FFFD(bytes, i, text.size(), letter);
    letters += static_cast<char32_t>(letter);
  }
  return letters;
}

std::string ToUtf8(std::u32string_view letters) {
  std::string text;
  for (const char32_t letter : letters) text += ToUtf8(letter);
  return text;
}

std::string ToUtf8(char32_t letter) {
  // U8_APPEND_UNSAFE does not check its input, so what UTF-8 cannot encode is replaced first.
  if (letter > UCHAR_MAX_VALUE || U_IS_SURROGATE(letter)) letter = kReplacement;
  char bytes[U8_MAX_LENGTH];
  size_t size = 0;
  U8_APPEND_UNSAFE(bytes, size, letter);
  return {bytes, size};
}

int Length(std::string_view text) { return static_cast<int>(ToCodePoints(text).size()); }

// u_toupper leaves 'ß' unchanged, because its usual capital is the two letters "SS"; 'ẞ' keeps the
// mapping one to one.
char32_t ToUpper(char32_t letter) { return letter == U'ß' ? U'ẞ' : u_toupper(static_cast<UChar32>(letter)); }
char32_t ToLower(char32_t letter) { return u_tolower(static_cast<UChar32>(letter)); }
std::string ToUpper(std::string_view text) { return MapLetters(text, ToUpper); }
std::string ToLower(std::string_view text) { return MapLetters(text, ToLower); }

std::string PercentEncode(std::string_view text) {
  constexpr std::string_view kUnreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
  std::string result;
  for (const char c : text) {
    // Each byte is escaped by itself, so "é" becomes "%C3%A9".
    result += kUnreserved.find(c) != text.npos ? std::string(1, c) : fmt::format("%{:02X}", static_cast<uint8_t>(c));
  }
  return result;
}

std::string PercentDecode(std::string_view text) {
  std::string result;
  for (size_t i = 0; i < text.size(); ++i) {
    // Both digits must lie inside the text, so the percent sign in "50%" is kept, as is one before
    // characters that are not hex digits.
    const bool escaped = text[i] == '%' && i + 2 < text.size();
    const auto byte = escaped ? ParseExactly<uint8_t>(text.substr(i + 1, 2), 16) : std::nullopt;
    result += byte ? static_cast<char>(*byte) : text[i];
    if (byte) i += 2;
  }
  return result;
}

}  // namespace morvane::strings
