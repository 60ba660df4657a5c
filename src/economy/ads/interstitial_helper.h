#pragma once

#include "economy/ads/ads_presenter.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/util/date_time.h"

namespace morvane::economy {

// Every rule on when a full-screen advertisement without a reward may show; also the interstitial that may stand in
// for a rewarded video.
class InterstitialHelper final : public IRewardedAds, public platform::AdsListener, public Object {
 public:
  void SetAdsSplashScreenView(AdsSplashScreenView& view);

  // At each level's end, when its last word is found.
  void InitFullscreenCompleteLevel();
  // The continuation runs when the advertisement is gone, or at once when none shows.
  void ShowInterstitial(TypePlacement placement, Action continuation);

  bool IsShowedInterstitial() const { return _isShowedInterstitial; }
  bool IsAvailableInterstitial() const;
  static bool IsAvailable();
  void ShowedDateTimeInterstitialReInit();

  bool Show(RewardFinish finish, TypePlacement placement, int value, Action coverClose) override;
  bool IsLoaded() override;
  bool CanShow(TypePlacement placement) override;
  double CurrentECpm() override { return _currentECpm; }

  void OnLoaded() override;
  void OnShown() override;
  void OnShowFailed() override;
  void OnClicked() override;
  void OnClosed(bool watched) override;

 private:
  bool ShowInterstitialFinishLevel(TypePlacement placement, Action& continuation);
  void ShowInterstitialT(TypePlacement placement, Action continuation);
  // Whether the client took it.
  bool Start(TypePlacement placement, Action coverClose);

  DateTime _showDateTimeInterstitial{};
  TypePlacement _placementCompleteLevel = TypePlacement::FullscreenCompleteLevel;
  TypePlacement _showPlacement = TypePlacement::FullscreenCompleteLevel;
  RewardFinish _finishRewardVideo;
  Ref<AdsSplashScreenView> _adsSplashScreenView;
  double _currentECpm = 0;
  bool _isShowedInterstitial = false;
};

// Greets a player who comes back after a while with an interstitial, unless the game itself sent them away.
class CollapseExpandGameAds : public Component {
 public:
  // Raised on a resume that showed none.
  Event<> NotPauseIfNotShowAdsEvent;

  // Once the start-up sign-in is over, so that its screens do not count as leaving.
  void StartActivity();
  // Just before the game sends the player to a screen of its own: an advertisement, a store, a link.
  void SetBlock() { _isShowInterstitial = true; }
  void ResetState();

 private:
  void OnPause(bool paused) override;

  DateTime _startPause{};
  bool _isActivity = false;
  bool _isShowInterstitial = false;
};

}  // namespace morvane::economy
