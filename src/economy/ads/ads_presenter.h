#pragma once

#include <functional>
#include <map>
#include <memory>

#include "economy/ads/type_placement.h"
#include "engine/core/action.h"
#include "engine/task/task.h"
#include "frame/registry/singleton.h"
#include "platform/ads/ads_client.h"

namespace morvane::economy {

class AdsSplashScreenView;
class InterstitialHelper;
class NativeAdsHelper;

// Told once whether the player earned the reward.
using RewardFinish = std::function<void(bool)>;

// One kind of advertisement that can pay a reward.
class IRewardedAds {
 public:
  virtual ~IRewardedAds() = default;

  // Whether it started. If so, `finish` hears the result later.
  virtual bool Show(RewardFinish finish, TypePlacement placement, int value, Action coverClose) = 0;
  virtual bool IsLoaded() = 0;
  virtual bool CanShow(TypePlacement placement) = 0;
  virtual double CurrentECpm() = 0;
};

// The last known loaded state of each format, asked of the client every 10 s while loaded and every 0.5 s while not,
// from its first "loaded" on.
class RewardedCheckAvailable : public frame::Singleton<RewardedCheckAvailable>, public Object {
 public:
  static constexpr float CoolDownUpdate = 10;
  static constexpr float CoolDownUpdateAfterNegativeResult = 0.5f;

  void StartCheckAvailable(platform::AdFormat format);
  bool UpdateState(platform::AdFormat format);
  // False offline, and before the first answer.
  bool IsLoaded(platform::AdFormat format) const;

 private:
  friend Singleton;
  RewardedCheckAvailable() = default;

  Task<> Poll(platform::AdFormat format);

  std::map<platform::AdFormat, bool> _isLoaded;
};

// The client's rewarded video.
class RewardedHelper final : public IRewardedAds, public platform::AdsListener, public Object {
 public:
  static bool IsDailyLevel();
  static TypePlacement RewardedGameScreenHint();
  static TypePlacement RewardedOffer();

  void SetAdsSplashScreenView(AdsSplashScreenView& view);

  bool Show(RewardFinish finish, TypePlacement placement, int value, Action coverClose) override;
  bool IsLoaded() override;
  bool CanShow(TypePlacement placement) override;
  double CurrentECpm() override { return _currentECpm; }

  void OnLoaded() override;
  void OnShown() override;
  void OnShowFailed() override;
  void OnClosed(bool watched) override;

 private:
  void Closed(bool watched);

  RewardFinish _finishRewardVideo;
  int _valueRewardedVideo = 0;
  TypePlacement _typePlacement{};
  Ref<AdsSplashScreenView> _adsSplashScreenView;
  double _currentECpm = 0;
};

// The one way to a reward for watching: the rewarded video, or else what the remote order lets stand in for it.
class AdsPresenter {
 public:
  AdsPresenter();
  ~AdsPresenter();

  void Init();

  // Whether an advertisement started. `finish` is called once: later when one did, at once with false when none did.
  // `coverClose` runs when the cover goes; by default play is switched back on.
  bool Show(RewardFinish finish, TypePlacement placement, int value, Action coverClose = {});
  bool IsLoaded() const;

  InterstitialHelper& GetInterstitialHelper() { return *_interstitialHelper; }
  RewardedHelper& GetRewardedHelper() { return *_rewardedHelper; }

 private:
  IRewardedAds* Helper(int adType) const;
  void ShowNotice(TypePlacement placement, const std::string& suffix) const;

  std::unique_ptr<InterstitialHelper> _interstitialHelper;
  std::unique_ptr<RewardedHelper> _rewardedHelper;
  std::unique_ptr<NativeAdsHelper> _nativeAdsHelper;
  bool _isInit = false;
};

// The main scene's, or null before it exists.
AdsPresenter* Presenter();
// Whether a rewarded video could be shown now; false before the advertising exists.
bool IsRewardedLoaded();

}  // namespace morvane::economy
