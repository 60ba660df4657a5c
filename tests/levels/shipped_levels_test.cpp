#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/io/files.h"
#include "engine/io/resources.h"
#include "engine/text/paragraph.h"
#include "engine/util/strings.h"
#include "frame/localization/localized.h"
#include "frame/storage/prefs.h"
#include "frame/world/countries.h"
#include "puzzle/levels/level_description.h"
#include "remote/documents/daily_level_documents.h"
#include "support/fresh_stores.h"

namespace morvane::puzzle {
namespace {

using frame::Countries;
using Levels = std::vector<LevelDescription>;
using Cells = std::map<GridPoint, char32_t>;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::u32string_view kAlphabet =
    U"абвгдежзийклмнопрстуфхцчшщъыьэюяёabcdefghijklmnopqrstuvwxyzßäéöüáíñóúàâçèêëîïôùûœãõìò";
constexpr size_t kShortestWord = 3;
constexpr int kMostWords = 14;
constexpr int kLargestGrid = 10;
constexpr int kLevelsBeforeLettersReturn = 100;
constexpr int kFirstLevelOfFreshAnswers = 100;
constexpr int kRecentDailyLevels = 5;

template <class Range>
Range Sorted(Range range) {
  std::ranges::sort(range);
  return range;
}

std::set<std::string> Answers(const LevelDescription& level) {
  std::set<std::string> answers;
  for (const Word& word : level.Words) answers.insert(word.Value);
  return answers;
}

GridPoint Along(GridPoint from, Direction direction, int steps) {
  return direction == Direction::Right ? GridPoint{from.x + steps, from.y} : GridPoint{from.x, from.y + steps};
}

bool RepeatsALetter(const LevelDescription& level) {
  return std::set(level.CommonLetters.begin(), level.CommonLetters.end()).size() < level.CommonLetters.size();
}

// What a player would read off the full grid: every run of two or more cells.
std::multiset<std::string> Runs(const Cells& cells) {
  std::multiset<std::string> runs;
  for (const auto& [start, letter] : cells) {
    for (Direction direction : DescriptionsHelper::DirectionValues) {
      if (cells.contains(Along(start, direction, -1))) continue;
      std::u32string run;
      for (GridPoint at = start; cells.contains(at); at = Along(at, direction, 1)) run += cells.at(at);
      if (run.size() > 1) runs.insert(strings::ToUtf8(run));
    }
  }
  return runs;
}

void EraseConnected(Cells& cells, GridPoint from) {
  if (!cells.erase(from)) return;
  for (Direction direction : DescriptionsHelper::DirectionValues) {
    for (int step : {-1, 1}) EraseConnected(cells, Along(from, direction, step));
  }
}

void ExpectSoundGrid(const LevelDescription& level) {
  Cells cells;
  std::set<int> columns;
  std::set<int> rows;
  for (const Word& word : level.Words) {
    for (int i = 0; i < word.Length(); ++i) {
      const GridPoint at = Along(word.Position, word.Direction, i);
      EXPECT_EQ(cells.try_emplace(at, word.Letters[i]).first->second, word.Letters[i]) << word.Value << " clashes";
      columns.insert(at.x);
      rows.insert(at.y);
    }
  }
  EXPECT_EQ((GridPoint{*columns.begin(), *rows.begin()}), GridPoint{});
  EXPECT_EQ((GridPoint{*columns.rbegin() + 1, *rows.rbegin() + 1}), level.Size);
  EXPECT_LE(std::max(level.Size.x, level.Size.y), kLargestGrid);
  EXPECT_TRUE(std::ranges::equal(Runs(cells), Answers(level))) << "the grid shows other words than are listed";

  EraseConnected(cells, level.Words.front().Position);
  EXPECT_THAT(cells, IsEmpty()) << "the grid is in pieces";
}

void ExpectSoluble(const LevelDescription& level, int longestWord) {
  const std::u32string pizza = Sorted(level.CommonLetters);
  EXPECT_LE(std::ssize(pizza), longestWord);
  EXPECT_EQ(pizza.find_first_not_of(kAlphabet), pizza.npos);
  ASSERT_GE(level.CountWords(), 2);
  EXPECT_LE(level.CountWords(), kMostWords);

  std::set<std::string> words = Answers(level);
  words.insert(level.BonusWords.begin(), level.BonusWords.end());
  EXPECT_EQ(words.size(), level.Words.size() + level.BonusWords.size()) << "a word stands twice";
  for (const std::string& word : words) {
    const std::u32string letters = Sorted(strings::ToCodePoints(word));
    EXPECT_TRUE(letters.size() >= kShortestWord && std::ranges::includes(pizza, letters)) << word;
  }
  if (level.TypeLevel == TypeLevel::Crossword) ExpectSoundGrid(level);
}

void ExpectVaried(const Levels& levels) {
  std::set<std::set<std::string>> answerSets;
  std::map<std::u32string, int> lastLevelOfPizza;
  for (const LevelDescription& level : levels) {
    const int index = level.IndexLevel;
    EXPECT_TRUE(answerSets.insert(Answers(level)).second) << "level " << index << " repeats an earlier one";

    const auto [last, isNew] = lastLevelOfPizza.try_emplace(Sorted(level.CommonLetters), index);
    EXPECT_TRUE(isNew || index - last->second > kLevelsBeforeLettersReturn) << "the letters of level " << index;
    last->second = index;

    if (index < kFirstLevelOfFreshAnswers) continue;
    for (const Word& word : level.Words) {
      EXPECT_FALSE(levels[index - 1].CheckIfWordInSet(word.Value)) << word.Value << " again in level " << index;
    }
  }
  const auto crosswords = std::ranges::count(levels, TypeLevel::Crossword, &LevelDescription::TypeLevel);
  EXPECT_NEAR(static_cast<double>(crosswords) / levels.size(), 0.8, 0.05);
}

// The guided first level sticks on a repeated letter, and a star letter must be placed before anything else.
void ExpectGentleStartAndMechanics(const Levels& levels) {
  const LevelDescription& first = levels.front();
  EXPECT_EQ(first.TypeLevel, TypeLevel::List);
  EXPECT_FALSE(RepeatsALetter(first));
  EXPECT_THAT(first.BonusWords, IsEmpty());
  EXPECT_THAT(first.Mechanics, IsEmpty());

  std::set<std::string> used;
  for (size_t i = 1; i < levels.size(); ++i) used.insert(levels[i].ToStringMechanic());
  EXPECT_THAT(used, ElementsAre("opener|standard", "standard", "star_letter|standard", "star_word|standard"));
}

// One of the level generator's hand-kept word lists: its block list, or the words it spares from its rules. A list
// that a language lacks is empty.
std::set<std::string> WordList(const std::string& language, std::string_view name) {
  const auto path = files::Path(MORVANE_WORD_LISTS) / language / fmt::format("{}.txt", name);
  std::istringstream text(files::Read(path).value_or(""));
  return {std::istream_iterator<std::string>(text), std::istream_iterator<std::string>()};
}

// A short word is taken for an abbreviation by how it begins or ends, as the level generator decides: it begins with
// consonants that begin none of the language's shipped words, or ends in consonants that end fewer than two of them.
// Russian words begin with many clusters, and English and German ones end in them, so those go unchecked.
class WordShapes {
 public:
  static constexpr size_t kLongestAbbreviation = 4;
  static constexpr int kWordsOfAnEnd = 2;

