/*
 * Keeps one language code for the whole process, which starts as "en".
 */
#include "engine/util/system_language.h"

#include "engine/util/strings.h"

namespace morvane {
namespace {

std::string language = "en";

}  // namespace

std::string SystemLanguage() { return language; }

void SetSystemLanguage(std::string_view locale) {
  // Without a separator the search gives npos, and substr keeps the whole text.
  language = strings::ToLower(locale.substr(0, locale.find_first_of("_-.@")));
}

}  // namespace morvane
