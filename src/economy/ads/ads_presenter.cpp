/*
 * Chooses the advertisement that pays a reward and carries its result back to the caller.
 * AdsPresenter walks the remote order, takes the first kind that is loaded and hands it the
 * caller's action; when none starts, it shows a notice and answers false at once. RewardedHelper
 * keeps one accepted show in its fields and moves the client's events to the main loop. The first
 * loaded event starts a poll, whose stored answers tell whether a video is ready. Init must run
 * first, as nothing counts as loaded before it.
 */
#include "economy/ads/ads_presenter.h"

#include "analytics/reports/ads_reports.h"
#include "analytics/reports/user_properties.h"
#include "economy/ads/advertising.h"
#include "economy/ads/interstitial_helper.h"
#include "economy/ads/native_ads.h"
#include "engine/io/http.h"
#include "engine/task/waits.h"
#include "frame/registry/main_thread_dispatcher.h"
#include "frame/registry/manager_singletons.h"
#include "frame/storage/game_settings.h"
#include "frame/storage/prefs.h"
#include "presentation/widgets/info_header.h"
#include "puzzle/flow/game_controller.h"
#include "puzzle/state/level_state.h"
#include "remote/config/remote_configs_manager.h"
#include "remote/documents/rewarded_ads_documents.h"

