/*
 * Holds the arithmetic of the weekly events as free functions that keep no state: what they need
 * comes in as arguments, and chance comes from the given Random. Place is the centre: it walks the
 * words of a board, asks MayPlace before each item and DrawWordsToPass after it. The new counter
 * goes back in the Placement, and the caller has to store it for the next board.
 */
#include "engagement/events/events_rules.h"

#include <algorithm>

#include "engine/util/random.h"

namespace morvane::engagement::events_rules {
namespace {

// The words through free cells, cell by cell, the word across before the word down.
std::vector<int> WordsThroughFreeCells(std::span<const Cell> cells) {
  std::vector<int> words;
  for (const Cell& cell : cells) {
    if (!cell.isFree) continue;
    for (const int word : {cell.wordRight, cell.wordDown}) {
      if (word >= 0 && std::ranges::find(words, word) == words.end()) words.push_back(word);
    }
  }
  return words;
}

}  // namespace

int GetDaysActivity(DateTime now, DateTime finish) {
  // Whole hours only: 50 hours leave a rest of 2 and give 2 days, 51 leave 3 and give 3. A finish
  // already past gives 1.
  const auto hours = static_cast<int64_t>((finish - now).TotalHours());
  if (hours < 24) return 1;
  return static_cast<int>(hours / 24 + (hours % 24 > 2 ? 1 : 0));
}

DateTime KnownFinish(DateTime stored, DateTime now) {
  constexpr TimeSpan kLongestRun = TimeSpan::FromDays(9);
  return stored - now > kLongestRun ? now : stored;
}

int DrawWordsToPass(int wordsPerDay, int itemsPerDay, Random& random) {
  if (itemsPerDay <= 0) return 0;
  const float ratio = static_cast<float>(wordsPerDay) / static_cast<float>(itemsPerDay);
  const auto whole = static_cast<int>(ratio);
  // The fraction is the chance of rounding up: 25 words for 10 items give 2.5, so 2 or 3 about
  // equally often. A whole ratio has no fraction and stays as it is.
  return random.Value() < ratio - static_cast<float>(whole) ? whole + 1 : whole;
}

bool MayPlace(int64_t count, int goal, int extraCoinsForItem) { return extraCoinsForItem > 0 || goal >= count; }

Placement Place(std::span<const Cell> cells, const PlaceRequest& request, Random& random) {
  Placement placement{.counter = request.counter};
  // The stored count of items found may be any number, the largest too.
  const int64_t next = int64_t{request.found} + 1;
  const auto may = [&](int64_t count) { return MayPlace(count, request.goal, request.extraCoinsForItem); };
  if (request.itemsPerDay <= 0 || !may(next)) return placement;
  std::vector<bool> taken(cells.size(), false);
  const auto draw = [&] { return DrawWordsToPass(request.wordsPerDay, request.itemsPerDay, random); };

  for (const int word : WordsThroughFreeCells(cells)) {
    // Items placed here count as if found: with 8 found, a goal of 10 and no extra coins, the
    // third item is refused.
    if (!may(next + static_cast<int64_t>(placement.cells.size()))) break;
    // A counter of 3 passes two words and places on the third; 0 and 1 both mean that the next
    // word is due.
    if (placement.counter >= 2) {
      --placement.counter;
      continue;
    }
    const std::vector<size_t> free = FreeCells(cells, word, taken);
    // A due word whose free cells are all taken keeps the counter, so the next word is tried at
    // once.
    if (free.empty()) continue;
    placement.counter = draw();
    const size_t chosen = PickCell(free, random);
    taken[chosen] = true;
    placement.cells.push_back(chosen);
  }
  if (!placement.cells.empty()) return placement;

  const std::vector<size_t> free = FreeCells(cells, -1, taken);
  if (free.empty()) return placement;
  const size_t chosen = PickCell(free, random);
  placement.cells.push_back(chosen);
  const int own = cells[chosen].wordRight >= 0 ? cells[chosen].wordRight : cells[chosen].wordDown;
  bool passed = false;
  // Replays the count from the item's own word to the board's end. With the item on word 3 of 6
  // and a draw of 3, words 4 and 5 bring the counter to 1, so the next board's first word is due.
  for (int word = 0; word < request.countWords; ++word) {
    if (!passed) {
      if (word != own) continue;
      passed = true;
      placement.counter = draw();
    } else if (placement.counter >= 2) {
      --placement.counter;
    } else {
      placement.counter = draw();
    }
  }
  return placement;
}

int Surplus(int found, int unsolvedOnBoard, int goal) {
  const int64_t surplus = int64_t{found} + unsolvedOnBoard - goal;
  // With 8 found, 4 on the board and a goal of 10, 2 must go. The inner max keeps the upper bound
  // from falling below the lower one, which clamp requires.
  return static_cast<int>(std::clamp<int64_t>(surplus, 0, std::max(0, unsolvedOnBoard)));
}

size_t PictureOf(int64_t index, size_t count) {
  const auto n = static_cast<int64_t>(count);
  // The remainder keeps the sign of the index, hence the second step: -1 of 3 pictures gives 2.
  // The count must not be 0.
  return static_cast<size_t>(((index % n) + n) % n);
}

Progress ProgressOf(int found, int goal) {
  const int whole = std::max(goal, 1);
  const int shown = std::min(found, whole);
  return {shown, static_cast<float>(shown) / static_cast<float>(whole)};
}

}  // namespace morvane::engagement::events_rules
