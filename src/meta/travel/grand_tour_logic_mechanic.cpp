/*
 * Keeps a queue of distinct level numbers, loaded from Prefs once, topped up with random draws and
 * written back as text joined by semicolons. Generate works on _levels as it stands and overwrites
 * the stored text, so Levels has to have loaded the queue before it.
 */
#include "meta/travel/grand_tour_logic_mechanic.h"

#include <charconv>

#include "engine/util/random.h"
#include "frame/storage/prefs.h"
#include "remote/config/remote_configs_manager.h"

namespace morvane::meta {

// "12;100;100;x" gives just 100: 12 is below the tour, the second 100 is a duplicate and x is no
// number.
std::vector<int> ParseGrandTourLevels(std::string_view text) {
  std::vector<int> levels;
  while (!text.empty()) {
    // Without a semicolon the find gives npos, which the minimum turns into the text's length, so
    // the last entry is read too.
    const size_t end = std::min(text.find(';'), text.size());
    const std::string_view part = text.substr(0, end);
    int level = 0;
    const auto [rest, error] = std::from_chars(part.data(), part.data() + part.size(), level);
    const bool whole = error == std::errc{} && rest == part.data() + part.size();
    const bool inTour = level >= GrandTourLogicMechanic::kFirstLevel && level < GrandTourLogicMechanic::kEndLevel;
    if (whole && inTour && std::ranges::find(levels, level) == levels.end()) levels.push_back(level);
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return levels;
}

const std::vector<int>& GrandTourLogicMechanic::Levels() {
  if (!_isLoading) {
    _isLoading = true;
    _levels = ParseGrandTourLevels(frame::Prefs::Instance().LevelsForGrandTour());
    Generate();
  }
  return _levels;
}

int GrandTourLogicMechanic::GetIndexCurrentLevel() {
  const std::vector<int>& levels = Levels();
  return levels.empty() ? kFirstLevel : levels.front();
}

void GrandTourLogicMechanic::RemoveFirstLevelAndGenerateNewLastLevel() {
  Levels();
  if (!_levels.empty()) _levels.erase(_levels.begin());
  Generate();
}

void GrandTourLogicMechanic::Generate() {
  // The upper bound, 2005 - 90 = 1915, is the number of different levels there are; a longer queue
  // would leave the redraw below looping for ever.
  const int wanted = std::clamp(remote::Config().MvCountCacheLevels.Value(), kShortestQueue, kLongestQueue);
  while (static_cast<int>(_levels.size()) < wanted) {
    int level = 0;
    do {
      level = Random::Shared().Range(kFirstLevel, kEndLevel);
    } while (std::ranges::find(_levels, level) != _levels.end());
    _levels.push_back(level);
  }
  std::string text;
  for (int level : _levels) text += (text.empty() ? "" : ";") + std::to_string(level);
  frame::Prefs::Instance().SetLevelsForGrandTour(text);
}

}  // namespace morvane::meta
