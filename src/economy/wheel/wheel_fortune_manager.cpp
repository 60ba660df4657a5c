/*
 * Works out which wheel day a moment falls in and, when the player comes back to the game, opens
 * the wheel or turns its day over. OnStart ties OnReturn to the ads helper's event; without that
 * service nothing here reacts to a return. The boundary hour is read from the remote config on
 * each call.
 */
#include "economy/wheel/wheel_fortune_manager.h"

#include "dialogs/host/dialog_controller.h"
#include "economy/ads/interstitial_helper.h"
#include "economy/wheel/daily_bonus_settings.h"
#include "economy/wheel/wheel_fortune_dialog.h"
#include "economy/wheel/wheel_fortune_dialog_helper.h"
#include "engine/util/clock.h"
#include "frame/registry/manager_singletons.h"
#include "frame/storage/prefs.h"
#include "presentation/vfx/vfx_manager.h"
#include "puzzle/flow/game_controller.h"
#include "remote/config/remote_configs_manager.h"

namespace morvane::economy {

using ReportType = WheelFortuneDialogHelper::ReportType;

WheelFortuneManager::Day WheelFortuneManager::GetDateStartAndFinish(DateTime now, int changeDayHour) {
  // With hour 10, 09:59 on the 5th gives the 4th 10:00 to the 5th 10:00.
  const DateTime boundary = now.Date().AddHours(changeDayHour);
  if (now < boundary) return {boundary.AddDays(-1), boundary};
  return {boundary, boundary.AddDays(1)};
}

WheelFortuneManager::Day WheelFortuneManager::GetDateStartAndFinish() {
  return GetDateStartAndFinish(Clock::Now(), remote::Config().MvChangeDayHour.Value());
}

bool WheelFortuneManager::IsCurrentDay(DateTime date) {
  const Day day = GetDateStartAndFinish();
  return day.start <= date && date < day.finish;
}

void WheelFortuneManager::ReInitDateTimeStartFirstLoad() {
  // The finish is stored as the start, so IfAvailable refuses until then unless InitForFirstLoad
  // moves it back.
  frame::Prefs::Instance().SetWheelFortuneDateTimeStart(GetDateStartAndFinish().finish);
}

void WheelFortuneManager::ShowWheelFortuneDialog(WheelFortuneDialogHelper& helper) {
  // ExpandApp is subject to RepeatedAutoShow; with that off the helper returns before IfAvailable
  // and the day is not turned over here.
  helper.ShowIfAvailable(ReportType::ExpandApp);
}

std::shared_ptr<const MvDailyBonusSettings> WheelFortuneManager::Settings() { return kDailyBonusSettings.Data(); }

void WheelFortuneManager::OnStart() {
  if (auto* ads = frame::Services().Find<CollapseExpandGameAds>()) {
    ads->NotPauseIfNotShowAdsEvent.Subscribe(this, [this] { OnReturn(); });
  }
}

void WheelFortuneManager::OnReturn() {
  auto* game = frame::Services().Find<puzzle::GameController>();
  if (!game || !game->GameStateProcess().GameActivity()) return;
  if (frame::Services().VfxManager().IsActivityRemuneration()) return;
  WheelFortuneDialogHelper& helper = DailyBonusHelper();
  dialogs::DialogController& host = dialogs::Host();
  WheelFortuneDialog* wheel = host.Find<WheelFortuneDialog>();
  const bool wheelOpen = wheel && wheel->ActivityDialog();
  if (IsCurrentDay(helper.ShowedLastDateTime)) {
    if (!host.ActivityDialog() && !wheelOpen) ShowWheelFortuneDialog(helper);
    return;
  }
  if (!host.ActivityDialog()) {
    ShowWheelFortuneDialog(helper);
  } else if (!wheelOpen) {
    // Another dialog is in the way: only the day is turned over, and nothing opens.
    helper.Activate();
  } else {
    // Registered before the close, so the callback is in place when it finishes. It captures
    // nothing and looks the helper up again when it runs.
    wheel->AddEventCloseFinish([] { ShowWheelFortuneDialog(DailyBonusHelper()); });
    host.Close();
  }
}

}  // namespace morvane::economy
