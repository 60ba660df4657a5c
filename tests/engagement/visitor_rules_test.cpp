/*
 * Checks the rules for visitors to a board: finding one by name, choosing its cell, timing its
 * countdown and flight, and picking its coin cells or the letters it hints at. The board is a
 * crossword of two words, "cat" and "tap", which share the "t". Tests change its cells through At
 * and hand the rules a list of pointers from All. Rules that draw at random take the generator as
 * an argument, so a fixed seed repeats the run.
 */
#include "engagement/visitors/visitor_rules.h"

#include <gmock/gmock.h>

#include <numeric>
#include <set>

#include "engine/util/random.h"
#include "puzzle/levels/level_description.h"

namespace morvane::engagement::visitor_rules {
namespace {

using puzzle::Cell;
using puzzle::GridPoint;
using puzzle::LevelDescription;
using puzzle::Mechanic;

// c a t
//     a
//     p
const LevelDescription kCrossword(R"({"type":"crossword","words":["cat","tap"],
    "grid":{"size":{"x":3,"y":3},"positions":[{"direction":"right"},{"direction":"bottom","position":{"x":2}}]}})",
                                  0);

struct Board {
  explicit Board(const LevelDescription& level) : cells(puzzle::IndexingLetters::Indexing(level)) {}

  // The list keeps the order of `cells`, so an index into it is also valid for `cells`.
  std::vector<const Cell*> All() const {
    std::vector<const Cell*> all;
    for (const Cell& cell : cells) all.push_back(&cell);
    return all;
  }
  // The position must belong to one of the words, because the search result is dereferenced
  // without a check for the end.
  Cell& At(int x, int y) { return *std::ranges::find(cells, GridPoint{x, y}, &Cell::Position); }

  std::vector<Cell> cells;
};

TEST(Visitors, AreFoundByTheRemoteNamesAndTheirCellIdsOnly) {
  EXPECT_EQ(Find("ladybug")->mechanic, Mechanic::LadyBug);
  EXPECT_EQ(Find("golden_butterfly")->mechanic, Mechanic::GoldenButterfly);
  EXPECT_EQ(Find("train")->mechanic, Mechanic::Train);
  // Names are matched by case, and an unknown name gives a null pointer, so a caller must check
  // before reading the entry.
  EXPECT_EQ(Find("Train"), nullptr);
  EXPECT_EQ(Find("bee"), nullptr);
  for (const Mechanic id : {Mechanic::LadyBug, Mechanic::Butterfly, Mechanic::GoldenButterfly, Mechanic::Train}) {
    EXPECT_TRUE(IsVisitor(id));
  }
  EXPECT_FALSE(IsVisitor(Mechanic::Retention));
  EXPECT_FALSE(IsVisitor(Mechanic::Coin));
  // Only the butterflies' gifts wait for a tap; only the train comes from the left.
  EXPECT_TRUE(Find("butterfly")->waitsForTap);
  EXPECT_FALSE(Find("ladybug")->waitsForTap);
  EXPECT_TRUE(Find("train")->animation.LeftStartPoint);
  EXPECT_FALSE(Find("butterfly")->animation.LeftStartPoint);
}

TEST(Visitors, PlacementTextNamesTheLevelAndTheCell) {
  EXPECT_EQ(PlacementText(3, 17, 2, {4, 0}), "3:17:2:4:0");
  // Changing just the third number, 2 to 3, must change the text, or two placements would share
  // one.
  EXPECT_NE(PlacementText(3, 17, 2, {4, 0}), PlacementText(3, 17, 3, {4, 0}));
}

TEST(Visitors, LandOnlyOnClosedCellsThatCarryNothing) {
  Board board(kCrossword);
  board.At(0, 0).IsSuccessLetter = true;
  board.At(1, 0).IndexTypeMechanic = Mechanic::Coin;
  // Of five cells, the open "c" and the "a" with a coin drop out, which leaves the three cells of
  // "tap".
  const std::vector<size_t> free = FreeCells(board.All());
  std::vector<GridPoint> where;
  for (const size_t index : free) where.push_back(board.cells[index].Position);
  EXPECT_THAT(where, testing::UnorderedElementsAre(GridPoint{2, 0}, GridPoint{2, 1}, GridPoint{2, 2}));
}

