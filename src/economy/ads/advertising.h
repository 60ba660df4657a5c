#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/action.h"
#include "engine/scene/component.h"
#include "frame/startup/async_steps.h"
#include "platform/ads/ads_client.h"

namespace morvane::economy {

class AdCard;
class AdsPresenter;
class BannerHelper;

// The advertising code's own log, for testers.
struct MvAdMediationLogger {
  enum class LogLevel { None, Info };

  static void SetLogLevel(LogLevel level) { _logLevel = level; }
  // Written only at Info.
  static void Log(std::string_view message);
  static std::string_view AdType(platform::AdFormat format);

 private:
  static inline LogLevel _logLevel = LogLevel::None;
};

// Starts the advertising client, once a process, from the loading screen.
// What a tester may change in the advertising. Each part left unset keeps the advertising as a player has it.
struct AdTesting {
  // Whether an advertisement of this kind ("Rewarded", "Interstitial", "Native") may show.
  std::function<bool(std::string_view kind)> isKindOn;
  // A chosen advertisement counts as watched without showing.
  std::function<bool()> skipsShows;
  // The networks' test advertisements, the client's verbose log, and the mediation's log of each showing; read as the
  // advertising starts.
  std::function<bool()> testAds;
  std::function<bool()> verboseLog;
  std::function<bool()> mediationLog;
};
void SetAdTesting(AdTesting testing);
const AdTesting& CurrentAdTesting();
// The part, or false where it is unset; a kind of advertisement is on where its part is unset.
bool AdKindOn(std::string_view kind);
bool AdTestingSays(const std::function<bool()> AdTesting::* part);

struct AdMediationInitializer {
  static void Initialize();
  static bool IsActivityAds();
  static void DisableNetworks();
  // A feature names more networks to switch off as the client starts (those that the tester switched off).
  static void AddDisabledNetworks(std::function<std::vector<std::string>()> networks);
};

// What the game shows over itself while a full-screen advertisement is up, until the client reports it gone or the
// player taps it. Its action runs once per showing.
class AdsSplashScreenView : public Component {
 public:
  void ReInit(Action callback);
  void Hide();
  void OnClick() { Hide(); }

  bool IsShown() const;

 private:
  void OnCreate() override;

  Action _callback;
  bool _isInit = false;
};

// The main scene's advertising: it attaches the listeners, keeps the keywords and the revenue factor up to date and
// owns the banner and the presenter of rewarded and interstitial advertisements.
class Advertising : public Component, public frame::IAsyncAwake {
 public:
  Advertising();
  ~Advertising() override;

  Task<> AwakeCall(frame::BreakerHelper& breakerHelper) override;

  static bool IsActivityAds() { return AdMediationInitializer::IsActivityAds(); }
  static double GetPredictedEcpm(platform::AdFormat format);
  static void ShowTestScreen();

  void UpdateMvAdMediationKeywords();

  AdsPresenter& GetAdsPresenter() { return *_adsPresenter; }
  BannerHelper& GetBannerHelper() { return *_bannerHelper; }
  AdsSplashScreenView& SplashScreen() { return *adsSplashScreenView; }

 private:
  void OnCreate() override;

  static inline float _ecpmMultiplier = 1;

  Ref<AdsSplashScreenView> adsSplashScreenView;
  Ref<Node> bannerStrip;
  Ref<AdCard> adCard;
  std::unique_ptr<BannerHelper> _bannerHelper;
  std::unique_ptr<AdsPresenter> _adsPresenter;
};

}  // namespace morvane::economy
