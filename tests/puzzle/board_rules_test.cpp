/*
 * Checks the rules of the board without a scene: how words become cells, how cells are saved as
 * text and restored, how tiles are laid out in a panel, and how found words turn into stars. A
 * small crossword, cat across and tab down from its t, serves the board tests and the first layout
 * test. IndexingLetters makes fresh cells from the level, BoardText writes and restores them, and
 * comparing texts shows whether a restore changed anything.
 */
#include <gmock/gmock.h>

#include "engine/util/strings.h"
#include "puzzle/controls/star_progress.h"
#include "puzzle/grid/arrangement_letters.h"
#include "puzzle/levels/level_description.h"
#include "puzzle/state/board_text.h"

namespace morvane::puzzle {
namespace {

// c a t
//     a
//     b
const LevelDescription kCrossword(R"({"type":"crossword","words":["cat","tab"],"bonusWords":["bat"],
    "grid":{"size":{"x":3,"y":3},"positions":[{"direction":"right"},{"direction":"bottom","position":{"x":2}}]}})",
                                  0);
// One entry a cell: column and row, an open flag, two numbers of which the second may be empty,
// and the letter. The two words have six letters but share the t, so there are five entries.
constexpr std::string_view kFresh = "0-0:False:-1::c;1-0:False:-1::a;2-0:False:-1::t;2-1:False:-1::a;2-2:False:-1::b";

std::string TextOf(const std::vector<Cell>& cells) {
  std::string text;
  for (const Cell& cell : cells) BoardText::Append(text, cell);
  return text;
}

TEST(Board, ACrossingIsOneCellOfTwoWords) {
  const auto cells = IndexingLetters::Indexing(kCrossword);
  EXPECT_EQ(TextOf(cells), kFresh);
  // The t is letter 2 of word 0 and letter 0 of word 1.
  EXPECT_THAT(cells[2].DirectionConjunctionWithWord.values, testing::ElementsAre(0, 1));
  EXPECT_THAT(cells[2].DirectionConjunctionIndexLetter.values, testing::ElementsAre(2, 0));
  // The a under the crossing belongs to tab alone, so it has no word to the right.
  EXPECT_EQ(cells[3].DirectionConjunctionWord[Direction::Right], nullptr);
}

TEST(Board, ComesBackAsItWasSaved) {
  // The first cell comes back as b and not as the level's c. The row then reads bat, which is a
  // bonus word here.
  const std::string saved = "0-0:True:-1::b;1-0:False:16:5:a;2-0:True:4::t;2-1:False:-1::a;2-2:False:-1::b";
  auto cells = IndexingLetters::Indexing(kCrossword);
  ASSERT_TRUE(BoardText::Restore(saved, kCrossword, cells));
  EXPECT_EQ(TextOf(cells), saved);
}

TEST(Board, SavedAsSolvedLeavesItsLastCellToOpen) {
  auto cells = IndexingLetters::Indexing(kCrossword);
  ASSERT_TRUE(BoardText::Restore(strings::Replace(kFresh, "False:-1:", "True:5:2"), kCrossword, cells));
  // The text opened all five cells, but the last one is closed again and its first number goes
  // back to -1, while its second number stays.
  EXPECT_THAT(TextOf(cells), testing::EndsWith("2-1:True:5:2:a;2-2:False:-1:2:b"));
}

TEST(Board, IgnoresATextThatIsStaleOrMalformed) {
  // In turn: a cell missing, one too many, a place with no cell, a place given twice, no dash, a
  // letter that fits no word, a field missing, two letters, a bad flag, a bad number and an index
  // near the top of int.
  const std::pair<std::string_view, std::string_view> damages[] = {{";2-2:False:-1::b", ""},
                                                                   {"::b", "::b;3-3:False:-1::b"},
                                                                   {"2-2", "1-2"},
                                                                   {"2-2", "2-1"},
                                                                   {"2-2", "22"},
                                                                   {"::b", "::c"},
                                                                   {"::b", ":"},
                                                                   {"::b", "::bb"},
                                                                   {"2-2:False", "2-2:maybe"},
                                                                   {"-1::b", "x::b"},
                                                                   {"2-2", "2-2147483647"}};
  for (const auto& [from, to] : damages) {
    auto cells = IndexingLetters::Indexing(kCrossword);
    // The first cell is also marked open. A restore that wrote cells before it met the damage
    // would leave that mark behind, and the comparison below would catch it.
    const std::string text = strings::Replace(strings::Replace(kFresh, from, to), "0-0:False", "0-0:True");
    EXPECT_FALSE(BoardText::Restore(text, kCrossword, cells)) << text;
    EXPECT_EQ(TextOf(cells), kFresh);
  }
}

