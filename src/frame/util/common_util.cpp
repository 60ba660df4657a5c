/*
 * Turns stored text back into lists and makes random ids; the integer list is built on the string
 * list, so both split alike.
 */
#include "frame/util/common_util.h"

#include "engine/util/strings.h"

namespace morvane::frame {

std::vector<std::string> CommonUtil::StringToList(std::string_view text) {
  return text.empty() ? std::vector<std::string>() : strings::Split(text, ';');
}

std::vector<int> CommonUtil::StringToIntList(std::string_view text) {
  std::vector<int> numbers;
  for (const std::string& item : StringToList(text)) {
    if (const std::optional<int> number = strings::ParseInt(item)) numbers.push_back(*number);
  }
  return numbers;
}

std::string UniqueGuid::NewGuid() {
  constexpr std::string_view kChars = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::string id = "xxxx-xxxx-xxxx";
  // The template's dashes stay; the other twelve places are each drawn on their own from 36
  // characters.
  for (char& place : id) {
    if (place != '-') place = Random::Shared().Pick(kChars);
  }
  return id;
}

}  // namespace morvane::frame