  WordShapes(const std::set<std::u32string>& known, bool checksStarts, bool checksEnds)
      : _checksStarts(checksStarts), _checksEnds(checksEnds) {
    for (const std::u32string& word : known) {
      _starts.insert(Start(word));
      ++_ends[End(word)];
    }
  }

  bool IsAbbreviation(const std::u32string& word) const {
    if (word.find_first_of(kVowels) == word.npos) return true;
    if (word.size() > kLongestAbbreviation) return false;
    if (_checksStarts && !_starts.contains(Start(word))) return true;
    const std::u32string end = End(word);
    const auto known = _ends.find(end);
    const size_t hardLetters = std::ranges::count_if(end, [](char32_t c) { return c != U'ь' && c != U'ъ'; });
    return _checksEnds && hardLetters > 1 && (known == _ends.end() || known->second < kWordsOfAnEnd);
  }

 private:
  static constexpr std::u32string_view kVowels = U"aeiouyàáâãäèéêëìíîïòóôõöùúûüœаеёиоуыэюя";

  static std::u32string Start(const std::u32string& word) { return word.substr(0, word.find_first_of(kVowels)); }
  static std::u32string End(const std::u32string& word) {
    const size_t last = word.find_last_of(kVowels);
    return last == word.npos ? word : word.substr(last + 1);
  }

  bool _checksStarts;
  bool _checksEnds;
  std::set<std::u32string> _starts;
  std::map<std::u32string, int> _ends;
};

class ShippedLevels : public test::FreshStores, public testing::WithParamInterface<frame::Language> {
 protected:
  ShippedLevels() { frame::Prefs::Instance().SetCurrentLanguage(GetParam()); }

