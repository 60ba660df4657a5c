/*
 * Decides whether the wheel may open and turns its stored day over once a new one has begun. The
 * start-of-level overload of ShowIfAvailable adds its own once-a-day check and then calls the
 * other, which runs IfAvailable before asking about spins. Day index, step and day start are kept
 * in Prefs and outlast the run; the times of the last shows live in the helper and are lost with
 * it.
 */
#include "economy/wheel/wheel_fortune_dialog_helper.h"

#include "dialogs/host/dialog_controller.h"
#include "economy/wheel/daily_bonus_settings.h"
#include "economy/wheel/wheel_banner.h"
#include "economy/wheel/wheel_fortune_dialog.h"
#include "economy/wheel/wheel_fortune_manager.h"
#include "economy/wheel/wheel_rules.h"
#include "engine/util/clock.h"
#include "frame/registry/manager_singletons.h"
#include "frame/storage/game_settings.h"
#include "frame/storage/prefs.h"
#include "puzzle/flow/game_controller.h"
#include "puzzle/state/level_state.h"
#include "remote/documents/level_flow_documents.h"

namespace morvane::economy {
namespace {

using frame::Prefs;

// Null when no sector's first step is a jackpot. The pointer leads into `settings`, so the caller
// must hold the document while using it.
const Sector* JackpotSector(const MvDailyBonusSettings& settings) {
  for (const Sector& sector : settings.Sectors) {
    if (sector.StepSectors.front().SectorType == SectorType::Jackpot) return &sector;
  }
  return nullptr;
}

}  // namespace

// Creation counts as a show, so a return within the same wheel day is not taken for a new day by
// WheelFortuneManager::OnReturn.
WheelFortuneDialogHelper::WheelFortuneDialogHelper() : ShowedLastDateTime(Clock::Now()) {}

bool WheelFortuneDialogHelper::IfAvailable(bool isCheckLevel) {
  Prefs& prefs = Prefs::Instance();
  const auto settings = WheelFortuneManager::Settings();
  if (isCheckLevel && prefs.CurrentLevel() + 1 < settings->DailyBonusParams.StartLevel) return false;

  const DateTime start = WheelFortuneManager::GetDateStartAndFinish().start;
  DateTime stored = prefs.WheelFortuneDateTimeStart();
  // `stored` goes by reference: ResetState writes only Prefs, and the comparisons below need the
  // moved date too.
  InitForFirstLoad(prefs.DateFirstLoad(), start, stored);
  // The stored day is still ahead, as after a first launch before the boundary hour or a clock set
  // back; nothing is reset.
  if (start < stored) return false;

  const int days = (start - stored).Days();
  if (days == 1) {
    // One day on, the series continues and wraps after the jackpot's last step: with 7 steps,
    // index 6 gives 7 and becomes 0. A longer gap starts again at 0.
    int index = prefs.WheelFortuneDateIndexDay() + 1;
    const Sector* jackpot = JackpotSector(*settings);
    if (jackpot && index >= static_cast<int>(jackpot->StepSectors.size())) index = 0;
    ResetState(start, index);
  } else if (days >= 2) {
    ResetState(start, 0);
  }
  const frame::LocaleData& owned = frame::GameSettings::Instance().LocaleData;
  return settings->DailyBonusParams.AdsSpinsPerDay + owned.AvailableFreeSpinsData.Amount() >=
         prefs.CurrentStepWheelFortune();
}

void WheelFortuneDialogHelper::InitForFirstLoad(DateTime dateFirstLoad, DateTime start, DateTime& stored) {
  // With the boundary at 10:00, a first launch at 15:00 on the 5th has the 6th stored, and the 5th
  // replaces it. A launch at 08:00 has the 5th stored while `start` is on the 4th, so the series
  // waits.
  if (EqualDate(start, dateFirstLoad) && EqualDate(start, stored.AddDays(-1))) {
    stored = start;
    ResetState(start, 0);
  }
}

void WheelFortuneDialogHelper::ResetState(DateTime newStart, int indexDay) {
  Prefs& prefs = Prefs::Instance();
  prefs.SetWheelFortuneDateIndexDay(indexDay);
  prefs.SetCurrentStepWheelFortune(0);
  frame::GameSettings::Instance().LocaleData.AvailableAdsSpinsData.SetAmount(
      WheelFortuneManager::Settings()->DailyBonusParams.AdsSpinsPerDay);
  // Cleared so that TitleView plays the rise to the new day's amount once more.
  prefs.SetWheelFortuneJackpotTitleActivity(false);
  prefs.SetWheelFortuneDateTimeStart(newStart);
  for (const Sector& sector : WheelFortuneManager::Settings()->Sectors) sector.ResetIndexStep();
}

bool WheelFortuneDialogHelper::EqualDate(DateTime a, DateTime b) { return a.Date() == b.Date(); }

bool WheelFortuneDialogHelper::ShowIfAvailable(dialogs::DialogHelper& /*dialogHelper*/) {
  const DateTime now = Clock::Now();
  LoadBannersIfAvailable(WheelFortuneManager::Settings());
  auto* game = frame::Services().Find<puzzle::GameController>();
  if (EqualDate(_showIfAvailableInStartLevel, now) || (game && game->IsIgnoreWheelFortuneDialog())) return false;
  const bool afterLevel = game && game->LevelState().CountLevelCompleteSession != 0;
  if (!ShowIfAvailable(afterLevel ? ReportType::NewLevel : ReportType::StartApp)) return false;
  // Stored only after a real opening, so a refused attempt can be repeated the same day.
  _showIfAvailableInStartLevel = now;
  return true;
}

bool WheelFortuneDialogHelper::ShowIfAvailable(ReportType reportType) {
  const bool repeated = reportType == ReportType::ExpandApp || reportType == ReportType::NewLevel;
  if (repeated && !WheelFortuneManager::Settings()->DailyBonusParams.RepeatedAutoShow) return false;
  if (reportType == ReportType::StartApp && _isShowedOnStartApp) return false;
  if (!IfAvailable(reportType != ReportType::Button) || !WheelRules::IsAvailableSpin()) return false;
  // Set before the check for an open dialog, so a show blocked by another dialog also counts as
  // this day's.
  ShowedLastDateTime = Clock::Now();
  if (dialogs::Host().ActivityDialog()) return false;
  ShowWheelFortuneDialog(reportType, {});
  // Any opening sets this, the button's included, so no StartApp show can follow it.
  _isShowedOnStartApp = true;
  return true;
}

WheelFortuneDialogHelper& DailyBonusHelper() {
  dialogs::IShowIfAvailable* rule = dialogs::Host().GetDialogHelper().FindHelper(remote::TypeDialogs::DailyBonus);
  if (rule) return static_cast<WheelFortuneDialogHelper&>(*rule);
  // Without the start-of-level rule (the wheel is not among the start windows), the wheel keeps its own.
  static WheelFortuneDialogHelper own;
  return own;
}

}  // namespace morvane::economy
