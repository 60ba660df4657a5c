#pragma once

#include "dialogs/start/dialog_helper.h"
#include "economy/wheel/wheel_reports.h"
#include "engine/util/date_time.h"

namespace morvane::economy {

// When the wheel opens by itself, and the turn of its day: the rules are static, the times of the last shows belong
// to the one helper of the game's run.
class WheelFortuneDialogHelper : public dialogs::IShowIfAvailable {
 public:
  using ReportType = OpenDialogDailyBonusReportEvent::ReportType;

  WheelFortuneDialogHelper();

  // Turns the wheel day over when it is due, then says whether spins remain. Below the wheel's level with
  // `isCheckLevel`, nothing changes.
  static bool IfAvailable(bool isCheckLevel);
  // The very first wheel day starts the series at once, when the first launch came after the boundary hour.
  static void InitForFirstLoad(DateTime dateFirstLoad, DateTime start, DateTime& stored);
  static void ResetState(DateTime newStart, int indexDay);
  static bool EqualDate(DateTime a, DateTime b);

  // The start-of-level rule: at most once a calendar day in a run of the game.
  bool ShowIfAvailable(dialogs::DialogHelper& dialogHelper) override;
  // Every other opening by itself, and the button's.
  bool ShowIfAvailable(ReportType reportType);
  void Activate() override { IfAvailable(true); }
  void ActivateWithoutCheckingLevel() { IfAvailable(false); }

  DateTime ShowedLastDateTime;

 private:
  DateTime _showIfAvailableInStartLevel{};
  bool _isShowedOnStartApp = false;
};

// The game's one helper, made on first use.
WheelFortuneDialogHelper& DailyBonusHelper();

}  // namespace morvane::economy