  // Every level under the folder, up to the first that is missing.
  Levels Read(const std::string& folder) const {
    Levels levels;
    while (const auto text = resources::Read(fmt::format("Levels/{}/{}/{}", folder, language, levels.size()))) {
      levels.emplace_back(*text, static_cast<int>(levels.size()));
    }
    return levels;
  }

  static void ExpectTownSoluble(const Levels& levels, int first, int last, const frame::Town& town) {
    for (int index = first; index <= last; ++index) {
      SCOPED_TRACE(fmt::format("level {} in {}", index, town.Key()));
      ASSERT_TRUE(levels[index].IsValid);
      EXPECT_EQ(levels[index].Version, levels.front().Version);
      ExpectSoluble(levels[index], town.MaxLengthWord());
    }
  }

  void ExpectFoundWordsCounted(const Levels& levels) const {
    std::string expected;
    int found = 0;
    for (const LevelDescription& level : levels) {
      expected += fmt::format("{}\n", found);
      found += level.CountWords();
    }
    EXPECT_TRUE(resources::Read("FoundWords/" + language) == expected);
  }

  void ExpectEveryDrawToExist(const Levels& daily) const {
    remote::MvDailyLevelBaseLevelMapping mapping;
    mapping.Parse(resources::ReadJson("RemoteConfigs/MvDailyLevelBaseLevelMapping" + language));
    int reached = 0;
    for (int level = 0; level < Countries::kGameLevelCount; ++level) {
      const auto [first, end] = mapping.MinMaxLevel(level);
      ASSERT_LE(first, reached) << "daily levels are skipped at level " << level;
      ASSERT_GT(end - first, kRecentDailyLevels) << "too few daily levels to draw from at level " << level;
      reached = end;
    }
    EXPECT_EQ(reached, std::ssize(daily));
  }

