/*
 * Finds a tile size, at most the full one, with which a level fits the panel, and from it the
 * centre of each cell. A crossword keeps its grid and is simply shrunk; a list measures several
 * column layouts and takes the best. Both work with the visible tile and turn it into a cell size
 * only at the end. A place does not name its cell, so the order of the places has to match that of
 * the cells.
 */
#include "puzzle/grid/arrangement_letters.h"

#include <algorithm>

#include "puzzle/levels/level_description.h"

namespace morvane::puzzle::ArrangementLetters {
namespace {

// The tile is this part of its cell; the rest is room for its shadow.
constexpr float kDisplayPartPercentOfPrefabSize = 0.8f;
constexpr float kFullTile = kDefaultSize * kDisplayPartPercentOfPrefabSize;

// These are measured in tiles. The spacings are negative because a tile's picture has a margin of its own.
constexpr float kBarrierPercentWidth = 0.2f;
constexpr float kBarrierPercentHeight = 0.075f;
constexpr float kSpacingWidthTablePercent = -0.05f;
constexpr float kSpacingHeightTablePercent = -0.04f;
constexpr float kShift = 0.05f;

Arrangement ArrangeCrossword(GridPoint size, std::span<const Cell> cells, glm::vec2 panel) {
  // The length of `count` tiles with the gaps between them: three tiles of 96 take 288 - 2 * 4.8 =
  // 278.4.
  const auto extent = [](float tile, int count) {
    return tile * count + tile * kSpacingWidthTablePercent * (count - 1);
  };
  float tile = kFullTile;
  // The extent is proportional to the tile, so one multiplication makes it fit. The height is then
  // checked with the tile that the width left, so the tighter side decides.
  if (const float width = extent(tile, size.x); panel.x < width) tile *= panel.x / width;
  if (const float height = extent(tile, size.y); panel.y < height) tile *= panel.y / height;

  const float pitch = tile + tile * kSpacingWidthTablePercent;
  // The centre of the first tile, not its corner: for three columns x is (96 - 278.4) / 2 = -91.2,
  // one pitch left of the middle.
  const glm::vec2 topLeft{(tile - extent(tile, size.x)) / 2, (extent(tile, size.y) - tile) / 2 - tile * kShift};
  Arrangement result{.cellSize = tile / kDisplayPartPercentOfPrefabSize};
  for (const Cell& cell : cells) {
    // Rows count downwards and the panel's y upwards, hence the minus.
    result.places.push_back({topLeft + pitch * glm::vec2(cell.Position.x, -cell.Position.y), cell.Position.y});
  }
  return result;
}

// A way to lay a list out: in columns, with or without the last word on a line of its own below them.
struct Variant {
  int columns;
  bool lastWordSeparately;
};

// MeasureBest starts from the first entry unconditionally, so that has to stay the single column.
constexpr Variant kVariants[] = {{1, false}, {2, false}, {3, false}, {4, false}, {2, true}, {3, true}, {4, true}};

struct ListMeasures {
  Variant variant;
  int wordsInColumns;
  int wordsPerColumn;
  float tile = kFullTile;
  glm::vec2 barrier;
  glm::vec2 spacing;
  glm::vec2 required;
};

// A last word that would hang alone under the columns looks better centred.
Variant WithLoneLastWordSeparated(Variant variant, std::span<const Word> words) {
  const size_t count = words.size();
  // Seven words in three columns would stand as 3, 3 and 1; without the last they are 2, 2 and 2.
  if (variant.columns == 3 && count % 3 == 1) variant.lastWordSeparately = true;
  // Of five words, words[2] is alone in the third row; the last word goes below only if it is
  // longer than that one.
  if (variant.columns == 2 && count % 2 == 1 && words[count / 2].Length() < words.back().Length()) {
    variant.lastWordSeparately = true;
  }
  return variant;
}

// Adds up the longest word of each column: lengths 3, 5, 4, 4 with two words per column give 5 + 4
// = 9.
int LettersAcross(std::span<const Word> words, size_t wordsPerColumn) {
  int letters = 0;
  for (size_t first = 0; first < words.size(); first += wordsPerColumn) {
    const auto column = words.subspan(first, std::min(wordsPerColumn, words.size() - first));
    letters += std::ranges::max_element(column, {}, &Word::Length)->Length();
  }
  return letters;
}

ListMeasures Measure(Variant variant, std::span<const Word> words, glm::vec2 panel) {
  const int separated = variant.lastWordSeparately ? 1 : 0;
  ListMeasures m{.variant = variant, .wordsInColumns = static_cast<int>(words.size()) - separated};
  m.wordsPerColumn = (m.wordsInColumns + variant.columns - 1) / variant.columns;

  const int across = LettersAcross(words.first(m.wordsInColumns), m.wordsPerColumn);
  m.spacing.x = m.tile * kSpacingWidthTablePercent;
  // A column of n letters has n - 1 gaps, so two columns of 5 and 4 letters take 864 + 19.2 - 7 *
  // 4.8 = 849.6.
  m.required.x = across * m.tile + m.tile * kBarrierPercentWidth * (variant.columns - 1) +
                 m.spacing.x * (across - variant.columns);
  if (panel.x < m.required.x) {
    const float scale = panel.x / m.required.x;
    m.tile *= scale;
    m.spacing.x *= scale;
    m.required.x *= scale;
  }
  m.barrier = m.tile * glm::vec2(kBarrierPercentWidth, kBarrierPercentHeight);

  const int rows = m.wordsPerColumn + separated;
  m.spacing.y = m.tile * kSpacingHeightTablePercent;
  m.required.y = m.tile * rows + m.spacing.y * (m.wordsPerColumn - 1) + m.barrier.y * separated;
  if (panel.y < m.required.y) {
    const float scale = panel.y / m.required.y;
    m.tile *= scale;
    m.spacing.y *= scale;
    m.required *= scale;
  }
  return m;
}

// The variant with the largest tiles; of equals, the later. One column always qualifies, even for a single word.
ListMeasures MeasureBest(std::span<const Word> words, glm::vec2 panel) {
  ListMeasures best = Measure(kVariants[0], words, panel);
  for (const Variant& variant : kVariants) {
    if (variant.columns >= static_cast<int>(words.size())) continue;
    const ListMeasures candidate = Measure(WithLoneLastWordSeparated(variant, words), words, panel);
    if (candidate.tile >= best.tile) best = candidate;
  }
  return best;
}

Arrangement ArrangeList(std::span<const Word> words, glm::vec2 panel) {
  const ListMeasures m = MeasureBest(words, panel);
  const glm::vec2 pitch = m.tile + m.spacing;
  const float top = m.required.y / 2 - m.tile / 2 - m.tile * kShift;

  Arrangement result{.cellSize = m.tile / kDisplayPartPercentOfPrefabSize};
  const auto place = [&](const Word& word, glm::vec2 first, int line) {
    for (int k = 0; k < word.Length(); ++k) result.places.push_back({{first.x + k * pitch.x, first.y}, line});
  };
  // Four letters at a pitch of 91.2 start at -136.8, one and a half pitches left of the middle.
  const auto centred = [&](const Word& word) { return -pitch.x * (word.Length() - 1) / 2; };

  float columnStart = m.tile / 2 - m.required.x / 2;
  for (int first = 0; first < m.wordsInColumns; first += m.wordsPerColumn) {
    const auto column = words.subspan(first, std::min(m.wordsPerColumn, m.wordsInColumns - first));
    int line = 0;
    for (const Word& word : column) {
      place(word, {m.variant.columns == 1 ? centred(word) : columnStart, top - line * pitch.y}, line);
      ++line;
    }
    // The pitches include a gap after the column's last letter; taking the spacing off again
    // leaves just the barrier between columns.
    columnStart += LettersAcross(column, column.size()) * pitch.x + m.barrier.x - m.spacing.x;
  }
  if (m.variant.lastWordSeparately) {
    const float y = top - pitch.y * (m.wordsPerColumn - 1) - m.tile - m.barrier.y;
    place(words.back(), {centred(words.back()), y}, m.wordsPerColumn);
  }
  return result;
}

}  // namespace

// A list is placed from its words, so `cells` must hold the same letters word by word, as Indexing
// makes them when no words cross. Without cells there are no places and the cell size is 0.
Arrangement ArrangeLettersInSalver(const LevelDescription& level, std::span<const Cell> cells, glm::vec2 panelSize) {
  if (cells.empty()) return {};
  return level.TypeLevel == TypeLevel::List ? ArrangeList(level.Words, panelSize)
                                            : ArrangeCrossword(level.Size, cells, panelSize);
}

}  // namespace morvane::puzzle::ArrangementLetters
