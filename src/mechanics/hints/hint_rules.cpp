/*
 * Picks the cells that hints open and the cells that receive coins, working on lists of pointers
 * to cells it does not own. Choose walks the configured strategies and falls back to the earliest
 * letter, while LightningCells picks a whole group. DrawCashBackCount and MarkCoinCells settle how
 * many coins there are and where they go. The searches take the candidates to be the closed cells,
 * and compare how many a word still has with its length to tell whether it is begun.
 */
#include "mechanics/hints/hint_rules.h"

#include <algorithm>
#include <map>

#include "engine/util/random.h"
#include "puzzle/levels/level_description.h"

namespace morvane::mechanics::HintRules {
namespace {

using puzzle::Cell;
using puzzle::Direction;
using puzzle::Mechanic;

constexpr Mechanic kEventObjects[] = {Mechanic::Events};
constexpr Mechanic kOtherObjects[] = {Mechanic::StarWord,        Mechanic::StarLetter, Mechanic::Opener,
                                      Mechanic::LadyBug,         Mechanic::Butterfly,  Mechanic::GoldenButterfly,
                                      Mechanic::CustomGameScreen};

// The order of the candidates decides, not that of the mechanics: a butterfly cell ahead of a star
// letter cell is returned first, though StarLetter stands earlier in kOtherObjects.
Cell* FirstWith(const Cells& candidates, std::span<const Mechanic> mechanics) {
  const auto found = std::ranges::find_if(candidates, [&](const Cell* cell) {
    return std::ranges::find(mechanics, cell->IndexTypeMechanic) != mechanics.end();
  });
  return found == candidates.end() ? nullptr : *found;
}

// A negative word index means that the cell belongs to no word in that direction.
bool IsIn(const Cell* cell, Direction direction) { return cell->DirectionConjunctionWithWord[direction] >= 0; }

Cell* EarliestInList(const Cells& candidates) {
  const auto found = std::ranges::min_element(candidates, {}, [](const Cell* cell) { return cell->Position.x; });
  return found == candidates.end() ? nullptr : *found;
}

// Tries place 0 of the words, then place 1 and so on, across before down at each place. With an
// across cell at place 1 and a down cell at place 0 the down cell wins, as the place counts before
// the direction. The sorting makes the top row come first among across cells and the left column
// first among down cells.
Cell* EarliestInCrossword(const Cells& candidates) {
  Cells across;
  Cells down;
  std::ranges::copy_if(candidates, std::back_inserter(across), [](const Cell* c) { return IsIn(c, Direction::Right); });
  std::ranges::copy_if(candidates, std::back_inserter(down), [](const Cell* c) { return IsIn(c, Direction::Bottom); });
  std::ranges::stable_sort(across, {}, [](const Cell* cell) { return cell->Position.y; });
  std::ranges::stable_sort(down, {}, [](const Cell* cell) { return cell->Position.x; });

  int last = 0;
  for (const Cell* cell : candidates)
    last = std::max(
        {last, cell->DirectionConjunctionIndexLetter.values[0], cell->DirectionConjunctionIndexLetter.values[1]});
  const auto at = [](const Cells& cells, Direction direction, int index) -> Cell* {
    const auto found = std::ranges::find_if(
        cells, [&](const Cell* cell) { return cell->DirectionConjunctionIndexLetter[direction] == index; });
    return found == cells.end() ? nullptr : *found;
  };
  for (int index = 0; index <= last; ++index) {
    if (Cell* cell = at(across, Direction::Right, index)) return cell;
    if (Cell* cell = at(down, Direction::Bottom, index)) return cell;
  }
  return nullptr;
}

Cell* PartlyOpenInList(Cells& candidates) {
  std::ranges::stable_sort(candidates, {},
                           [](const Cell* cell) { return std::pair(cell->Position.y, cell->Position.x); });
  for (Cell* cell : candidates) {
    const puzzle::Word* word = cell->DirectionConjunctionWord[Direction::Right];
    const int index = cell->DirectionConjunctionWithWord[Direction::Right];
    if (!word || index < 0) continue;
    const auto closed = std::ranges::count_if(candidates, [index](const Cell* other) {
      return other->DirectionConjunctionWithWord[Direction::Right] == index;
    });
    // A finished word has no candidates and is never met here. Of five letters, three closed gives
    // 3 < 5 and returns the cell; all five closed means the word is untouched, and the search goes
    // on.
    if (closed < word->Length()) return cell;
  }
  return nullptr;
}

Cell* PartlyOpenInCrossword(const Cells& candidates, const puzzle::LevelDescription& level) {
  std::vector<int> order(level.CountWords());
  std::iota(order.begin(), order.end(), 0);
  // Words are tried from the top left outwards by x + y, then the upper start first, then across
  // before down. Starts at (0, 1) and (1, 0) both sum to 1, so the word at (1, 0) is tried first.
  std::ranges::stable_sort(order, {}, [&](int index) {
    const puzzle::Word& word = level.Words[index];
    return std::tuple(word.Position.x + word.Position.y, word.Position.y, word.Direction != Direction::Right);
  });
  for (const int index : order) {
    Cells inWord;
    std::ranges::copy_if(candidates, std::back_inserter(inWord), [index](const Cell* c) { return c->IsInWord(index); });
    if (!inWord.empty() && std::ssize(inWord) < level.Words[index].Length()) return inWord.front();
  }
  return nullptr;
}

}  // namespace

Cell* EarliestLetter(const Cells& candidates, const puzzle::LevelDescription& level) {
  switch (level.TypeLevel) {
    case puzzle::TypeLevel::List: return EarliestInList(candidates);
    case puzzle::TypeLevel::Crossword: return EarliestInCrossword(candidates);
  }
  return nullptr;
}

Cell* PartlyOpenWord(Cells& candidates, const puzzle::LevelDescription& level) {
  if (candidates.size() < 2) return nullptr;
  return level.TypeLevel == puzzle::TypeLevel::List ? PartlyOpenInList(candidates)
                                                    : PartlyOpenInCrossword(candidates, level);
}

// The candidates are taken by value because PartlyOpenWord may sort them. The object strategies
// let the walk go on when they find nothing, while the other three return at once, so a strategy
// listed after one of those is not reached.
Choice Choose(std::span<const HintLogicType> strategies, Cells candidates, const puzzle::LevelDescription& level,
              Random& random) {
  if (candidates.empty()) return {};
  for (const HintLogicType strategy : strategies) {
    Cell* cell = nullptr;
    switch (strategy) {
      case HintLogicType::DailyObject: {
        constexpr Mechanic kDaily[] = {Mechanic::DailyLevel};
        cell = FirstWith(candidates, kDaily);
        break;
      }
      case HintLogicType::EventObject: cell = FirstWith(candidates, kEventObjects); break;
      case HintLogicType::OtherObject: cell = FirstWith(candidates, kOtherObjects); break;
      case HintLogicType::PartlyOpenWord:
        cell = PartlyOpenWord(candidates, level);
        if (!cell) cell = EarliestLetter(candidates, level);
        // The strategy stays PartlyOpenWord even when the earliest letter stepped in, so
        // isCashBack is false for such a choice.
        return {cell, strategy};
      case HintLogicType::RandomLetter:
        return {candidates[random.Range(0, static_cast<int>(candidates.size()))], strategy};
      case HintLogicType::EarliestLetter: return {EarliestLetter(candidates, level), strategy};
    }
    if (cell) return {cell, strategy};
  }
  return {EarliestLetter(candidates, level), HintLogicType::EarliestLetter};
}

Cells LightningCells(Cells candidates, int count, Random& random) {
  Cells chosen;
  if (count > 0) {
    // Each drawn cell leaves the list, so none is chosen twice; a count of 5 with three candidates
    // gives all three.
    while (count-- > 0 && !candidates.empty()) {
      const auto drawn = candidates.begin() + random.Range(0, static_cast<int>(candidates.size()));
      chosen.push_back(*drawn);
      candidates.erase(drawn);
    }
    return chosen;
  }
  std::map<char32_t, int> counts;
  char32_t best = 0;
  int bestCount = 0;
  for (const Cell* cell : candidates) {
    // Only a higher count replaces the best. For A, B, B, A the letter B reaches 2 first and the
    // second A merely equals it, so both B cells are chosen.
    if (const int seen = ++counts[cell->Symbol]; seen > bestCount) {
      best = cell->Symbol;
      bestCount = seen;
    }
  }
  std::ranges::copy_if(candidates, std::back_inserter(chosen),
                       [best](const Cell* cell) { return cell->Symbol == best; });
  return chosen;
}

// Each weight covers a stretch of the drawn range as long as itself. With weights 50, 30 and 20, a
// draw of 60 is past the first sum, 50, and under the second, 80, so the second amount is
// returned. A negative weight counts as 0 and covers nothing.
int DrawCashBackCount(std::span<const remote::MvHintCashBackSettingsData::CashBack> weights, Random& random) {
  int total = 0;
  for (const auto& weight : weights) total += std::max(0, weight.Probability);
  const int drawn = random.Range(0, total);
  int sum = 0;
  for (const auto& weight : weights) {
    sum += std::max(0, weight.Probability);
    if (sum > drawn) return weight.Amount;
  }
  return 0;
}

Cells FreeCells(const Cells& cells) {
  Cells free;
  std::ranges::copy_if(cells, std::back_inserter(free), [](const Cell* cell) {
    return !cell->IsSuccessLetter && cell->IndexTypeMechanic == Mechanic::None;
  });
  return free;
}

Cells MarkCoinCells(const Cells& cells, int count, Random& random) {
  Cells free = FreeCells(cells);
  Cells marked;
  while (count > 0 && !free.empty()) {
    const auto drawn = free.begin() + random.Range(0, static_cast<int>(free.size()));
    Cell* cell = *drawn;
    free.erase(drawn);
    // From here on FreeCells passes over this cell, so a later call does not give it a second
    // coin.
    cell->IndexTypeMechanic = Mechanic::Coin;
    cell->MechanicValue.clear();
    marked.push_back(cell);
    --count;
  }
  return marked;
}

}  // namespace morvane::mechanics::HintRules
