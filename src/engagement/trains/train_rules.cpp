/*
 * Decides, without touching the board, whether trains run, how many, which word a train takes and
 * when it acts along it. The functions keep no state: the caller passes the cells still free,
 * launches on the word chosen and feeds that word, in its order, to StepsAlong. Chance enters only
 * through the Random passed in.
 */
#include "engagement/trains/train_rules.h"

#include <algorithm>

#include "engine/util/random.h"

namespace morvane::engagement::train_rules {
namespace {

using puzzle::Direction;
using puzzle::Mechanic;

constexpr int kSolvedWeight = 1;
constexpr int kWithMechanicWeight = 5;
constexpr int kEmptyWeight = 25;

constexpr float kFirstStep = 0.4f;
constexpr float kStep = 0.4f;
constexpr float kOpenStep = 0.25f;
constexpr float kSecondsPerCell = 0.46f;

}  // namespace

bool IsAvailable(const Start& start) {
  if ((start.isDailyLevel && !start.isUseInDailyLevel) || start.maxTrainsPerLevel <= 0) return false;
  if (start.levelNumber >= start.freeTrainsStartLevel || start.owned > 0 || start.unlimited) {
    // A daily level passes with one open letter and fails with two; an ordinary level fails with
    // one.
    return start.solvedCells <= (start.isDailyLevel ? 1 : 0);
  }
  return false;
}

Run SizeRun(bool first, bool unlimited, int owned, int freeTrainsAmount, int maxTrainsPerLevel, int words) {
  Run run;
  run.grantsFreeTrains = first && owned < 1 && !unlimited && freeTrainsAmount > 0;
  const int available = run.grantsFreeTrains ? freeTrainsAmount : std::max(owned, 0);
  // An owned of -1 counts as 0 trains. Owning 3 with a limit of 5 on a board of 2 words gives 2.
  run.trains = std::min(unlimited ? maxTrainsPerLevel : std::min(available, maxTrainsPerLevel), words);
  if (run.trains <= 0) run = {};
  return run;
}

std::vector<const puzzle::Cell*> ChooseWord(const std::vector<const puzzle::Cell*>& cells, int words,
                                            const std::set<puzzle::Mechanic>& blackList, Random& random) {
  std::vector<std::vector<const puzzle::Cell*>> empty;
  std::vector<const puzzle::Cell*> best;
  int bestWeight = 0;
  for (int index = 0; index < words; ++index) {
    std::vector<const puzzle::Cell*> word;
    for (const puzzle::Cell* cell : cells) {
      if (cell->IsInWord(index)) word.push_back(cell);
    }
    if (word.empty()) continue;
    // The word's first cell tells its direction: across when its Right slot holds this index. The
    // order matters, as callers launch at the front and end at the back.
    const bool across = word.front()->DirectionConjunctionWithWord[Direction::Right] == index;
    std::ranges::stable_sort(word, [across](const puzzle::Cell* a, const puzzle::Cell* b) {
      return across ? a->Position.x < b->Position.x : a->Position.y < b->Position.y;
    });
    const bool allSolved = std::ranges::all_of(word, &puzzle::Cell::IsSuccessLetter);
    const bool barred = std::ranges::any_of(word, [&](const puzzle::Cell* cell) {
      return !cell->IsSuccessLetter && blackList.contains(cell->IndexTypeMechanic);
    });
    if (allSolved || barred) continue;
    int weight = 0;
    for (const puzzle::Cell* cell : word) {
      weight += cell->IsSuccessLetter                       ? kSolvedWeight
                : cell->IndexTypeMechanic == Mechanic::None ? kEmptyWeight
                                                            : kWithMechanicWeight;
    }
    // Only cells closed and without a mechanic weigh 25, so the sum reaches 25 per cell just when
    // all are such. One open letter in four gives 76 of 100, and the word competes by weight.
    if (weight >= kEmptyWeight * static_cast<int>(word.size())) {
      empty.push_back(std::move(word));
    } else if (weight > bestWeight) {
      bestWeight = weight;
      best = std::move(word);
    }
  }
  if (!empty.empty()) return empty[static_cast<size_t>(random.Range(0, static_cast<int>(empty.size())))];
  return best;
}

std::vector<Step> StepsAlong(const std::vector<const puzzle::Cell*>& word, int coinsPerWord) {
  std::vector<Step> steps;
  float time = kFirstStep;
  bool opened = false;
  int budget = coinsPerWord;
  for (size_t i = 0; i < word.size(); ++i) {
    if (word[i]->IsSuccessLetter) {
      time += kStep;
    } else if (!opened) {
      opened = true;
      time += kOpenStep;
      steps.push_back({time, i, true});
    } else {
      time += kStep;
      // The budget falls for a closed cell whether or not a coin ends up there.
      if (budget-- > 0) steps.push_back({time, i, false});
    }
  }
  return steps;
}

float CrossingSeconds(size_t cells) { return kSecondsPerCell * static_cast<float>(cells); }

}  // namespace morvane::engagement::train_rules
