#pragma once

#include <string_view>
#include <vector>

#include "puzzle/mechanics/base_mechanic.h"

namespace morvane::meta {

// The levels of the grand tour: after the last town the game replays levels of the ordinary set, drawn at random and
// kept in a queue so that they can be fetched ahead. The queue is stored after every change.
class GrandTourLogicMechanic : public puzzle::BaseMechanic {
 public:
  // The lowest and one past the highest level that the tour draws.
  static constexpr int kFirstLevel = 90;
  static constexpr int kEndLevel = 2005;
  // However long the remote value asks it to be.
  static constexpr int kShortestQueue = 1;
  static constexpr int kLongestQueue = kEndLevel - kFirstLevel;

  // The queue, its first entry the level in play. Read on first use and topped up.
  const std::vector<int>& Levels();
  // The ordinary level to load for the grand tour's level in play.
  int GetIndexCurrentLevel();
  // After a won level of the tour.
  void RemoveFirstLevelAndGenerateNewLastLevel();
  // Draws new distinct levels until the queue is as long as asked, and stores it.
  void Generate();

 private:
  std::vector<int> _levels;
  bool _isLoading = false;
};

// The stored text of a queue, read as the game writes it; entries that are no level of the tour are skipped.
std::vector<int> ParseGrandTourLevels(std::string_view text);

}  // namespace morvane::meta
