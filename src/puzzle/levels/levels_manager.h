#pragma once

#include "frame/registry/singleton.h"
#include "puzzle/levels/levels_data.h"

namespace morvane::puzzle {

// The two stores of levels, and the choice of the daily level.
class LevelsManager : public frame::Singleton<LevelsManager> {
 public:
  std::shared_ptr<LevelDescription> GetLevel(const LevelKey& key, bool isUsualLevel) {
    return (isUsualLevel ? UsualLevelsData : DailyLevelsData).GetLevel(key);
  }

  // The daily level to play. The first call draws one that was not played lately, and it then stands until it is won.
  static int GetIndexDailyLevel();
  // It was won.
  static void ClearIndexDailyLevel();

  LevelsData UsualLevelsData{"Levels/UsualLevels", "Levels"};
  LevelsData DailyLevelsData{"Levels/DailyLevels", "DailyLevels"};

 private:
  friend Singleton;
  LevelsManager() = default;
};

}  // namespace morvane::puzzle