namespace morvane::economy {
namespace {

using platform::AdFormat;
using AdType = remote::MvRewardedAdsNotAvailableLogicData::AdType;

// Listeners hear from the client on its own thread, and go on from there on the main loop.
void Post(Owner owner, Action action) { frame::MainThreadDispatcher::Instance().Enqueue(owner, std::move(action)); }

// The default for a cover's closing; without a game controller there is no play to switch on.
void SwitchPlayOn() {
  if (auto* game = frame::Services().Find<puzzle::GameController>()) game->GameStateProcess().SetGameActivity(true);
}

}  // namespace

AdsPresenter* Presenter() {
  auto* advertising = frame::Services().Find<Advertising>();
  return advertising ? &advertising->GetAdsPresenter() : nullptr;
}

bool IsRewardedLoaded() {
  const AdsPresenter* presenter = Presenter();
  return presenter && presenter->IsLoaded();
}

// The polling.

void RewardedCheckAvailable::StartCheckAvailable(AdFormat format) {
  // An entry in the map means that a poll already runs for the format, so a later loaded event
  // only refreshes the state. The entry is made before the poll is spawned, which keeps it to one
  // loop for each format.
  if (_isLoaded.contains(format)) {
    UpdateState(format);
    return;
  }
  _isLoaded[format] = false;
  Spawn(this, Poll(format));
}

Task<> RewardedCheckAvailable::Poll(AdFormat format) {
  while (true) {
    const bool loaded = UpdateState(format);
    // The answer picks the wait: 10 s after a yes, 0.5 s after a no. Being offline counts as a no,
    // so the return of the network is noticed soon.
    co_await Delay(loaded ? CoolDownUpdate : CoolDownUpdateAfterNegativeResult);
  }
}

bool RewardedCheckAvailable::UpdateState(AdFormat format) {
  // Offline, the stored answer is left as it was. IsLoaded checks the network itself, so the old
  // answer is not given out meanwhile.
  if (!http::IsReachable()) return false;
  const bool loaded = platform::Ads().IsLoaded(format);
  _isLoaded[format] = loaded;
  MvAdMediationLogger::Log(
      fmt::format("[isLoaded] AdType: {} => {}", MvAdMediationLogger::AdType(format), loaded ? "True" : "False"));
  return loaded;
}

bool RewardedCheckAvailable::IsLoaded(AdFormat format) const {
  if (!http::IsReachable()) return false;
  const auto found = _isLoaded.find(format);
  return found != _isLoaded.end() && found->second;
}

// The rewarded video.

bool RewardedHelper::IsDailyLevel() {
  auto* game = frame::Services().Find<puzzle::GameController>();
  return game && game->LevelState().IsDailyLevel();
}

TypePlacement RewardedHelper::RewardedGameScreenHint() {
  return IsDailyLevel() ? TypePlacement::DailyLevelRewardedHint : TypePlacement::RewardedGameScreenHint;
}

TypePlacement RewardedHelper::RewardedOffer() {
  return IsDailyLevel() ? TypePlacement::DailyLevelRewardedOffer : TypePlacement::RewardedOffer;
}

bool RewardedHelper::Show(RewardFinish finish, TypePlacement placement, int value, Action coverClose) {
  _currentECpm = Advertising::GetPredictedEcpm(AdFormat::Rewarded);
  // As for an interstitial: not while the last advertisement's cover still waits to hear that it closed.
  if (_adsSplashScreenView && _adsSplashScreenView->IsShown()) return false;
  // The action, placement and value are stored only once the client has accepted, so a refusal
  // leaves those of an earlier show alone. The events that read them are posted to the main loop.
  if (!platform::Ads().Show(AdFormat::Rewarded, PlacementName(placement))) return false;
  _finishRewardVideo = std::move(finish);
  _typePlacement = placement;
  _valueRewardedVideo = value;
  frame::Services().CollapseExpandGameAds().SetBlock();
  _adsSplashScreenView->ReInit(std::move(coverClose));
  return true;
}

bool RewardedHelper::IsLoaded() {
  return AdKindOn("Rewarded") && RewardedCheckAvailable::Instance().IsLoaded(AdFormat::Rewarded);
}

bool RewardedHelper::CanShow(TypePlacement placement) {
  const bool can = platform::Ads().CanShow(AdFormat::Rewarded, PlacementName(placement));
  MvAdMediationLogger::Log(
      fmt::format("[CanShow] AdType: Rewarded, placement: {} => {}", PlacementName(placement), can));
  return can;
}

void RewardedHelper::OnLoaded() {
  Post(this, [] { RewardedCheckAvailable::Instance().StartCheckAvailable(AdFormat::Rewarded); });
}

void RewardedHelper::SetAdsSplashScreenView(AdsSplashScreenView& view) { _adsSplashScreenView = view; }

void RewardedHelper::OnShown() {
  Post(this, [this] {
    analytics::AdStartRewardedReportEvent::Send(_typePlacement);
    auto& count = frame::GameSettings::Instance().LocaleDataBase.CountRewardedData;
    // The stored count is raised first and then reported: after four videos the fifth saves and
    // sends 5.
    count.SetValue(count.Value() + 1);
    analytics::AdShowRewardedReportEvent::Send(count.Value());
  });
}

// Once the client has accepted a show, the caller hears of it once: a failure is no reward.
void RewardedHelper::OnShowFailed() {
  Post(this, [this] { Closed(false); });
}

void RewardedHelper::OnClosed(bool watched) {
  Post(this, [this, watched] { Closed(watched); });
}

void RewardedHelper::Closed(bool watched) {
  if (watched) analytics::AdRevenueRewardedReportEvent::Send(_currentECpm);
  if (_adsSplashScreenView) _adsSplashScreenView->Hide();
  // The exchange empties the field before the action runs, so a second closing or failure cannot
  // run the same action again. The cover is hidden before the caller hears the result.
  Call(std::exchange(_finishRewardVideo, {}), watched);
  // The reports below are for watched videos only.
  if (!watched) return;
  analytics::AdShownRewardedReportEvent::Send(_typePlacement);
  analytics::AdShowRewardedVideoReportEvent::Send(PlacementName(_typePlacement), _valueRewardedVideo);
  analytics::RupSawRewardedVideoUserPropertyDelta::Send();
  analytics::OneShowedRewardedVideoReportEvent::Send();
}

// The presenter.

AdsPresenter::AdsPresenter()
    : _interstitialHelper(std::make_unique<InterstitialHelper>()),
      _rewardedHelper(std::make_unique<RewardedHelper>()),
      _nativeAdsHelper(std::make_unique<NativeAdsHelper>()) {}

AdsPresenter::~AdsPresenter() = default;

// Only the interstitial and rewarded helpers are made listeners here. Until the flag is set,
// IsLoaded answers false and Show chooses nothing.
void AdsPresenter::Init() {
  platform::Ads().SetListener(AdFormat::Interstitial, _interstitialHelper.get());
  platform::Ads().SetListener(AdFormat::Rewarded, _rewardedHelper.get());
  _isInit = true;
}

// The kind comes as an int because the header does not name the remote type. A value outside the
// three gives null, which both callers check for.
IRewardedAds* AdsPresenter::Helper(int adType) const {
  switch (static_cast<AdType>(adType)) {
    case AdType::Rewarded: return _rewardedHelper.get();
    case AdType::Interstitial: return _interstitialHelper.get();
    case AdType::Native: return _nativeAdsHelper.get();
  }
  return nullptr;
}

bool AdsPresenter::IsLoaded() const {
  if (!_isInit) return false;
  for (const AdType type : remote::Config().MvRewardedAdsNotAvailableLogic.Data()->Order()) {
    if (IRewardedAds* helper = Helper(static_cast<int>(type)); helper && helper->IsLoaded()) return true;
  }
  return false;
}

bool AdsPresenter::Show(RewardFinish finish, TypePlacement placement, int value, Action coverClose) {
  const auto logic = remote::Config().MvRewardedAdsNotAvailableLogic.Data();
  if (!coverClose) coverClose = SwitchPlayOn;
  TypePlacement showPlacement = placement;
  std::string suffix;
  IRewardedAds* chosen = nullptr;
  AdType chosenType = AdType::Rewarded;
  if (_isInit) {
    for (const AdType type : logic->Order()) {
      if (type != AdType::Rewarded) {
        showPlacement = TypePlacement::NoRewardedStitial;
        suffix += fmt::format("_{}_{}", PlacementName(TypePlacement::NoRewardedStitial),
                              remote::MvRewardedAdsNotAvailableLogicData::Name(type));
      }
      IRewardedAds* helper = Helper(static_cast<int>(type));
      if (helper && helper->IsLoaded()) {
        chosen = helper;
        chosenType = type;
        break;
      }
    }
  }

  if (chosen && chosenType != AdType::Rewarded) {
    finish = [finish = std::move(finish), placement, value, isNative = chosenType == AdType::Native](bool result) {
      Call(finish, result);
      analytics::AdShowRewardedVideoReportEvent::Send(PlacementName(placement), value, isNative);
    };
  }
  // With this testing switch on, the reward is given at once without a show, though only if some
  // kind was loaded.
  if (chosen && AdTestingSays(&AdTesting::skipsShows)) {
    Call(finish, true);
    return true;
  }
  if (chosen) {
    _interstitialHelper->ShowedDateTimeInterstitialReInit();
    // CanShow comes first, and its refusal skips Show. `finish` is passed as a copy, because a
    // failed start still needs it for the false below; moving it here would lose the caller's
    // answer.
    const bool started = chosen->CanShow(showPlacement) && chosen->Show(finish, showPlacement, value, coverClose);
    // An eCPM is the revenue of a thousand showings, so one is worth a thousandth: 12 gives
    // $0.012.
    MvAdMediationLogger::Log(fmt::format("[Show] AdType: {}, placement: {}, revenue: ${}, isShow => {}",
                                         remote::MvRewardedAdsNotAvailableLogicData::Name(chosenType),
                                         PlacementName(showPlacement), chosen->CurrentECpm() / 1000, started));
    if (started) return true;
  }
  // Reached when no kind was loaded or the chosen one did not start; the kinds after it in the
  // order are not tried.
  ShowNotice(placement, suffix);
  Call(finish, false);
  return false;
}

void AdsPresenter::ShowNotice(TypePlacement placement, const std::string& suffix) const {
  // Without a header on the scene the notice is dropped, and the caller still gets its false.
  if (auto* notice = frame::Services().Find<presentation::InfoHeader>()) {
    notice->Show(fmt::format("{}{}", PlacementName(placement), suffix));
  }
}

}  // namespace morvane::economy
