#pragma once

#include <cstdint>
#include <string>

#include "frame/localization/language.h"

namespace morvane::frame {

// Numbers as each language writes them: 12,345 and 77.85% in English, 12.345 and 77,85 % in German, 12 345 and
// 77,85 % in French and Russian. The blanks are no-break spaces, so that a number never breaks across two lines.
std::string GroupedNumber(int64_t value, Language language);
// With two decimals.
std::string Percentage(double percent, Language language);

// The same in the language of play.
std::string GroupedNumber(int64_t value);
std::string Percentage(double percent);

}  // namespace morvane::frame
