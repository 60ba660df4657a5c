#include <gmock/gmock.h>

#include <filesystem>
#include <set>

#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/util/strings.h"

namespace morvane {
namespace {

// The Russian texts speak to the player as "ты" throughout. The polite forms give themselves away by their pronouns
// and by the endings of the verbs that go with them: "нажмите", "проверьте", "играйте", "угадаете", "ждёте".
bool IsPolite(const std::u32string& word) {
  static const std::set<std::u32string> kPronouns{U"вы",     U"вас",   U"вам",    U"вами",  U"ваш",    U"ваша",
                                                  U"ваше",   U"ваши",  U"вашего", U"вашей", U"вашему", U"вашим",
                                                  U"вашими", U"ваших", U"вашу",   U"вашем"};
  if (kPronouns.contains(word)) return true;
  const auto endsWith = [&](std::u32string_view end) { return word.ends_with(end); };
  if (endsWith(U"ите") || endsWith(U"йте") || endsWith(U"ьте") || endsWith(U"ёте")) return true;
  // "-ете" after a vowel, as in "угадаете"; after a consonant it is a noun's ending, as in "на рассвете".
  return word.size() > 3 && endsWith(U"ете") &&
         std::u32string_view(U"аеёиоуыэюя").find(word[word.size() - 4]) != std::u32string_view::npos;
}

std::vector<std::u32string> Words(std::string_view text) {
  std::vector<std::u32string> words(1);
  for (const char32_t letter : strings::ToCodePoints(strings::ToLower(text))) {
    const bool cyrillic = (letter >= U'а' && letter <= U'я') || letter == U'ё';
    if (cyrillic) {
      words.back() += letter;
    } else if (!words.back().empty()) {
      words.emplace_back();
    }
  }
  return words;
}

TEST(RussianTexts, SpeakToThePlayerAsTy) {
  const std::filesystem::path folder = files::ExecutableFolder() / "../../assets/text";
  int texts = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".json") continue;
    const Json file = Json::Parse(files::Read(entry.path()).value_or("{}"));
    for (const Json::Member& member : file.Members()) {
      const Json russian = member.second["Ru"];
      const std::vector<std::string> lines = russian.IsArray() ? russian.Texts() : std::vector{russian.Text()};
      for (const std::string& line : lines) {
        ++texts;
        for (const std::u32string& word : Words(line)) {
          EXPECT_FALSE(IsPolite(word)) << entry.path().filename().string() << " " << member.first << ": " << line;
        }
      }
    }
  }
  EXPECT_GT(texts, 500) << "the texts were not found in " << folder;
}

TEST(RussianTexts, ThePoliteFormsAreToldFromNounsThatEndAlike) {
  for (const char* polite : {"Нажмите", "проверьте", "Играйте", "угадаете", "ждёте", "Вас", "вашей"}) {
    EXPECT_TRUE(IsPolite(Words(polite).front())) << polite;
  }
  for (const char* plain : {"нажми", "на рассвете", "в торте", "тебя", "твой", "вместе", "ты"}) {
    for (const std::u32string& word : Words(plain)) EXPECT_FALSE(IsPolite(word)) << plain;
  }
}

}  // namespace
}  // namespace morvane
