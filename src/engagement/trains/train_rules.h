#pragma once

#include <set>
#include <vector>

#include "puzzle/grid/cell.h"

namespace morvane {
class Random;
}

// When trains run and where: the rules of the train run, apart from its pictures.
namespace morvane::engagement::train_rules {

// What the level start knows.
struct Start {
  bool isDailyLevel = false;
  bool isUseInDailyLevel = false;
  int maxTrainsPerLevel = 0;
  // The level number reached, from 1.
  int levelNumber = 1;
  int freeTrainsStartLevel = 0;
  // -1 while trains were never given.
  int owned = -1;
  bool unlimited = false;
  int solvedCells = 0;
};

// Trains run at the start of a level on which nothing is open yet (on a daily level, at most its one given letter);
// below the level of the free trains only for a player who has some.
bool IsAvailable(const Start& start);

// How a run is sized, and whether the free trains are given first.
struct Run {
  int trains = 0;
  bool grantsFreeTrains = false;
};
// `first` while the tutorial is still to show. The free trains are given only to a player without any, and without
// them the run takes no more than the player owns.
Run SizeRun(bool first, bool unlimited, int owned, int freeTrainsAmount, int maxTrainsPerLevel, int words);

// The cells of the word that the next train takes, in order along the word, from those not yet taken: a wholly closed
// and free word at random if there is one, else the closed word that weighs most; empty for none. A word with a closed
// cell carrying a mechanic of `blackList` is never taken.
std::vector<const puzzle::Cell*> ChooseWord(const std::vector<const puzzle::Cell*>& cells, int words,
                                            const std::set<puzzle::Mechanic>& blackList, Random& random);

// What a train does along its word, at times from its launch.
struct Step {
  float time;
  size_t cell;
  bool opens;
};
// The first closed cell opens; the next closed ones, within the budget of coins, are considered for a coin.
std::vector<Step> StepsAlong(const std::vector<const puzzle::Cell*>& word, int coinsPerWord);
// How long a train takes to cross a word of this many cells.
float CrossingSeconds(size_t cells);

}  // namespace morvane::engagement::train_rules
