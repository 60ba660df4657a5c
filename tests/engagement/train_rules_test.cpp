/*
 * Checks when trains may run, how many run, which word each takes and what a train does along its
 * word. The word tests share a small crossword whose cells they open or mark through At, then pass
 * to ChooseWord as pointers from All. ChooseWord answers with the cells of one word, and
 * StepsAlong turns such a word into timed steps. Random choices come from a seeded generator, so a
 * run can be repeated.
 */
#include "engagement/trains/train_rules.h"

#include <gmock/gmock.h>

#include "engine/util/random.h"
#include "puzzle/levels/level_description.h"

namespace morvane::engagement::train_rules {
namespace {

using puzzle::Cell;
using puzzle::GridPoint;
using puzzle::LevelDescription;
using puzzle::Mechanic;

// s t o n e
// a
// n o d
// d
const LevelDescription kBoard(R"({"type":"crossword","words":["stone","sand","nod"],
    "grid":{"size":{"x":5,"y":4},"positions":[{"direction":"right"},{"direction":"bottom"},
    {"direction":"right","position":{"x":0,"y":2}}]}})",
                              0);

struct Board {
  Board() : cells(puzzle::IndexingLetters::Indexing(kBoard)) {}

  // The pointers lead into `cells`, so a later change through At shows in lists already made;
  // adding or removing cells would leave them dangling.
  std::vector<const Cell*> All() const {
    std::vector<const Cell*> all;
    for (const Cell& cell : cells) all.push_back(&cell);
    return all;
  }
  // The search result is dereferenced directly, so x and y must name a cell of the crossword: (1,
  // 2) is one, (1, 1) is not.
  Cell& At(int x, int y) { return *std::ranges::find(cells, GridPoint{x, y}, &Cell::Position); }
  static std::string Spelled(const std::vector<const Cell*>& word) {
    std::string text;
    for (const Cell* cell : word) text += static_cast<char>(cell->Symbol);
    return text;
  }

  std::vector<Cell> cells;
};

// A word holding one of these mechanics is barred. Coin is absent from the set, so a coin only
// costs its word the rank of wholly free.
const std::set<Mechanic> kBlackList{Mechanic::Butterfly,        Mechanic::GoldenButterfly, Mechanic::LadyBug,
                                    Mechanic::CustomGameScreen, Mechanic::Events,          Mechanic::StarWord,
                                    Mechanic::StarLetter,       Mechanic::Opener};

TEST(Trains, RunOnlyOnAnUntouchedBoardFromTheirLevelOrForAPlayerWhoHasSome) {
  struct Case {
    Start start;
    bool available;
    const char* why;
  };
  const Start base{.maxTrainsPerLevel = 3, .levelNumber = 46, .freeTrainsStartLevel = 46};
  // Each row gets its own copy of `base`, so a change made for one row cannot reach another.
  auto with = [&](auto change) {
    Start start = base;
    change(start);
    return start;
  };
  const Case cases[] = {
      {base, true, "the free trains' level"},
      {with([](Start& s) { s.levelNumber = 45; }), false, "below it, with none"},
      {with([](Start& s) { s.levelNumber = 10, s.owned = 2; }), true, "below it, owning some"},
      {with([](Start& s) { s.levelNumber = 10, s.unlimited = true; }), true, "below it, unlimited"},
      {with([](Start& s) { s.solvedCells = 1; }), false, "a letter open"},
      {with([](Start& s) { s.maxTrainsPerLevel = 0; }), false, "switched off"},
      {with([](Start& s) { s.isDailyLevel = true; }), false, "a daily level"},
      {with([](Start& s) { s.isDailyLevel = true, s.isUseInDailyLevel = true, s.solvedCells = 1; }), true,
       "a daily level's one given letter"},
      {with([](Start& s) { s.isDailyLevel = true, s.isUseInDailyLevel = true, s.solvedCells = 2; }), false,
       "a daily level with two open"},
  };
  for (const Case& c : cases) EXPECT_EQ(IsAvailable(c.start), c.available) << c.why;
}

