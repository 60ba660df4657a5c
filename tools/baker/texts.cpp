/*
 * Reads each JSON file under a folder, where a key holds its text in every language, and turns
 * this around into one table per language. Each translation is checked against the first language
 * on its way into the tables. Writing starts only once all files have passed, so a failure leaves
 * no half of the output behind.
 */
#include "texts.h"

#include <array>
#include <boost/json/serialize.hpp>
#include <map>

namespace morvane::baker {
namespace {

// The first is the one that the others are compared with. These names are both the members looked
// up in each text and the names of the written files.
constexpr std::array kLanguages{"En", "De", "Fr", "Es", "Pt", "Ru", "It"};

// The members of the outermost object as they are written, since a parser keeps only the last of two equal ones.
std::vector<std::string> WrittenKeys(std::string_view json) {
  std::vector<std::string> keys;
  std::string_view lastString;
  int depth = 0;
  for (size_t at = 0; at < json.size(); ++at) {
    if (json[at] == '{') ++depth;
    if (json[at] == '}') --depth;
    // At depth 1 the string before a colon is an outermost key: {"play": {"En": "Go: {n}"}} gives
    // "play" alone. Strings are skipped whole below, so the colon and braces inside them do not
    // count.
    if (json[at] == ':' && depth == 1) keys.emplace_back(lastString);
    if (json[at] != '"') continue;
    const size_t start = ++at;
    while (json[at] != '"') at += json[at] == '\\' ? 2 : 1;
    lastString = json.substr(start, at - start);
  }
  return keys;
}

// "{n:.2f} of {total}" gives "{n" and "{total". Order, repeats and the format after the colon may
// thus differ between languages.
std::set<std::string> Placeholders(std::string_view text) {
  std::set<std::string> found;
  for (size_t at = text.find('{'); at != std::string_view::npos; at = text.find('{', at + 1)) {
    found.emplace(text.substr(at, text.find_first_of(":}", at) - at));
  }
  return found;
}

// The placeholders of a text, or of each text of an array: what all translations must have in common.
std::vector<std::set<std::string>> ShapeOf(const boost::json::value& value) {
  std::vector<std::set<std::string>> shape;
  for (const auto& text : value.is_array() ? value.get_array() : boost::json::array(1, value)) {
    if (!text.is_string() || text.get_string().empty()) Fail("a text is missing");
    shape.push_back(Placeholders(text.get_string()));
  }
  return shape;
}

const boost::json::value& Translation(const boost::json::object& translations, const char* language) {
  const boost::json::value* value = translations.if_contains(language);
  if (!value) Fail("a text is missing");
  const boost::json::value& original = translations.at(kLanguages[0]);
  // The kinds are compared too, as a single text and an array of one have the same shape.
  if (value->kind() != original.kind() || ShapeOf(*value) != ShapeOf(original)) {
    Fail("the placeholders or the number of texts differ from {}", kLanguages[0]);
  }
  return *value;
}

}  // namespace

void BakeTexts(const fs::path& folder, Output& output) {
  std::map<std::string, boost::json::object> tables;
  std::map<std::string, fs::path> homes;
  for (const fs::path& file : FilesUnder(folder)) {
    if (file.extension() != ".json") continue;
    const boost::json::object texts = About(file, [&] { return ReadJson(file); });
    for (const std::string& key : WrittenKeys(ReadFile(file))) {
      // The first file to bring a key keeps it, so the message can name that file, even when both
      // stand in the same one.
      const auto [home, isNew] = homes.emplace(key, file);
      if (!isNew) Fail("{}: {} already stands in {}", file.string(), key, home->second.string());
    }
    for (const auto& text : texts) {
      for (const char* language : kLanguages) {
        tables[language][text.key()] = About(fmt::format("{}: {}: {}", file.string(), text.key_c_str(), language),
                                             [&] { return Translation(text.value().as_object(), language); });
      }
    }
  }
  for (const char* language : kLanguages) {
    output.Write(fmt::format("text/{}.json", language), boost::json::serialize(tables[language]));
  }
}

}  // namespace morvane::baker
