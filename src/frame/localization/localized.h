#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/json.h"
#include "frame/localization/language.h"
#include "frame/registry/singleton.h"

namespace morvane::frame {

// The texts that the player reads, by key, in the current language. A language is read when it is first needed. A
// missing or empty text reads as kMissing and is logged as an error, once. From its making on, it also translates the
// keys of the ui kit.
class Localized : public Singleton<Localized> {
 public:
  static constexpr std::string_view kMissing = "#########";

  static constexpr std::string_view kInscriptions = "inscriptions";
  static constexpr std::string_view kInscriptionsPosition = "inscriptions_position";
  static constexpr std::string_view kFinalPraise = "final_praise";

  // For keys that come from outside and may well be unknown.
  bool HasText(std::string_view key);

  std::string GetLanguageText(std::string_view key);
  std::string GetLanguageText(Language language, std::string_view key);
  // All variants of a message, and one of them by chance.
  std::vector<std::string> GetLanguageArray(std::string_view key);
  std::string GetLanguageTextArray(std::string_view key);

  // After a change of language: refreshes the labels that are bound to a key.
  void UpdateLocalized();

 private:
  friend Singleton;
  Localized();

  using Texts = std::map<std::string, Json, std::less<>>;

  Texts& TextsOf(Language language);
  const Json& Find(Language language, std::string_view key);

  std::map<Language, Texts> _cache;
};

}  // namespace morvane::frame
