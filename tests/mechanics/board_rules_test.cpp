/*
 * Pins down how the board rules choose cells for openers, star letters, star words and the last
 * word, and when the next gift falls due, on levels small enough to check by eye. Apart from the
 * gift test, each test builds a Board from a level, opens or marks cells by hand, and passes
 * pointers to those same cells to BoardRules. A result can therefore be compared by address, and a
 * mark set by a rule shows up in the Board.
 */
#include "mechanics/board/board_rules.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/util/random.h"
#include "puzzle/levels/level_description.h"

namespace morvane::mechanics {
namespace {

using puzzle::Cell;
using puzzle::GridPoint;
using puzzle::LevelDescription;
using puzzle::Mechanic;

// c a t
//     a
//     b
const LevelDescription kCrossword(R"({"type":"crossword","words":["cat","tab"],
    "grid":{"size":{"x":3,"y":3},"positions":[{"direction":"right"},{"direction":"bottom","position":{"x":2}}]}})",
                                  0);
// b o o t s
//   a
//   t
// o h m
const LevelDescription kTwoLong(R"({"type":"crossword","words":["boots","oath","ohm"],
    "grid":{"size":{"x":5,"y":4},"positions":[{"direction":"right"},{"direction":"bottom","position":{"x":1}},
    {"direction":"right","position":{"x":0,"y":3}}]}})",
                                0);

struct Board {
  explicit Board(const LevelDescription& level) : cells(puzzle::IndexingLetters::Indexing(level)) {}

  // The pointers lead into this board's own cells, so they hold only while the board lives and the
  // vector keeps its size.
  BoardRules::Cells All() {
    BoardRules::Cells all;
    for (Cell& cell : cells) all.push_back(&cell);
    return all;
  }
  // The position must hold a cell, because the search result is dereferenced at once. A gap such
  // as (0, 1) in kCrossword has none.
  Cell& At(int x, int y) { return *std::ranges::find(cells, GridPoint{x, y}, &Cell::Position); }
  std::vector<GridPoint> Marked(Mechanic mechanic) const {
    std::vector<GridPoint> marked;
    for (const Cell& cell : cells) {
      if (cell.IndexTypeMechanic == mechanic) marked.push_back(cell.Position);
    }
    return marked;
  }

  std::vector<Cell> cells;
};

// Both letters fill three of the six cells. Opening one a and marking one b leaves two free cells
// of each, so they tie, and over 40 seeds both must turn up.
TEST(Opener, TakesAFreeCellOfTheCommonestLetterWithEvenChances) {
  const LevelDescription level(R"({"type":"list","words":["aab","abb"]})", 0);
  std::set<char32_t> letters;
  for (uint64_t seed = 0; seed < 40; ++seed) {
    Board board(level);
    board.At(0, 0).IsSuccessLetter = true;
    board.At(2, 1).IndexTypeMechanic = Mechanic::StarWord;
    Random random(seed);
    const Cell* cell = BoardRules::OpenerCell(board.All(), random);
    ASSERT_NE(cell, nullptr);
    EXPECT_FALSE(cell->IsSuccessLetter);
    EXPECT_EQ(cell->IndexTypeMechanic, Mechanic::None);
    letters.insert(cell->Symbol);
  }
  EXPECT_THAT(letters, testing::ElementsAre(U'a', U'b'));

  Board full(level);
  for (Cell& cell : full.cells) cell.IsSuccessLetter = true;
  Random random(1);
  EXPECT_EQ(BoardRules::OpenerCell(full.All(), random), nullptr);
}

TEST(StarLetter, StartsOnTheTopRowAndJumpsDownAndRight) {
  Board board(kTwoLong);
  board.At(0, 0).IsSuccessLetter = true;
  EXPECT_EQ(BoardRules::StarLetterCell(board.All()), &board.At(1, 0));

  Random random(2);
  // Right of the star and below it, the m of OHM is the only closed cell.
  Cell& star = board.At(1, 0);
  star.IsSuccessLetter = true;
  EXPECT_EQ(BoardRules::StarLetterTarget(board.All(), star, 0, 3, kTwoLong, random), &board.At(2, 3));

  // The corner b has no cell to its right or below it, so there is no target.
  Board small(kCrossword);
  Cell& corner = small.At(2, 2);
  EXPECT_EQ(BoardRules::StarLetterTarget(small.All(), corner, 0, 3, kCrossword, random), nullptr);
}