TEST(Trains, FirstRunGrantsTheFreeTrainsOnlyToAPlayerWithoutAnyAndNeverRunsMoreThanOwned) {
  struct Case {
    bool first;
    bool unlimited;
    int owned;
    int words;
    // The qualifier is needed: a test body is a member of a class derived from testing::Test,
    // whose own member function Run would be found first.
    train_rules::Run run;
  };
  // Ten free trains, three at most a level.
  const Case cases[] = {
      {true, false, -1, 9, {3, true}},  {true, false, 0, 2, {2, true}},   {true, false, 2, 9, {2, false}},
      {false, false, 2, 9, {2, false}}, {false, false, 0, 9, {0, false}}, {false, true, 0, 9, {3, false}},
      {true, true, -1, 9, {3, false}},  {false, false, 7, 1, {1, false}},
  };
  // The run is the least of the trains at hand, three and the number of words: a first run with
  // two words gives min(10, 3, 2) = 2. Owning 0 or -1 counts as having none, and unlimited trains
  // lift the limit of those owned without a grant.
  for (const Case& c : cases) {
    const train_rules::Run run = SizeRun(c.first, c.unlimited, c.owned, 10, 3, c.words);
    EXPECT_EQ(run.trains, c.run.trains) << c.first << c.unlimited << c.owned;
    EXPECT_EQ(run.grantsFreeTrains, c.run.grantsFreeTrains) << c.first << c.unlimited << c.owned;
  }
}

TEST(Trains, TakeAWhollyFreeWordAtRandomElseTheHeaviestAndNeverABarredOne) {
  Board board;
  Random random(1);
  std::set<std::string> taken;
  // The board stays unchanged over the forty draws, so the three words remain equally free and
  // each has to turn up.
  for (int i = 0; i < 40; ++i) taken.insert(Board::Spelled(ChooseWord(board.All(), 3, kBlackList, random)));
  EXPECT_THAT(taken, testing::UnorderedElementsAre("stone", "sand", "nod"));

  // A coin is not barred, but makes its word no longer wholly free; a star letter bars its word.
  board.At(4, 0).IndexTypeMechanic = Mechanic::Coin;
  // The star sits on the "o" of "nod", outside "sand", which is now the one wholly free word.
  board.At(1, 2).IndexTypeMechanic = Mechanic::StarLetter;
  EXPECT_EQ(Board::Spelled(ChooseWord(board.All(), 3, kBlackList, random)), "sand");
  // Opening the "a" leaves no wholly free word, so weight decides: "stone" has five closed cells
  // and a coin, "sand" three closed cells.
  board.At(0, 1).IsSuccessLetter = true;
  EXPECT_EQ(Board::Spelled(ChooseWord(board.All(), 3, kBlackList, random)), "stone");
  // This also opens the "s" shared with "sand". That word is still chosen for its closed "n" and
  // "d", and comes back whole, open cells included.
  for (const Cell* cell : board.All()) {
    if (cell->IsInWord(0)) board.At(cell->Position.x, cell->Position.y).IsSuccessLetter = true;
  }
  EXPECT_EQ(Board::Spelled(ChooseWord(board.All(), 3, kBlackList, random)), "sand");
}

TEST(Trains, ChooseAmongTheCellsNotYetTaken) {
  Board board;
  Random random(2);
  std::vector<const Cell*> left;
  for (const Cell* cell : board.All()) {
    // Only the "o" and "d" at (1, 2) and (2, 2) pass, as the "n" belongs to word 1 as well.
    if (!cell->IsInWord(0) && !cell->IsInWord(1)) left.push_back(cell);
  }
  // "nod" lost its "n" to "sand", taken before.
  EXPECT_EQ(Board::Spelled(ChooseWord(left, 3, kBlackList, random)), "od");
  EXPECT_THAT(ChooseWord({}, 3, kBlackList, random), testing::IsEmpty());
}

TEST(Trains, OpenTheFirstClosedLetterAndConsiderTheNextOnesForCoinsWithinTheBudget) {
  Board board;
  board.At(0, 0).IsSuccessLetter = true;
  board.At(1, 0).IsSuccessLetter = true;
  std::vector<const Cell*> stone;
  for (const Cell* cell : board.All()) {
    if (cell->IsInWord(0)) stone.push_back(cell);
  }
  // Step::cell is an index into the word as passed, so the cells must be in travelling order;
  // sorted by x, the index equals the column.
  std::ranges::sort(stone, {}, [](const Cell* cell) { return cell->Position.x; });
  // Cells 0 and 1 are open, so cell 2 is opened and the budget of 1 covers cell 3 alone, 0.4 s
  // later.
  const std::vector<Step> steps = StepsAlong(stone, 1);
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_NEAR(steps[0].time, 1.45f, 1e-5);
  EXPECT_EQ(steps[0].cell, 2u);
  EXPECT_TRUE(steps[0].opens);
  EXPECT_NEAR(steps[1].time, 1.85f, 1e-5);
  EXPECT_EQ(steps[1].cell, 3u);
  EXPECT_FALSE(steps[1].opens);
  // A budget of 5 is cut short by the end of the word: cells 2, 3 and 4 make three steps.
  EXPECT_EQ(StepsAlong(stone, 5).size(), 3u);
  EXPECT_NEAR(CrossingSeconds(5), 2.3f, 1e-5);
}

}  // namespace
}  // namespace morvane::engagement::train_rules
