/*
 * Runs interstitials at a level's end, on return from the background, and in place of a rewarded
 * video. All three routes end in Start, which asks the client to show, blocks the return greeting
 * and puts up the cover holding the follow-up action. The client's closed or failed callback then
 * settles a waiting reward and hides the cover, which runs that action. The second class times the
 * player's absence and asks for the background interstitial. InitFullscreenCompleteLevel must run
 * before a level-end show, since it picks the placement that may pass.
 */
#include "economy/ads/interstitial_helper.h"

#include "analytics/reports/ads_reports.h"
#include "economy/ads/advertising.h"
#include "engine/util/clock.h"
#include "engine/util/random.h"
#include "frame/registry/main_thread_dispatcher.h"
#include "frame/registry/manager_singletons.h"
#include "frame/storage/game_settings.h"
#include "frame/storage/prefs.h"
#include "remote/config/remote_configs_manager.h"

namespace morvane::economy {
namespace {

using platform::AdFormat;

// Listeners hear from the client on its own thread, and go on from there on the main loop.
void Post(Owner owner, Action action) { frame::MainThreadDispatcher::Instance().Enqueue(owner, std::move(action)); }

bool IsLevelEnd(TypePlacement placement) {
  return placement == TypePlacement::FullscreenCompleteLevel ||
         placement == TypePlacement::FullscreenCompleteLevelFurther;
}

}  // namespace

// Reads which placement is allowed at this level's end; an unknown name or one that is no
// interstitial falls back to FullscreenCompleteLevel. If the configuration names
// FullscreenFromBackground, neither level-end placement matches it, and so no interstitial shows
// at a level's end.
void InterstitialHelper::InitFullscreenCompleteLevel() {
  const auto named = PlacementNamed(remote::Config().MvFullscreenCompleteLevelPlacement.Value());
  const bool isInterstitial = named && (IsLevelEnd(*named) || *named == TypePlacement::FullscreenFromBackground);
  _placementCompleteLevel = isInterstitial ? *named : TypePlacement::FullscreenCompleteLevel;
  _isShowedInterstitial = false;
}

void InterstitialHelper::ShowInterstitial(TypePlacement placement, Action continuation) {
  // Taken before the show, because OnShown reports this stored figure later.
  _currentECpm = Advertising::GetPredictedEcpm(AdFormat::Interstitial);
  if (IsLevelEnd(placement)) {
    if (ShowInterstitialFinishLevel(placement, continuation)) {
      _isShowedInterstitial = true;
    } else {
      Call(continuation);
    }
  } else if (placement == TypePlacement::FullscreenFromBackground) {
    // No level, delay or chance rule applies on this route; OnPause has already checked the
    // absence and the availability.
    ShowInterstitialT(placement, std::move(continuation));
  } else {
    Call(continuation);
  }
}

// The result tells who holds the continuation. It is moved out only after every rule has passed,
// so on false the caller still has it and must run it.
bool InterstitialHelper::ShowInterstitialFinishLevel(TypePlacement placement, Action& continuation) {
  const remote::RemoteConfigsManager& config = remote::Config();
  if (placement != _placementCompleteLevel || !IsAvailableInterstitial()) return false;
  if (frame::Prefs::Instance().CurrentLevel() < config.MvInterstitialLevelStart.Value()) return false;
  // The delay counts from the last interstitial that started by this class's own rules. With 3
  // minutes and a show at 10:00:00, one is refused up to and including 10:03:00.
  if (_showDateTimeInterstitial.AddMinutes(config.MvInterstitialDelay.Value()) >= Clock::Now()) return false;
  // The value is a percentage: at 30 the draws 0 to 29 pass, at 0 none does and at 100 all do.
  if (Random::Shared().Range(0, 100) >= config.MvInterstitialProb.Value()) return false;
  ShowInterstitialT(placement, std::move(continuation));
  return true;
}

// New players get a quiet period after their first load: with 600 seconds and a first load at
// 12:00:00, nothing is available until just after 12:10:00.
bool InterstitialHelper::IsAvailableInterstitial() const {
  const DateTime calm =
      frame::Prefs::Instance().DateFirstLoad().AddSeconds(remote::Config().MvNoFullscreenAdsStartDelay.Value());
  return Advertising::IsActivityAds() && RewardedCheckAvailable::Instance().IsLoaded(AdFormat::Interstitial) &&
         calm < Clock::Now();
}

bool InterstitialHelper::IsAvailable() { return AdKindOn("Interstitial"); }

bool InterstitialHelper::CanShow(TypePlacement placement) {
  const bool can = platform::Ads().CanShow(AdFormat::Interstitial, PlacementName(placement));
  MvAdMediationLogger::Log(
      fmt::format("[CanShow] AdType: Interstitial, placement: {} => {}", PlacementName(placement), can));
  return can;
}

void InterstitialHelper::ShowedDateTimeInterstitialReInit() { _showDateTimeInterstitial = Clock::Now(); }

void InterstitialHelper::ShowInterstitialT(TypePlacement placement, Action continuation) {
  _showPlacement = placement;
  // Start gets a copy of the continuation, so this one is still whole if any of the three steps
  // refuses. The order matters: Start has effects and must come last.
  const bool started = IsAvailable() && CanShow(placement) && Start(placement, continuation);
  MvAdMediationLogger::Log(fmt::format("[Show] AdType: Interstitial, placement: {}, revenue: ${}, isShow: {}",
                                       PlacementName(placement), _currentECpm / 1000, started));
  if (started) {
    ShowedDateTimeInterstitialReInit();
  } else {
    Call(continuation);
  }
}

bool InterstitialHelper::Start(TypePlacement placement, Action coverClose) {
  // The cover holds what follows the last advertisement until the game hears that it closed: another shown meanwhile
  // would take the cover's place, and that would never come.
  if (_adsSplashScreenView && _adsSplashScreenView->IsShown()) return false;
  if (!platform::Ads().Show(AdFormat::Interstitial, PlacementName(placement))) return false;
  // Only after the client accepts, so that a refusal leaves no block behind. Without the block,
  // the pause and resume around the advertisement would count as the player leaving and could
  // bring a second one.
  frame::Services().CollapseExpandGameAds().SetBlock();
  _adsSplashScreenView->ReInit(std::move(coverClose));
  return true;
}

// On false neither action will run, so the caller has to go on by itself. Unlike
// ShowInterstitialT, this asks neither IsAvailable nor CanShow, and it does not restart the delay
// between interstitials.
bool InterstitialHelper::Show(RewardFinish finish, TypePlacement placement, int, Action coverClose) {
  _currentECpm = Advertising::GetPredictedEcpm(AdFormat::Interstitial);
  _showPlacement = placement;
  if (!Start(placement, std::move(coverClose))) return false;
  // Only a show that started holds on to the reward; a refused one has already said no.
  _finishRewardVideo = std::move(finish);
  return true;
}

bool InterstitialHelper::IsLoaded() {
  return IsAvailable() && RewardedCheckAvailable::Instance().IsLoaded(AdFormat::Interstitial);
}

void InterstitialHelper::OnLoaded() {
  Post(this, [] { RewardedCheckAvailable::Instance().StartCheckAvailable(AdFormat::Interstitial); });
}

void InterstitialHelper::SetAdsSplashScreenView(AdsSplashScreenView& view) { _adsSplashScreenView = view; }

void InterstitialHelper::OnShown() {
  Post(this, [this] {
    analytics::ads::AdShowInterstitialReportEvent::Send(PlacementName(_showPlacement));
    analytics::AdShownInterstitialReportEvent::Send(_showPlacement);
    analytics::AdRevenueInterstitialReportEvent::Send(_currentECpm);
    auto& count = frame::GameSettings::Instance().LocaleDataBase.CountInterstitialData;
    // Raised before the report below, which carries the new total: after 4 showings the next one
    // sends 5.
    count.SetValue(count.Value() + 1);
    analytics::attribution_and_events::AdShowInterstitialReportEvent::Send(count.Value());
  });
}

void InterstitialHelper::OnShowFailed() {
  Post(this, [this] {
    log::Info("Interstitial Show Failed");
    // A reward that was waiting on this one is not earned, and is told so once.
    Call(std::exchange(_finishRewardVideo, {}), false);
    // Hiding runs the action given to Start, so the game also goes on when a show fails after it
    // was accepted.
    if (_adsSplashScreenView) _adsSplashScreenView->Hide();
  });
}

void InterstitialHelper::OnClicked() {
  Post(this, [this] { analytics::AdClickInterstitialReportEvent::Send(PlacementName(_showPlacement)); });
}

void InterstitialHelper::OnClosed(bool) {
  Post(this, [this] {
    // An interstitial in place of a rewarded video always earns the reward.
    Call(std::exchange(_finishRewardVideo, {}), true);
    // After the reward, so that the cover's action finds it already settled.
    if (_adsSplashScreenView) _adsSplashScreenView->Hide();
  });
}

// Coming back.

void CollapseExpandGameAds::StartActivity() {
  _isActivity = true;
  ResetState();
}

void CollapseExpandGameAds::ResetState() {
  _isShowInterstitial = false;
  _startPause = Clock::Now();
}

// A resume ends in one of three ways: it lifts a block in silence, asks for an interstitial, or
// raises the event.
void CollapseExpandGameAds::OnPause(bool paused) {
  if (!_isActivity || !Advertising::IsActivityAds()) {
    if (!paused) NotPauseIfNotShowAdsEvent.Raise();
    return;
  }
  // The block outlasts the pause and is lifted by the resume after it, so one SetBlock covers one
  // trip away.
  if (_isShowInterstitial) {
    if (!paused) ResetState();
    return;
  }
  if (paused) {
    _startPause = Clock::Now();
    return;
  }
  InterstitialHelper* interstitials = Presenter() ? &Presenter()->GetInterstitialHelper() : nullptr;
  // Measured from the last pause. With a delay of 30 seconds, 29.5 away is too short and 30 is
  // enough.
  const double away = (Clock::Now() - _startPause).TotalSeconds();
  if (interstitials && away >= remote::Config().MvInterstitialBgDelay.Value() &&
      interstitials->IsAvailableInterstitial()) {
    interstitials->ShowInterstitial(TypePlacement::FullscreenFromBackground, {});
  } else {
    NotPauseIfNotShowAdsEvent.Raise();
  }
}

}  // namespace morvane::economy
