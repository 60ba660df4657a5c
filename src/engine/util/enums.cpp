/*
 * Cuts a compiler-spelled template signature into one entry for each listed value.
 */
#include "engine/util/enums.h"

namespace morvane::detail {

std::vector<std::string_view> NamesInSignature(std::string_view signature) {
  std::vector<std::string_view> names;
  size_t start = signature.find("= <") + 3;
  while (start < signature.size()) {
    const size_t end = std::min(signature.find(", ", start), signature.rfind('>'));
    const std::string_view value = signature.substr(start, end - start);
    // "Language::En" leaves "En" and "(Language)7" leaves "7".
    const std::string_view name = value.substr(value.find_last_of(":)") + 1);
    const bool isNumber = name.find_first_not_of("-0123456789") == name.npos;
    // The empty entry holds the value's place, because MembersOf counts entries to know their
    // values.
    names.push_back(isNumber ? std::string_view() : name);
    start = end + 2;
  }
  return names;
}

}  // namespace morvane::detail