TEST(StarLetter, OnAListSkipsRowsWhenFewStepsAreLeft) {
  const LevelDescription list(R"({"type":"list","words":["ab","cde","fgh","ijk","lmn","opq"]})", 0);
  Board board(list);
  Cell& star = board.At(0, 0);
  star.IsSuccessLetter = true;
  Random random(4);
  // Five rows below and one step left: it jumps by at most rows - remaining - 1 = 3 rows.
  std::set<int> rows;
  for (int draw = 0; draw < 50; ++draw) {
    const Cell* target = BoardRules::StarLetterTarget(board.All(), star, 2, 3, list, random);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->Position.x, 1);
    rows.insert(target->Position.y);
  }
  EXPECT_THAT(rows, testing::ElementsAre(1, 2)) << "Under twelve words it skips one or two rows.";
  // Six steps left for the same five rows gives 5 - 6 - 1 = -2, so there is no room to skip and
  // the star goes to the next row.
  EXPECT_EQ(BoardRules::StarLetterTarget(board.All(), star, 0, 6, list, random), &board.At(1, 1));
}

TEST(StarWord, StartsOnTheLastWordAndLaterTakesTheLongestUntouched) {
  Board start(kTwoLong);
  start.At(1, 3).IsSuccessLetter = true;
  // The opening choice takes OHM although its h is already open, a state that rules a word out
  // when the last argument is false.
  ASSERT_TRUE(BoardRules::MarkStarWord(start.All(), kTwoLong, true));
  EXPECT_THAT(start.Marked(Mechanic::StarWord), testing::ElementsAre(GridPoint{0, 3}, GridPoint{2, 3}))
      << "Cells that are open or taken stay as they are.";
  EXPECT_FALSE(BoardRules::MarkStarWord(start.All(), kTwoLong, false)) << "One star word at a time.";

  Board play(kTwoLong);
  ASSERT_TRUE(BoardRules::MarkStarWord(play.All(), kTwoLong, false));
  EXPECT_EQ(play.Marked(Mechanic::StarWord).size(), 5u) << "BOOTS is the longest.";

  Board equal(kCrossword);
  ASSERT_TRUE(BoardRules::MarkStarWord(equal.All(), kCrossword, false));
  EXPECT_THAT(equal.Marked(Mechanic::StarWord), testing::ElementsAre(GridPoint{0, 0}, GridPoint{1, 0}, GridPoint{2, 0}))
      << "Of two words of three, CAT and TAB start on the same row, and the first stays.";

  Board touched(kCrossword);
  // This t belongs to both CAT and TAB, so one open cell leaves no untouched word to mark.
  touched.At(2, 0).IsSuccessLetter = true;
  EXPECT_FALSE(BoardRules::MarkStarWord(touched.All(), kCrossword, false));
}

TEST(LastWord, IsTheOnlyUnfinishedWordInReadingOrder) {
  Board board(kCrossword);
  EXPECT_TRUE(BoardRules::LastWord(board.All()).empty()) << "Two words are left.";

  for (Cell& cell : board.cells) cell.IsSuccessLetter = true;
  // CAT is complete and TAB lacks its a and b. The result still starts with the open t at (2, 0),
  // as it holds the whole word and not just the closed cells.
  board.At(2, 1).IsSuccessLetter = false;
  board.At(2, 2).IsSuccessLetter = false;
  const auto down = BoardRules::LastWord(board.All());
  EXPECT_THAT(down, testing::ElementsAre(&board.At(2, 0), &board.At(2, 1), &board.At(2, 2)));

  for (Cell& cell : board.cells) cell.IsSuccessLetter = true;
  board.At(2, 0).IsSuccessLetter = false;
  EXPECT_THAT(BoardRules::LastWord(board.All()),
              testing::ElementsAre(&board.At(0, 0), &board.At(1, 0), &board.At(2, 0)))
      << "A crossing that is left shows its word across.";
}

TEST(StartSessionGift, ComesTheDayAfterTheLastAtTheHourTheDayTurns) {
  // The calendar date of the last gift counts, not its hour: a gift at 1 o'clock, before the turn
  // at 4, waits for the next date just like one at 23. The last case carries over the month and
  // the year.
  const struct {
    DateTime last;
    DateTime next;
  } cases[] = {
      {DateTime(2026, 3, 2, 23), DateTime(2026, 3, 3, 4)},
      {DateTime(2026, 3, 2, 1), DateTime(2026, 3, 3, 4)},
      {DateTime(2026, 12, 31, 12), DateTime(2027, 1, 1, 4)},
  };
  for (const auto& c : cases) EXPECT_EQ(BoardRules::NextGiftTime(c.last, 4), c.next) << c.last.ToString();
}

}  // namespace
}  // namespace morvane::mechanics
