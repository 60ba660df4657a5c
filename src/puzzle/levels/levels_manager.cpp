/*
 * Draws the daily level and keeps it in Prefs, where a negative index means that none stands.
 * GetIndexDailyLevel draws only in that state; ClearIndexDailyLevel moves the standing level into
 * a short history and sets the index back to -1. The next draw reads that history to avoid
 * repeats.
 */
#include "puzzle/levels/levels_manager.h"

#include <algorithm>

#include "frame/storage/prefs.h"
#include "frame/util/common_util.h"
#include "remote/config/remote_configs_manager.h"
#include "remote/documents/daily_level_documents.h"

namespace morvane::puzzle {
namespace {

constexpr size_t kRememberedDailyLevels = 5;

std::shared_ptr<const remote::MvDailyLevelBaseLevelMapping> CurrentMapping() {
  auto& config = remote::Config();
  const std::array byLanguage{&config.MvDailyLevelBaseLevelMappingEn, &config.MvDailyLevelBaseLevelMappingDe,
                              &config.MvDailyLevelBaseLevelMappingFr, &config.MvDailyLevelBaseLevelMappingEs,
                              &config.MvDailyLevelBaseLevelMappingPt, &config.MvDailyLevelBaseLevelMappingRu,
                              &config.MvDailyLevelBaseLevelMappingIt};
  return byLanguage[static_cast<size_t>(frame::Prefs::Instance().CurrentLanguage())]->Data();
}

// `recent` runs from the oldest to the latest.
int DrawDailyLevel(const std::vector<int>& recent) {
  const auto mapping = CurrentMapping();
  const auto [min, end] = mapping->MinMaxLevel(frame::Prefs::Instance().CurrentLevel() + 1);
  // Searches from the latest backwards, so a further iterator means longer ago, and rend() means
  // not in `recent`.
  const auto lastPlayed = [&](int level) { return std::ranges::find(recent.rbegin(), recent.rend(), level); };

  int leastRecent = min;
  for (int level = min; level < end; ++level) {
    // One level missing from `recent` must be known before drawing at random; if all of them were
    // in it, the redraw below could go on without end.
    if (lastPlayed(level) == recent.rend()) {
      int drawn = mapping->GenerateLevel();
      while (lastPlayed(drawn) != recent.rend()) drawn = mapping->GenerateLevel();
      return drawn;
    }
    // With levels 3 to 5 and `recent` 4, 3, 5, 3 the distances from the back are 0, 3 and 1, so 4
    // is chosen.
    if (lastPlayed(level) > lastPlayed(leastRecent)) leastRecent = level;
  }
  return leastRecent;
}

}  // namespace

int LevelsManager::GetIndexDailyLevel() {
  frame::Prefs& prefs = frame::Prefs::Instance();
  if (prefs.IndexDailyLevel() < 0) {
    const std::vector<int> recent = frame::CommonUtil::StringToIntList(prefs.IndexDailyLevels());
    prefs.SetIndexDailyLevel(recent.empty() ? 0 : DrawDailyLevel(recent));
  }
  return prefs.IndexDailyLevel();
}

void LevelsManager::ClearIndexDailyLevel() {
  frame::Prefs& prefs = frame::Prefs::Instance();
  // Without this a second call would put -1 into the history.
  if (prefs.IndexDailyLevel() < 0) return;
  std::vector<int> recent = frame::CommonUtil::StringToIntList(prefs.IndexDailyLevels());
  recent.push_back(prefs.IndexDailyLevel());
  // Trimmed after the new level is added, so a sixth entry pushes out the oldest.
  if (recent.size() > kRememberedDailyLevels) recent.erase(recent.begin(), recent.end() - kRememberedDailyLevels);
  prefs.SetIndexDailyLevels(frame::CommonUtil::ListToString(recent));
  prefs.SetIndexDailyLevel(-1);
}

}  // namespace morvane::puzzle
