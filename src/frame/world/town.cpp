/*
 * Moves a town through its levels and keeps its progress in the preferences under the ids of
 * country and town. Countries drives it: NextLevel after a passed level, the two load methods
 * whenever the global level is applied anew.
 */
#include "frame/world/town.h"

#include "frame/storage/counters.h"
#include "frame/storage/prefs.h"

namespace morvane::frame {

bool Town::FirstGame() const { return Prefs::Instance().GetTownLevelFirstGame(_country->Id(), _id); }
void Town::SetFirstGame(bool firstGame) { Prefs::Instance().SetTownLevelFirstGame(_country->Id(), _id, firstGame); }

int Town::LocalCurrentLevel() const { return Prefs::Instance().GetCurrentLevelTown(_country->Id(), _id); }
void Town::SetLocalCurrentLevel(int level) { Prefs::Instance().SetCurrentLevelTown(_country->Id(), _id, level); }

// A usual town may be played again, so its own place counts: first level 5 and local level 3 give
// 8. The other types report the saved global level.
int Town::CurrentGlobalLevel() const {
  return _type == TownType::Usual ? AddWithoutOverflow(_minGlobalLevel, LocalCurrentLevel())
                                  : Prefs::Instance().CurrentLevel();
}

std::string Town::DescriptionLevel() const { return fmt::format("{}-{}-{}", _country->Id(), _id, LocalCurrentLevel()); }

void Town::NextLevel() {
  int next = AddWithoutOverflow(LocalCurrentLevel(), 1);
  if (_type != TownType::DailyLevel) {
    Prefs& prefs = Prefs::Instance();
    // FirstGame is read before it is cleared below, so the town's last level still moves the
    // global level. Replays don't move it.
    if (FirstGame() || _type == TownType::GrandCruise)
      prefs.SetCurrentLevel(AddWithoutOverflow(prefs.CurrentLevel(), 1));
    if (next >= _countLevel) {
      SetFirstGame(false);
      next = 0;
    }
  }
  SetLocalCurrentLevel(next);
}

void Town::LoadLevel(int globalLevel, bool reset) {
  // Must precede any change of the local level, which is part of the key under which the seconds
  // are stored.
  if (reset) ClearSaveState();
  const bool passed = globalLevel > _maxGlobalLevel;
  _activityTown = globalLevel >= _minGlobalLevel;
  SetFirstGame(!passed);
  // A passed town otherwise keeps its place, for playing it again.
  if (_activityTown && !passed) {
    // In a town of levels 5 to 14, global level 8 is local level 3.
    SetLocalCurrentLevel(globalLevel - _minGlobalLevel);
  } else if (reset) {
    SetLocalCurrentLevel(0);
  }
}

void Town::LoadLevelGrandCruise(int globalLevel, bool reset) {
  if (reset) ClearSaveState();
  _activityTown = globalLevel >= _minGlobalLevel;
  SetFirstGame(true);
  if (_activityTown) {
    // The cruise repeats its town: with 10 levels from 2005 on, level 2031 is 26 levels in and so
    // local level 6.
    SetLocalCurrentLevel((globalLevel - _minGlobalLevel) % _countLevel);
  } else if (reset) {
    SetLocalCurrentLevel(0);
  }
}

void Town::ClearSaveState() {
  Prefs& prefs = Prefs::Instance();
  // Read first, because the entries below are stored under this version and the last line
  // overwrites it.
  const int version = prefs.GetMvLvlBuildVersion(_country->Id(), _id);
  prefs.SetPizza(_country->Id(), _id, version, "");
  prefs.SetCountSecondsGame(DescriptionLevel(), version, 0);
  prefs.SetLevelState(_country->Id(), _id, version, "");
  prefs.SetMvLvlBuildVersion(_country->Id(), _id, -1);
}

}  // namespace morvane::frame
