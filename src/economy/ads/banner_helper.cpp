/*
 * Decides when the bottom banner may show, asks the client for it, and keeps asking while the
 * client has none. ShowBanner marks the banner as wanted before it knows the outcome; a refusal
 * starts one retry loop, which goes through ShowBanner again so that each rule is checked anew.
 * HideBanner ends both the banner and the retries. The client's callbacks are moved to the main
 * loop, where they share the placement and the revenue estimate.
 */
#include "economy/ads/banner_helper.h"

#include "analytics/reports/ads_reports.h"
#include "dialogs/host/dialog_controller.h"
#include "economy/ads/advertising.h"
#include "engine/io/http.h"
#include "engine/task/waits.h"
#include "frame/registry/main_thread_dispatcher.h"
#include "frame/registry/manager_singletons.h"
#include "frame/screens/screens_controller.h"
#include "frame/storage/game_settings.h"
#include "puzzle/flow/game_controller.h"
#include "puzzle/state/level_state.h"
#include "remote/config/remote_configs_manager.h"

namespace morvane::economy {
namespace {

constexpr float kRetrySeconds = 5;

// Listeners hear from the client on its own thread, and go on from there on the main loop.
void Post(Owner owner, Action action) { frame::MainThreadDispatcher::Instance().Enqueue(owner, std::move(action)); }

}  // namespace

BannerHelper* Banner() {
  auto* advertising = frame::Services().Find<Advertising>();
  return advertising ? &advertising->GetBannerHelper() : nullptr;
}

bool BannerHelper::IsActivityBanner() const { return http::IsReachable() && IsActivitySelectLevel(); }

// A daily level passes whatever its number; any other must have reached the configured start. With
// a start of 10, level 9 gets no banner and level 10 does.
bool BannerHelper::IsActivitySelectLevel() {
  auto* game = frame::Services().Find<puzzle::GameController>();
  if (!game) return false;
  const puzzle::LevelState& level = game->LevelState();
  return level.IsDailyLevel() || level.CurrentSelectedLevel >= remote::Config().MvBannerLevelStart.Value();
}

float BannerHelper::ReservedHeight() const {
  // This flag means asked for, not visible: the height is also kept while the client's refusal
  // waits for a retry, so the layout does not jump when a banner arrives.
  if (_isActivityBannerCurrentPlacement) return Height;
  if (!Advertising::IsActivityAds() || !IsActivityBanner()) return 0;
  auto* screens = frame::Services().Find<frame::ScreensController>();
  return screens && screens->BannerActivity() ? Height : 0;
}

// The spin screen skips the screen, network and level checks, but not the dialog check. Force
// skips only the dialog check.
void BannerHelper::ShowBanner(BannerPlacement placement, bool force) {
  if (!Advertising::IsActivityAds()) return;
  const bool onSpinScreen = placement == BannerPlacement::BannerOnSpinScreen;
  if (!onSpinScreen) {
    auto* screens = frame::Services().Find<frame::ScreensController>();
    if (!screens || !screens->BannerActivity() || !IsActivityBanner()) return;
  }
  if (!force) {
    auto* host = frame::Services().Find<dialogs::DialogController>();
    if (const dialogs::Dialog* top = host ? host->StackDialogPeek() : nullptr; top && top->IsHideBannerAd()) return;
  }

  // Set before the early return below, so that a banner already up is reported under its new
  // placement from here on.
  _currentTypePlacement = _typePlacement = placement;
  if (_bannerRectTransform) _bannerRectTransform->SetActive(true);
  if (_isActivityBannerCurrentPlacement) return;

  _isActivityBannerCurrentPlacement = true;
  const bool shown = platform::Ads().ShowBanner(PlacementName(placement));
  _isWaitForShowingAgain = !shown;
  // The running check keeps a single loop: a retry that fails again comes through here from inside
  // that loop.
  if (!shown && !_waitForShowingAgainTask.IsRunning()) _waitForShowingAgainTask = Spawn(this, WaitForShowingAgain());
  BannerStateEvent.Raise(shown);
}

Task<> BannerHelper::WaitForShowingAgain() {
  while (_isWaitForShowingAgain) {
    co_await Delay(kRetrySeconds);
    // HideBanner may have run during the delay, and the banner must not come back after it.
    if (!_isWaitForShowingAgain) break;
    // ShowBanner would otherwise return early, taking the banner as already up. If a rule then
    // stops it, the wait flag stays set and the next round tries again.
    _isActivityBannerCurrentPlacement = false;
    ShowBanner(_currentTypePlacement, false);
  }
}

void BannerHelper::HideBanner(bool force) {
  // Cleared before the early return, because a retry held back by a rule leaves the banner flag
  // false while the loop still runs.
  _isWaitForShowingAgain = false;
  if (!_isActivityBannerCurrentPlacement && !force) return;
  _isActivityBannerCurrentPlacement = false;
  platform::Ads().HideBanner();
  if (_bannerRectTransform) _bannerRectTransform->SetActive(false);
  BannerStateEvent.Raise(false);
}

void BannerHelper::OnLoaded() {
  // The estimate is taken at load and kept, so that OnShown reports the figure of the loaded
  // banner.
  Post(this, [this] { _currentBannerEcpm = Advertising::GetPredictedEcpm(platform::AdFormat::Banner); });
}

void BannerHelper::OnShown() {
  Post(this, [this] {
    analytics::ads::AdShowBannerReportEvent::Send(PlacementName(_typePlacement));
    analytics::AdShownBannerReportEvent::Send(_typePlacement);
    analytics::AdRevenueReportEvent::Send(_currentBannerEcpm, "ad_revenue_banner");
    auto& count = frame::GameSettings::Instance().LocaleDataBase.CountBannerData;
    count.SetValue(count.Value() + 1);
    analytics::attribution_and_events::AdShowBannerReportEvent::Send(count.Value());
    // An eCPM is revenue per thousand showings, so one showing earns a thousandth: 2.5 is logged
    // as $0.0025.
    MvAdMediationLogger::Log(fmt::format("[Shown] AdType: Banner, placement: {}, revenue: ${}",
                                         PlacementName(_typePlacement), _currentBannerEcpm / 1000));
  });
}

void BannerHelper::OnClicked() {
  Post(this, [] { analytics::AdClickBannerReportEvent::Send("usual"); });
}

}  // namespace morvane::economy
