/*
 * Looks up texts by key in one table per language, which is filled from JSON on first use and then
 * kept. The getters go through Find, which logs a missing key, while HasText asks the table
 * directly and so stays silent. A change of language needs no clearing here, since each lookup
 * without an explicit language asks Prefs for the current one.
 */
#include "frame/localization/localized.h"

#include "engine/core/log.h"
#include "engine/io/resources.h"
#include "engine/util/random.h"
#include "frame/storage/prefs.h"
#include "ui/text.h"

namespace morvane::frame {
namespace {

Language Current() { return Prefs::Instance().CurrentLanguage(); }

std::string TextOrMark(const Json& value) {
  std::string text = value.Text();
  return text.empty() ? std::string(Localized::kMissing) : text;
}

}  // namespace

Localized::Localized() {
  ui::SetTranslator([this](const std::string& key) { return GetLanguageText(key); });
}

bool Localized::HasText(std::string_view key) {
  const Texts& texts = TextsOf(Current());
  const auto found = texts.find(key);
  // Being in the table is not enough, as Find leaves an empty entry behind for a key it could not
  // find.
  return found != texts.end() && !found->second.IsNull();
}

std::string Localized::GetLanguageText(std::string_view key) { return GetLanguageText(Current(), key); }

std::string Localized::GetLanguageText(Language language, std::string_view key) {
  return TextOrMark(Find(language, key));
}

std::vector<std::string> Localized::GetLanguageArray(std::string_view key) {
  std::vector<std::string> variants;
  for (const Json& variant : Find(Current(), key)) variants.push_back(TextOrMark(variant));
  return variants;
}

std::string Localized::GetLanguageTextArray(std::string_view key) {
  const Json& variants = Find(Current(), key);
  return TextOrMark(variants[Random::Shared().Range(0, static_cast<int>(variants.Size()))]);
}

void Localized::UpdateLocalized() { ui::Retranslate(); }

Localized::Texts& Localized::TextsOf(Language language) {
  // The table is entered before the file is read, so a language that yields no texts is not read
  // again at each lookup.
  const auto [entry, isNew] = _cache.try_emplace(language);
  if (isNew) {
    for (Json::Member& text : resources::ReadJson("Localized/" + ToString(language)).Members()) {
      // Empty texts are left out, so that Find reports them like missing ones. Arrays are kept
      // whole, and their empty items are marked when they are read.
      if (text.second.IsArray() || !text.second.Text().empty()) entry->second.insert(std::move(text));
    }
  }
  return entry->second;
}

const Json& Localized::Find(Language language, std::string_view key) {
  Texts& texts = TextsOf(language);
  if (const auto found = texts.find(key); found != texts.end()) return found->second;
  log::Error("There is no text for \"{}\" in {}.", key, ToString(language));
  // The subscript stores an empty value under the key. The next lookup finds that one and logs
  // nothing more, and the returned reference stays valid because map entries do not move.
  return texts[std::string(key)];
}

}  // namespace morvane::frame