TEST(Countdown, TakesItsLengthFromTheDocumentAndNeverStartsTooShort) {
  struct Case {
    int trainUnlimitMin;
    bool firstLoading;
    Mechanic mechanic;
    int64_t start;
  };
  // First-run length 30 s, later runs 20 s.
  const Case cases[] = {
      {0, false, Mechanic::Butterfly, 60},      {0, false, Mechanic::LadyBug, 20}, {0, true, Mechanic::LadyBug, 30},
      {0, true, Mechanic::GoldenButterfly, 60}, {10, false, Mechanic::Train, 600}, {0, false, Mechanic::Train, 20},
  };
  // Minutes of unlimited trains win over both run lengths: 10 minutes make 600 s. CountdownStart
  // then applies a floor that depends on the visitor, so a butterfly's 20 s or 30 s become 60
  // while a ladybug keeps them.
  for (const Case& c : cases) {
    EXPECT_EQ(CountdownStart(c.mechanic, CountdownSeconds(c.trainUnlimitMin, c.firstLoading, 30, 20)), c.start)
        << static_cast<int>(c.mechanic) << (c.firstLoading ? " first run" : "");
  }
  // The ladybug has a lower floor of its own, 10 s.
  EXPECT_EQ(CountdownStart(Mechanic::LadyBug, 5), 10);
  EXPECT_EQ(CountdownStart(Mechanic::Butterfly, 5), 60);
}

TEST(Countdown, ComesBackLongerByItsMultiplierOfTheLengthAsked) {
  // Three chests after countdowns of 100, 200 and 400 s.
  int64_t seconds = 100;
  std::vector<int64_t> lengths{seconds};
  // The result is stored back in `seconds`, so each length grows from the one before: 100, 200,
  // 400.
  for (int i = 0; i < 2; ++i) lengths.push_back(seconds = NextCountdown(seconds, 2));
  EXPECT_THAT(lengths, testing::ElementsAre(100, 200, 400));
  // Fractions are dropped, not rounded: 7.5 gives 7.
  EXPECT_EQ(NextCountdown(5, 1.5f), 7);
  EXPECT_EQ(NextCountdown(40, 0), 0);
  // However far a multiplier would take it, a visitor comes back within the day.
  EXPECT_EQ(NextCountdown(60, 1e12f), 86400);
  // 60 * 1e30 is far beyond the range of int64_t, so the limit has to apply before the conversion
  // to an integer, which is undefined for such a value.
  EXPECT_EQ(NextCountdown(60, 1e30f), 86400);
  EXPECT_EQ(NextCountdown(86400, 100), 86400);
  // A negative product, here -120, ends at 0.
  EXPECT_EQ(NextCountdown(60, -2), 0);
}

TEST(Flight, LastsWholeRoundsOfItsClip) {
  EXPECT_FLOAT_EQ(WholeLoops(1, 0.9f), 1);
  // The number of rounds is the whole quotient plus one, so a time of exactly two clips gives
  // three rounds, and a time of 0 still gives one.
  EXPECT_FLOAT_EQ(WholeLoops(1, 2.0f), 3);
  EXPECT_FLOAT_EQ(WholeLoops(0.5f, 0), 0.5f);
  // A clip without length gives 0 and must not be used as a divisor.
  EXPECT_FLOAT_EQ(WholeLoops(0, 3), 0);
}

TEST(Flight, BowsItsMiddleToTheSideAskedByATenthOfItsDistance) {
  const auto left = FlightPath({0, 0}, {10, 0}, true, 10);
  EXPECT_EQ(left[0], Vec2(0, 0));
  EXPECT_EQ(left[2], Vec2(10, 0));
  // The distance is 10, so the middle point (5, 0) moves sideways by 1; the other side only flips
  // the sign.
  EXPECT_NEAR(left[1].x, 5, 1e-5);
  EXPECT_NEAR(left[1].y, 1, 1e-5);
  const auto right = FlightPath({0, 0}, {10, 0}, false, 10);
  EXPECT_NEAR(right[1].y, -1, 1e-5);
  // On the spot it goes nowhere, rather than anywhere.
  EXPECT_EQ(FlightPath({3, 3}, {3, 3}, true, 0)[1], Vec2(3, 3));
}

