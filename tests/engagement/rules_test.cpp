/*
 * Checks the placing of decoration elements, the decision to show a country's welcome, and the
 * welcome's layout by calling the rules with plain values. The placing tests give Place a list of
 * cells and a running counter, then turn the cell indices it returns back into word numbers. The
 * counter goes in and comes out, so one level's result can start the next.
 */
#include <gmock/gmock.h>

#include "engagement/country_pictures/decoration_rules.h"
#include "engagement/country_pictures/welcome_rules.h"
#include "engine/util/random.h"

namespace morvane::engagement {
namespace {

using decoration_rules::Cell;
using testing::ElementsAreArray;

// One free cell on each of `words` words across, in word order.
std::vector<Cell> OneCellAWord(int words) {
  std::vector<Cell> cells;
  // A cell's index equals its word number, and a word offers one cell, so a random pick within a
  // word cannot change the result.
  for (int word = 0; word < words; ++word) cells.push_back({.wordRight = word, .isFree = true});
  return cells;
}

// Placement holds indices, so `cells` must be the vector that Place was given, in the same order.
std::vector<int> WordsOf(const decoration_rules::Placement& placement, const std::vector<Cell>& cells) {
  std::vector<int> words;
  for (size_t index : placement.cells) words.push_back(cells[index].wordRight);
  return words;
}

TEST(DecorationPlacing, ElementsSitOnEveryIntervalthWordAtMostAsManyAsAreMissingAndTheCountCarriesOver) {
  struct Case {
    const char* what;
    int words, collected, gap, counter;
    std::vector<int> placedOnWords;
    int counterAfter;
  };
  // A word passed over lowers the count, and a placing sets it back to the gap: with gap 2 and
  // count 0, word 0 takes one, words 1 and 2 bring 2 down to 0, and word 3 takes the next. Four
  // won of six leave two to place.
  const Case cases[] = {
      {"four won, every third word", 10, 4, 2, 0, {0, 3}, 2},
      {"none won: six of ten words cannot all come due", 10, 0, 2, 0, {0, 3, 6, 9}, 2},
      {"the count from the last level comes first", 10, 4, 2, 2, {2, 5}, 2},
      {"every word", 8, 0, 0, 0, {0, 1, 2, 3, 4, 5}, 0},
      {"all six won", 10, 6, 2, 0, {}, 0},
      {"the count outlasts the level: the fallback places one and counts from its word", 1, 0, 2, 5, {0}, 2},
      {"an interval of 0 never comes due: one a level", 1, 0, -1, -1, {0}, -1},
  };
  for (const Case& c : cases) {
    const std::vector<Cell> cells = OneCellAWord(c.words);
    Random random(7);
    const auto placement = decoration_rules::Place(cells, c.words, c.collected, c.gap, c.counter, random);
    EXPECT_THAT(WordsOf(placement, cells), ElementsAreArray(c.placedOnWords)) << c.what;
    EXPECT_EQ(placement.counter, c.counterAfter) << c.what;
  }
}

TEST(DecorationPlacing, OnlyFreeCellsTakeAnElementAndTheFallbackRestartsTheCountAtItsWord) {
  // Word 0 has no free cell; the count of 1 passes over word 1; the fallback must then pick the one free cell.
  const std::vector<Cell> cells{{.wordRight = 0, .isFree = false},
                                {.wordRight = 1, .wordDown = 2, .isFree = true},
                                {.wordRight = 3, .isFree = false}};
  // A count of 3 first comes due at word 3, whose cell is not free, so the regular pass places
  // nothing.
  Random random(3);
  const auto placement = decoration_rules::Place(cells, 4, 0, 2, 3, random);
  EXPECT_THAT(placement.cells, ElementsAreArray({1u}));
  // The count restarts at word 1 and is lowered at words 2 and 3.
  EXPECT_EQ(placement.counter, 0);

  // A count of 0 is due at once, yet without a free cell the fallback has nothing to place either.
  const std::vector<Cell> closed{{.wordRight = 0, .isFree = false}};
  EXPECT_TRUE(decoration_rules::Place(closed, 1, 0, 2, 0, random).cells.empty());
}

TEST(DecorationPlacing, ARestoredBoardKeepsOnlyTheMarksThatTheCountryStillLacks) {
  // Two won of six leave four to win, so four marks stay; three won and five marks give 5 - 3 = 2
  // too many.
  EXPECT_EQ(decoration_rules::Surplus(2, 4), 0);
  EXPECT_EQ(decoration_rules::Surplus(3, 5), 2);
  EXPECT_EQ(decoration_rules::Surplus(1, 6), 1);
}

TEST(WelcomeDecision, OnlyTheFirstLevelOfACountrysFirstTownDecidesAndEachLevelOnce) {
  struct Case {
    const char* what;
    int townId, localLevel;
    bool isDaily, isGrandCruise;
    int countryId, level, lastLevel;
    welcome_rules::Decision expected;
  };
  // In both rows that are taken but not shown, level equals lastLevel (10 and 10, 0 and 0).
  const Case cases[] = {
      {"south africa, first time", 0, 0, false, false, 1, 10, 0, {true, true}},
      {"the same level again", 0, 0, false, false, 1, 10, 10, {true, false}},
      {"italy: decided, never shown", 0, 0, false, false, 0, 0, 0, {true, false}},
      {"a later level of the town", 0, 1, false, false, 1, 11, 0, {false, false}},
      {"a second town of the country", 1, 0, false, false, 1, 20, 0, {false, false}},
      {"a daily level", 0, 0, true, false, 1, 10, 0, {false, false}},
      {"the grand tour brings italy back", 0, 0, false, true, 0, 2000, 1990, {true, true}},
  };
  for (const Case& c : cases) {
    const auto decision =
        welcome_rules::Decide(c.townId, c.localLevel, c.isDaily, c.isGrandCruise, c.countryId, c.level, c.lastLevel);
    EXPECT_EQ(decision.isTaken, c.expected.isTaken) << c.what;
    EXPECT_EQ(decision.show, c.expected.show) << c.what;
  }
}

TEST(WelcomeLayout, ThePictureTakesTheWidthAndTheBandRisesOnlyWhenTheRoomUnderThePictureRunsOut) {
  // A phone at the design's width: the picture ends 256 units above the foot, the band has 330 - 36 of room.
  auto layout = welcome_rules::LayOut({640, 1136}, {640, 880}, 330, 36);
  EXPECT_EQ(layout.backgroundSize, glm::vec2(640, 880));
  EXPECT_EQ(layout.shift, 0);
  // A tall phone: 1400 - 880 = 520 units to spare, of which 294 the band covers.
  layout = welcome_rules::LayOut({640, 1400}, {640, 880}, 330, 36);
  EXPECT_EQ(layout.shift, 226);
  // A tablet, wider: the picture grows with the width.
  layout = welcome_rules::LayOut({853, 1136}, {640, 880}, 330, 36);
  // This is about 1172.9, more than the screen's 1136, so the height is not capped to the screen.
  EXPECT_NEAR(layout.backgroundSize.y, 880 * 853 / 640.f, 0.01f);
}

}  // namespace
}  // namespace morvane::engagement
