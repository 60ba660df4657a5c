/*
 * Builds a word's page address from the lower-cased language code and the percent-encoded word. A
 * publisher's template is tried first; an empty or malformed one leaves the choice to the table by
 * language.
 */
#include "dialogs/words/word_address.h"

#include <array>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/util/strings.h"
#include "frame/localization/language.h"

namespace morvane::dialogs {
namespace {

// By language. English and German take only the word; the others their code first.
constexpr std::array<std::string_view, 7> kUrlsForDescriptionWord{
    "https://en.wiktionary.org/wiki/{0}",  "https://de.wiktionary.org/wiki/{0}",  "https://{0}.wiktionary.org/wiki/{1}",
    "https://{0}.wiktionary.org/wiki/{1}", "https://{0}.wiktionary.org/wiki/{1}", "https://{0}.wiktionary.org/wiki/{1}",
    "https://{0}.wiktionary.org/wiki/{1}",
};

}  // namespace

std::string WordAddress(frame::Language language, std::string_view word, std::string_view publisherTemplate) {
  const std::string code = strings::ToLower(frame::ToString(language));
  const std::string encoded = strings::PercentEncode(word);
  if (!publisherTemplate.empty()) {
    try {
      // The code is {0} and the word {1}, so a template may use {1} alone. One that asks for {2}
      // makes fmt throw, and the table is used.
      return fmt::format(fmt::runtime(publisherTemplate), code, encoded);
    } catch (const fmt::format_error&) {
      log::Warning("The word_info_url setting is not a template of {{0}} and {{1}}; the built-in dictionary is used.");
    }
  }
  // The enum's value is the index, so the table must keep its order; at() throws for a value
  // beyond the seven entries.
  const std::string_view format = kUrlsForDescriptionWord.at(static_cast<size_t>(language));
  if (language == frame::Language::En || language == frame::Language::De) {
    return fmt::format(fmt::runtime(format), encoded);
  }
  return fmt::format(fmt::runtime(format), code, encoded);
}

}  // namespace morvane::dialogs