TEST(GoldenButterfly, KeepsAsManyCoinCellsAsItMayAtRandomInOrder) {
  Random random(7);
  std::vector<size_t> twenty(20);
  std::iota(twenty.begin(), twenty.end(), 0);
  const std::vector<size_t> kept = CoinCells(twenty, 12, random);
  EXPECT_EQ(kept.size(), 12u);
  // The choice is random, but the kept cells come back in ascending order.
  EXPECT_TRUE(std::ranges::is_sorted(kept));
  // A list shorter than the limit is kept whole.
  EXPECT_THAT(CoinCells({1, 4, 6}, 12, random), testing::ElementsAre(1, 4, 6));
  EXPECT_THAT(CoinCells({1, 4, 6}, 0, random), testing::IsEmpty());
}

TEST(LadyBug, HintsTheFirstTwoLettersOfAWordWithAClosedCellAndKeepsItWhileOneIsLeft) {
  Board board(kCrossword);
  Random random(3);
  std::set<int> words;
  for (int i = 0; i < 30; ++i) {
    const auto goal = ChooseLadybugGoal(board.All(), std::nullopt, random);
    // The goal is optional, so this must stop the test before the lines below read it.
    ASSERT_TRUE(goal);
    words.insert(goal->word);
    if (goal->word == 0) {
      EXPECT_TRUE(goal->isWordRight);
      EXPECT_EQ(goal->first, U'c');
      EXPECT_EQ(goal->second, U'a');
    } else {
      EXPECT_FALSE(goal->isWordRight);
      EXPECT_EQ(goal->first, U't');
      EXPECT_EQ(goal->second, U'a');
    }
  }
  EXPECT_THAT(words, testing::ElementsAre(0, 1));

  const LadybugGoal across{.word = 0, .isWordRight = true, .first = U'c', .second = U'a'};
  board.At(0, 0).IsSuccessLetter = true;
  // Passing the earlier goal makes the choice stick to "cat" as long as one of its cells is
  // closed, with no new draw between the words.
  EXPECT_EQ(ChooseLadybugGoal(board.All(), across, random)->word, 0) << "cat still has a closed cell";
  board.At(1, 0).IsSuccessLetter = true;
  // This "t" also begins "tap", which still qualifies through its closed "a" and "p".
  board.At(2, 0).IsSuccessLetter = true;
  EXPECT_EQ(ChooseLadybugGoal(board.All(), across, random)->word, 1) << "cat is found, so tap is next";
  // With no closed cell left, the earlier goal is dropped too and the result is empty.
  for (Cell& cell : board.cells) cell.IsSuccessLetter = true;
  EXPECT_FALSE(ChooseLadybugGoal(board.All(), across, random));
}

TEST(LadyBug, HopsBetweenTwoDifferentLettersOfThePizza) {
  const std::vector<char32_t> pizza{U'p', U'o', U'o', U'l'};
  // The same letter twice needs two places: the second "o" is taken from index 2, not from index 1
  // again.
  const auto twice = HopLetters(pizza, {.first = U'o', .second = U'o'});
  ASSERT_TRUE(twice);
  EXPECT_EQ(twice->first, 1u);
  EXPECT_EQ(twice->second, 2u);
  // The order follows the goal, not the pizza: "l" at index 3 comes first although "p" stands
  // before it.
  EXPECT_EQ(HopLetters(pizza, {.first = U'l', .second = U'p'})->first, 3u);
  // One "l" cannot serve as both ends of a hop, so there is no result.
  EXPECT_FALSE(HopLetters(pizza, {.first = U'l', .second = U'l'}));
  EXPECT_FALSE(HopLetters(pizza, {.first = U'x', .second = U'p'}));
}

}  // namespace
}  // namespace morvane::engagement::visitor_rules
