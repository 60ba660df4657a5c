/*
 * Writes whole numbers and percentages with the separators of a language. MarksOf chooses them and
 * Grouped inserts the thousands mark. The sign is taken off before grouping and put back
 * afterwards, so that it never counts as a digit.
 */
#include "frame/localization/number_format.h"

#include <fmt/format.h>

#include <cmath>

#include "frame/storage/prefs.h"

namespace morvane::frame {
namespace {

constexpr std::string_view kNoBreakSpace = "\u00A0";

struct Marks {
  std::string_view thousands;
  char decimal;
  // What stands between the number and the percent sign.
  std::string_view beforePercent;
};

Marks MarksOf(Language language) {
  switch (language) {
    case Language::En: return {",", '.', ""};
    case Language::De:
    case Language::Es: return {".", ',', kNoBreakSpace};
    case Language::Fr:
    case Language::Ru: return {kNoBreakSpace, ',', kNoBreakSpace};
    case Language::Pt:
    case Language::It: return {".", ',', ""};
  }
  // Reached only by a value outside the enumeration, which is written as in English.
  return {",", '.', ""};
}

// The digits of a number without its sign, in groups of three.
std::string Grouped(std::string digits, std::string_view mark) {
  // Goes from right to left, so that an insertion does not shift the places still to come. With
  // "1234567" the marks go in at 4 and then at 1, giving 1,234,567; "123" is left as it is.
  for (size_t at = digits.size(); at > 3;) {
    at -= 3;
    digits.insert(at, mark);
  }
  return digits;
}

}  // namespace

std::string GroupedNumber(int64_t value, Language language) {
  // The magnitude as unsigned, which holds even that of the least int64.
  const uint64_t magnitude = value < 0 ? uint64_t{0} - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  return (value < 0 ? "-" : "") + Grouped(fmt::to_string(magnitude), MarksOf(language).thousands);
}

std::string Percentage(double percent, Language language) {
  const Marks marks = MarksOf(language);
  // Infinities and NaN become 0.00, since their text would have no point to split at below.
  std::string text = fmt::format("{:.2f}", std::isfinite(percent) ? percent : 0.0);
  const bool negative = text.starts_with('-');
  if (negative) text.erase(0, 1);
  const size_t point = text.find('.');
  // The point is replaced by the language's own mark, and only the whole part is grouped: 1234.5
  // is "1234.50" here and becomes "1.234,50" in German.
  text = Grouped(text.substr(0, point), marks.thousands) + marks.decimal + text.substr(point + 1);
  return fmt::format("{}{}{}%", negative ? "-" : "", text, marks.beforePercent);
}

std::string GroupedNumber(int64_t value) { return GroupedNumber(value, Prefs::Instance().CurrentLanguage()); }

std::string Percentage(double percent) { return Percentage(percent, Prefs::Instance().CurrentLanguage()); }

}  // namespace morvane::frame