ArrangementLetters::Arrangement Arrange(const LevelDescription& level, glm::vec2 panel) {
  return ArrangementLetters::ArrangeLettersInSalver(level, IndexingLetters::Indexing(level), panel);
}

TEST(Arrangement, ACrosswordShrinksToTheTighterSideOfThePanel) {
  // Three columns in 900 would leave room for cells of 300, so 120 is the upper limit.
  EXPECT_FLOAT_EQ(Arrange(kCrossword, {900, 900}).cellSize, 120);
  for (const glm::vec2 panel : {glm::vec2(145, 900), glm::vec2(900, 145)}) {
    const auto arrangement = Arrange(kCrossword, panel);
    EXPECT_NEAR(arrangement.cellSize, 62.5, 0.01);
    // A tile shows 0.8 of its cell, here 50. The outer tile's centre at 47.5 and its half of 25
    // make 72.5, which is half the panel's 145.
    EXPECT_NEAR(arrangement.places.front().position.x, -47.5, 0.01);
    EXPECT_NEAR(arrangement.places.back().position.y, -50, 0.01);
  }
}

TEST(Arrangement, AListTakesTheColumnsThatGiveTheLargestTiles) {
  struct Case {
    std::vector<int> lengths;
    glm::vec2 panel;
    std::vector<int> lines;
  };
  // The lines are the row of each word in its column. Words run down one column after another, so
  // {0, 1, 0, 1, 2} is a column of two and then one of three, and words left over go to the last
  // column.
  const Case cases[] = {{{3}, {500, 500}, {0}},
                        {{3, 3}, {5000, 100}, {0, 1}},
                        {{3, 3, 4, 4, 5}, {5000, 5000}, {0, 0, 0, 0, 1}},
                        {{3, 3, 4, 4, 5}, {560, 300}, {0, 1, 0, 1, 2}},
                        {{3, 3, 3, 3, 3, 3, 3}, {560, 200}, {0, 1, 0, 1, 0, 1, 2}},
                        {{5, 5, 5, 5}, {460, 400}, {0, 1, 2, 3}}};
  for (const auto& [lengths, panel, lines] : cases) {
    std::vector<std::string> words;
    for (const int length : lengths) words.push_back('"' + std::string(length, 'a') + '"');
    const LevelDescription level(fmt::format(R"({{"type":"list","words":[{}]}})", strings::Join(words, ",")), 0);
    const auto arrangement = Arrange(level, panel);

    std::vector<int> shown;
    // Steps through the places by each word's first letter: lengths 3, 3, 4 read places 0, 3 and
    // 6. This works because words in a list share no cells.
    for (size_t first = 0; const int length : lengths)
      shown.push_back(arrangement.places[std::exchange(first, first + length)].line);
    EXPECT_EQ(shown, lines);
    for (const auto& place : arrangement.places) {
      EXPECT_LE(std::abs(place.position.x) + arrangement.cellSize * 0.4f, panel.x / 2 + 0.01f);
    }
  }
}

TEST(StarProgress, RunsFromStarToStar) {
  const float shares[] = {0.3f, 0.6f, 1.0f};
  const float positions[] = {0.4f, 0.7f, 0.95f};
  // Two words of ten are two thirds of the way to the first star's 0.3, so the bar stands at 0.1 +
  // 0.3 * 2/3 = 0.3. All ten fill it to 1, beyond the last star's 0.95.
  const std::tuple<int, int, float> cases[] = {{0, 0, 0.1f}, {2, 0, 0.3f}, {3, 1, 0.4f}, {6, 2, 0.7f}, {10, 3, 1}};
  for (const auto& [found, stars, fill] : cases) {
    EXPECT_EQ(StarProgress::AmountStars(shares, found, 10), stars);
    EXPECT_NEAR(StarProgress::Fill(shares, positions, 0.1f, found, 10), fill, 0.001);
  }
  // As a float 0.6 is a touch above six tenths, so rounding its exact product with 10 upwards
  // would give 7.
  EXPECT_EQ(StarProgress::WordsNeeded(0.6f, 10), 6);
  // Half a word rounds up to one, so a star is not given for nothing.
  EXPECT_EQ(StarProgress::WordsNeeded(0.05f, 10), 1);
}

}  // namespace
}  // namespace morvane::puzzle
