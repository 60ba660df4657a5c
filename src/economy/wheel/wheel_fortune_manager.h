#pragma once

#include <memory>

#include "engine/scene/node.h"
#include "engine/util/date_time.h"

namespace morvane::economy {

class MvDailyBonusSettings;
class WheelFortuneDialogHelper;

// The wheel's day: 24 hours from the remote boundary hour, not from midnight. Its spins, its jackpot and the series of
// days in a row are counted per wheel day and kept in the player's store.
class WheelFortuneManager : public Component {
 public:
  struct Day {
    DateTime start;
    DateTime finish;
  };
  // The wheel day that holds `now`; a reading of exactly the boundary hour belongs to the new day.
  static Day GetDateStartAndFinish(DateTime now, int changeDayHour);
  static Day GetDateStartAndFinish();
  static bool IsCurrentDay(DateTime date);
  // At the very first launch: the series starts with the wheel day that begins on the launch's date.
  static void ReInitDateTimeStartFirstLoad();
  static void ShowWheelFortuneDialog(WheelFortuneDialogHelper& helper);

  // The document in force now.
  static std::shared_ptr<const MvDailyBonusSettings> Settings();

 private:
  void OnStart() override;
  // On a return from the background without an interstitial: the wheel again, or the wheel of a new day.
  void OnReturn();
};

}  // namespace morvane::economy