  const std::string language = ToString(GetParam());
};

TEST_P(ShippedLevels, KeepTheRules) {
  const Levels usual = Read("UsualLevels");
  ASSERT_EQ(std::ssize(usual), Countries::kGameLevelCount);
  for (const frame::Town* town : Countries::Instance().Towns()) {
    ExpectTownSoluble(usual, town->MinGlobalLevel(), town->MaxGlobalLevel(), *town);
    EXPECT_TRUE(frame::Localized::Instance().HasText(town->Key())) << town->Key();
  }
  ExpectVaried(usual);
  ExpectGentleStartAndMechanics(usual);
  ExpectFoundWordsCounted(usual);

  const Levels daily = Read("DailyLevels");
  ASSERT_FALSE(daily.empty());
  ExpectTownSoluble(daily, 0, daily.back().IndexLevel, *Countries::Instance().DailyBonus().Towns().front());
  ExpectVaried(daily);
  ExpectEveryDrawToExist(daily);
  EXPECT_FALSE(RepeatsALetter(daily.front()));
  EXPECT_TRUE(std::ranges::all_of(daily, [](const auto& level) { return level.IsHaveMechanic(Mechanic::DailyLevel); }));
}

// No level praises a word from the block list, or one that is shaped as an abbreviation but for those that a person
// has read and spared.
TEST_P(ShippedLevels, HoldNoBlockedWordNorAbbreviation) {
  Levels levels = Read("UsualLevels");
  std::ranges::move(Read("DailyLevels"), std::back_inserter(levels));
  std::set<std::u32string> known;
  for (const LevelDescription& level : levels) {
    for (const Word& word : level.Words) known.insert(strings::ToCodePoints(word.Value));
    for (const std::string& word : level.BonusWords) {
      if (strings::ToCodePoints(word).size() > WordShapes::kLongestAbbreviation)
        known.insert(strings::ToCodePoints(word));
    }
  }
  const WordShapes shapes(known, GetParam() != frame::Language::Ru,
                          GetParam() == frame::Language::Ru || GetParam() == frame::Language::Fr);
  const std::set<std::string> blocked = WordList(language, "blocked");
  const std::set<std::string> spared = WordList(language, "spared");
  ASSERT_FALSE(blocked.empty());
  for (const LevelDescription& level : levels) {
    for (const Word& word : level.Words) EXPECT_FALSE(blocked.contains(word.Value)) << word.Value;
    for (const std::string& word : level.BonusWords) {
      EXPECT_FALSE(blocked.contains(word)) << word << " in level " << level.IndexLevel;
      EXPECT_TRUE(spared.contains(word) || !shapes.IsAbbreviation(strings::ToCodePoints(word)))
          << word << " in level " << level.IndexLevel;
    }
  }
}

// Everyday words that the rules against names and abbreviations once took away ("osa", the she-bear, for the
// mountain "Osa"), and words that a player would not expect praised: crude words, slurs and fragments. A level praises
// the first kind wherever its letters spell them and they are no answer, and never the second.
struct Praise {
  std::vector<std::string> everyday;
  std::vector<std::string> unexpected;
};

const std::map<frame::Language, Praise> kPraise = {
    {frame::Language::En, {{"sir", "lee", "glen", "hey", "ewe", "emu"}, {"gay", "damn", "hell"}}},
    {frame::Language::De, {{}, {"inka"}}},
    {frame::Language::Fr, {{"cinq", "film", "sus", "rance"}, {"novai"}}},
    {frame::Language::Es, {{"osa", "aires", "india", "cuba"}, {}}},
    {frame::Language::Pt, {{"acre", "cine", "mico"}, {}}},
    {frame::Language::Ru, {{"ритм", "тонн", "букв"}, {"екал"}}},
    {frame::Language::It, {{"mosca", "hai", "moro"}, {}}},
};

TEST_P(ShippedLevels, PraiseEverydayWordsAndNoUnexpectedOne) {
  const Praise& praise = kPraise.at(GetParam());
  Levels levels = Read("UsualLevels");
  std::ranges::move(Read("DailyLevels"), std::back_inserter(levels));
  std::map<std::string, int> spelt;
  for (const LevelDescription& level : levels) {
    if (level.BonusWords.empty()) continue;  // A level without mechanics praises nothing.
    const std::u32string pizza = Sorted(level.CommonLetters);
    const auto praises = [&](const std::string& word) { return std::ranges::count(level.BonusWords, word) > 0; };
    for (const std::string& word : praise.everyday) {
      if (!std::ranges::includes(pizza, Sorted(strings::ToCodePoints(word))) || level.CheckIfWordInSet(word)) continue;
      ++spelt[word];
      EXPECT_TRUE(praises(word)) << word << " is not praised in level " << level.IndexLevel;
    }
    for (const std::string& word : praise.unexpected)
      EXPECT_FALSE(praises(word)) << word << " in level " << level.IndexLevel;
  }
  // Each everyday word must be put to the proof: some level's letters spell it.
  for (const std::string& word : praise.everyday) EXPECT_GT(spelt[word], 0) << word;
}

// Italian accents sit on the last vowel of words that players use daily ("perché", "cioè"), so a tile of its own
// stands for each accented letter, and every one of them shows in some level.
class ShippedItalianLevels : public ShippedLevels {};

TEST_P(ShippedItalianLevels, SpellWithTheirAccents) {
  std::set<char32_t> letters;
  for (const LevelDescription& level : Read("UsualLevels")) {
    for (const Word& word : level.Words) letters.insert(word.Letters.begin(), word.Letters.end());
    for (const std::string& word : level.BonusWords) {
      EXPECT_NE(word, "cosi") << "the accent is missing in level " << level.IndexLevel;
      EXPECT_NE(word, "eta") << "the accent is missing in level " << level.IndexLevel;
    }
  }
  for (const char32_t accented : std::u32string_view(U"àèéìòù"))
    EXPECT_TRUE(letters.contains(accented)) << strings::ToUtf8(accented);
}

// Tiles and pizza letters are drawn by the font, in capitals on the tiles, so a letter without a glyph would show as an
// empty box in every level that uses it.
TEST(Alphabet, HasAGlyphForEveryLetterAndItsCapital) {
  for (const Font font : {Font::Black, Font::ExtraBold}) {
    for (const char32_t letter : kAlphabet) {
      for (const char32_t shown : {letter, strings::ToUpper(letter)}) {
        const std::string text = strings::ToUtf8(shown);
        const auto glyphs = text::Paragraph(text, {.font = font}).Set({}).glyphs;
        ASSERT_EQ(glyphs.size(), 1u) << text;
        EXPECT_NE(glyphs.front().id, 0u) << text;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EachLanguage, ShippedLevels, testing::ValuesIn(frame::kLanguages),
                         [](const auto& info) { return ToString(info.param); });
INSTANTIATE_TEST_SUITE_P(Italian, ShippedItalianLevels, testing::Values(frame::Language::It),
                         [](const auto& info) { return ToString(info.param); });

}  // namespace
}  // namespace morvane::puzzle
