/*
 * Checks how a level's JSON becomes words, rows and letters, and which texts are refused. List
 * builds a small list level from its quoted words, and Rows shows each word with its row. Much of
 * the weight lies on CommonLettersValue, the order in which the letters are offered, which must
 * spell no word of the level if that can be avoided. It is checked with small cases and then
 * against a plain search over random levels.
 */
#include "puzzle/levels/level_description.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <set>

#include "engine/util/strings.h"

namespace morvane::puzzle {
namespace {

using testing::ElementsAre;

LevelDescription List(std::string_view words, std::string_view more = "") {
  // With more left empty the text has a comma before its closing brace, and the reader has to
  // accept that.
  return {fmt::format(R"({{"type":"list","words":[{}],{}}})", words, more), 0};
}

std::vector<std::string> Rows(const LevelDescription& level) {
  std::vector<std::string> rows;
  for (const Word& word : level.Words) rows.push_back(fmt::format("{}:{}", word.Position.y, word.Value));
  return rows;
}

TEST(LevelDescription, ReadsACrossword) {
  const LevelDescription level(R"({"version":"7","type":"crossword","hard_level":0,"words":["ёлка","кол"],
      "grid":{"size":{"x":4,"y":3},"positions":[{"direction":"right"},{"direction":"bottom","position":{"x":2}}]},
      "mechanics":["standard","hint"],"bonusWords":["лак"]})",
                               12);
  ASSERT_TRUE(level.IsValid);
  EXPECT_EQ(level.Version, 7);
  // hard_level is 0 in the text, and the level still counts as hard.
  EXPECT_TRUE(level.IsHardLevel);
  EXPECT_EQ(level.Size, (GridPoint{4, 3}));
  EXPECT_EQ(level.Words[1].Direction, Direction::Bottom);
  EXPECT_EQ(level.Words[1].Position, (GridPoint{2, 0}));
  // The first word gives its four letters. The second needs к, о and л, of which only о is new.
  EXPECT_EQ(level.CommonLetters, U"ёлкао");
  EXPECT_EQ(level.ToStringMechanic(), "standard|hint");
  EXPECT_TRUE(level.CheckIfWordExists("лак"));
  EXPECT_FALSE(level.CheckIfWordInSet("лак"));
}

TEST(LevelDescription, StacksAListByLengthAndKeepsRowsWhenSorted) {
  LevelDescription level = List(R"("tops","top","opt","stop")");
  // Shorter words come first, and words of equal length keep the order of the text, so top stays
  // before opt.
  EXPECT_THAT(Rows(level), ElementsAre("0:top", "1:opt", "2:tops", "3:stop"));
  EXPECT_EQ(level.LongWord, "stop");
  level.Sorted();
  // Words of equal length are now in alphabetical order, but each keeps the row it had.
  EXPECT_THAT(Rows(level), ElementsAre("1:opt", "0:top", "3:stop", "2:tops"));
}

TEST(LevelDescription, PutsEachLetterOnThePizzaAsOftenAsOneWordNeedsIt) {
  EXPECT_EQ(List(R"("level","eve")").CommonLetters, U"level");
  // eve gives e, v, e. level then adds just its two l's, since the v and both e's are there
  // already.
  EXPECT_EQ(List(R"("eve","level")").CommonLetters, U"evell");
}

TEST(LevelDescription, OrdersTheLettersSoThatTheySpellNoWord) {
  EXPECT_EQ(List(R"("cat","act")").CommonLettersValue, "cta");
  // Positions are tried in order: cat, cta and act are all words, so the fourth order, atc, is
  // taken. Bonus words count here too.
  EXPECT_EQ(List(R"("cat")", R"("bonusWords":["cta","act"])").CommonLettersValue, "atc");
  // Both orders are words, so the letters reversed are used although they spell one.
  EXPECT_EQ(List(R"("on","no")").CommonLettersValue, "no");
  // Trying all 31! orders of positions would never end.
  const std::string many(30, 'a');
  // Moving the a's among themselves spells the same word again. The first order that differs has
  // an a in front of the b.
  EXPECT_EQ(List(fmt::format(R"("b{}")", many)).CommonLettersValue, "ab" + many.substr(1));
}

// The search prunes orders that repeat a letter or cannot help; it must still find what trying every order of the
// letter positions in turn finds, or the reversed letters when each order is a word.
TEST(LevelDescription, OrdersTheLettersAsTheFirstOrderOfPositionsThatIsNoWord) {
  // When each order is a word the loop runs out, and order keeps the last one tried. Its positions
  // are in descending order, which is the letters reversed.
  const auto everyOrder = [](const std::u32string& letters, const std::set<std::u32string>& words) {
    std::vector<size_t> positions(letters.size());
    std::iota(positions.begin(), positions.end(), 0);
    std::u32string order;
    do {
      order.clear();
      for (const size_t position : positions) order += letters[position];
      if (!words.contains(order)) break;
    } while (std::ranges::next_permutation(positions).found);
    return order;
  };
  // The fixed seed gives the same 400 levels on each run.
  std::mt19937 random(5);
  const auto word = [&random](std::u32string_view alphabet) {
    std::u32string letters(2 + random() % 3, U' ');
    for (char32_t& letter : letters) letter = alphabet[random() % alphabet.size()];
    return letters;
  };
  for (int round = 0; round < 400; ++round) {
    // Two letters give many repeats and make it likely that each order is a word. The other
    // alphabet has ё, which takes two bytes in UTF-8, so work on bytes instead of letters would
    // show.
    const std::u32string alphabet = round % 2 ? U"ab" : U"abcё";
    std::set<std::u32string> words;
    std::vector<std::string> quoted[2];
    for (auto& list : quoted) {
      for (int count = 1 + random() % 4; count > 0; --count) {
        const std::u32string letters = word(alphabet);
        // Listed words and bonus words go into one set, since an order must avoid both.
        words.insert(letters);
        list.push_back(fmt::format(R"("{}")", strings::ToUtf8(letters)));
      }
    }
    const LevelDescription level =
        List(strings::Join(quoted[0], ","), fmt::format(R"("bonusWords":[{}])", strings::Join(quoted[1], ",")));
    ASSERT_TRUE(level.IsValid);
    // The plain search starts from the level's own CommonLetters, so this compares their order
    // alone and not which letters were picked.
    EXPECT_EQ(level.CommonLettersValue, strings::ToUtf8(everyOrder(level.CommonLetters, words)))
        << strings::Join(quoted[0], ",") << " / " << strings::Join(quoted[1], ",");
  }
}

TEST(LevelDescription, RefusesWhatIsNotALevel) {
  for (const std::string& text :
       std::vector<std::string>{"", "<html>", R"({"words":["cat"]})", R"({"type":"maze"})",
                                R"({"type":"list","mechanics":["combo"]})", R"({"type":"crossword","words":["cat"]})",
                                R"({"type":"crossword","words":["cat"],"grid":{"positions":[{"direction":"left"}]}})",
                                fmt::format(R"({{"type":"list","words":["{}"]}})", std::string(5000, 'a'))}) {
    // A bad text still gives an object and throws nothing, so callers have to look at IsValid
    // first.
    EXPECT_FALSE(LevelDescription(text, 0).IsValid) << text;
  }
}

}  // namespace
}  // namespace morvane::puzzle
