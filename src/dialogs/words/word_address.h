#pragma once

#include <string>
#include <string_view>

namespace morvane::frame {
enum class Language;
}

namespace morvane::dialogs {

// The page that explains a word in the given language. The word is percent-encoded, so that no word can change where
// the address leads. A publisher's template replaces the built-in dictionary.
std::string WordAddress(frame::Language language, std::string_view word, std::string_view publisherTemplate = {});

}  // namespace morvane::dialogs
