/*
 * Prepares the advertising client and ties it to the main scene. Initialize hands the client its
 * settings and the networks to leave out, and only then starts it. The Advertising component
 * creates its nodes and helpers in OnCreate; AwakeCall relies on them when it connects the stage,
 * the banner listener and the shared cover. The testing hooks live in one process-wide value that
 * both paths read once, so they must be set beforehand. The destructor detaches what the client
 * was given.
 */
#include "economy/ads/advertising.h"

#include <array>

#include "analytics/attribution/attribution_manager.h"
#include "analytics/reports/ads_reports.h"
#include "analytics/reports/user_properties.h"
#include "economy/ads/ad_card.h"
#include "economy/ads/ads_presenter.h"
#include "economy/ads/banner_helper.h"
#include "economy/ads/interstitial_helper.h"
#include "engine/input/touchable.h"
#include "frame/registry/manager_singletons.h"
#include "frame/storage/game_settings.h"
#include "frame/storage/prefs.h"
#include "remote/config/remote_configs_manager.h"
#include "ui/box.h"

namespace morvane::economy {
namespace {

// Networks that the game never uses.
constexpr std::array kDisableNetworks{"chartboost", "inmobi", "tapjoy", "smaato", "startapp", "ogury"};

// A static inside a function is built on the first call, so a feature can register even from
// another file's static initialiser. It keeps functions rather than names, so each is asked for
// its current answer when DisableNetworks runs.
std::vector<std::function<std::vector<std::string>()>>& DisabledNetworks() {
  static std::vector<std::function<std::vector<std::string>()>> networks;
  return networks;
}

// Whose advertisements these are, at the mediation service. Not a secret: it is in every copy of the game.
constexpr std::string_view kApplicationKey = "4d6f7276616e6541647350726f6a656374303030303030";

}  // namespace

void MvAdMediationLogger::Log(std::string_view message) {
  if (_logLevel != LogLevel::None) log::Info("MV AdMediation Info: {}", message);
}

// Native has no name here and gives UNKNOWN, as would a value outside the enum.
std::string_view MvAdMediationLogger::AdType(platform::AdFormat format) {
  switch (format) {
    case platform::AdFormat::Interstitial: return "INTERSTITIAL";
    case platform::AdFormat::Banner: return "BANNER";
    case platform::AdFormat::Rewarded: return "REWARDED";
    case platform::AdFormat::Native: break;
  }
  return "UNKNOWN";
}

bool AdMediationInitializer::IsActivityAds() {
  return frame::GameSettings::Instance().LocaleData.ActivityAdsData.IsActivityAds();
}

void AdMediationInitializer::DisableNetworks() {
  platform::AdsClient& client = platform::Ads();
  for (const char* network : kDisableNetworks) client.DisableNetwork(network);
  for (const auto& networks : DisabledNetworks()) {
    for (const std::string& network : networks()) client.DisableNetwork(network);
  }
}

namespace {

AdTesting& Testing() {
  static AdTesting testing;
  return testing;
}

}  // namespace

// Replaces the whole set: a part left unset in the new value goes back to its default, even if it
// was set before.
void SetAdTesting(AdTesting testing) { Testing() = std::move(testing); }
const AdTesting& CurrentAdTesting() { return Testing(); }
// An unset part means on here, the opposite of AdTestingSays, so that a game without testing hooks
// shows every kind.
bool AdKindOn(std::string_view kind) { return !Testing().isKindOn || Testing().isKindOn(kind); }
// Takes a pointer to a member, such as &AdTesting::testAds, so one function covers the three
// start-up switches and skipsShows.
bool AdTestingSays(const std::function<bool()> AdTesting::* part) {
  const std::function<bool()>& says = Testing().*part;
  return says && says();
}

void AdMediationInitializer::AddDisabledNetworks(std::function<std::vector<std::string>()> networks) {
  DisabledNetworks().push_back(std::move(networks));
}

void AdMediationInitializer::Initialize() {
  platform::AdsClient& client = platform::Ads();
  client.SetTestMode(AdTestingSays(&AdTesting::testAds));
  client.SetExtraData("attribution_id", analytics::AttributionManager::GetAttributionId());
  // Comes before the client starts. A function added after this point is not asked unless
  // DisableNetworks runs again.
  DisableNetworks();
  client.Initialize({.applicationKey = std::string(kApplicationKey), .banner = IsActivityAds()});
}

void AdsSplashScreenView::OnCreate() {
  Node& node = GetNode();
  node.SetSorting(SortingType::IosSplashScreen, 2);
  ui::Box(node).Dim("Cover").Click.Subscribe(this, [this] { OnClick(); });
  node.SetActive(false);
}

void AdsSplashScreenView::ReInit(Action callback) {
  _callback = std::move(callback);
  _isInit = true;
  GetNode().SetActive(true);
}

// Does nothing before the first ReInit. The action is taken out and the cover switched off before
// the action runs, so the action may show the cover again with a new one, and a second Hide, after
// a tap and then a close, does not repeat the old one.
void AdsSplashScreenView::Hide() {
  if (!_isInit) return;
  Action callback = std::exchange(_callback, {});
  GetNode().SetActive(false);
  Call(callback);
}

bool AdsSplashScreenView::IsShown() const { return GetNode().IsActive(); }

Advertising::Advertising() = default;
// The client holds a plain pointer to the banner helper. This body runs before the members are
// destroyed, so the pointer is cleared while the helper still exists.
Advertising::~Advertising() {
  platform::Ads().SetStage(nullptr);
  for (const auto format :
       {platform::AdFormat::Interstitial, platform::AdFormat::Banner, platform::AdFormat::Rewarded}) {
    platform::Ads().SetListener(format, nullptr);
  }
}

void Advertising::OnCreate() {
  Node& node = GetNode();
  bannerStrip = node.AddChild("BannerStrip", ui::BottomBand(BannerHelper::Height));
  bannerStrip->SetTakesInput(false);
  bannerStrip->SetActive(false);
  adsSplashScreenView = node.AddChild<AdsSplashScreenView>("AdsCover", Placement::Filling());
  adCard = node.AddChild<AdCard>("AdCard", Placement::Filling());
  _bannerHelper = std::make_unique<BannerHelper>();
  _adsPresenter = std::make_unique<AdsPresenter>();
}

Task<> Advertising::AwakeCall(frame::BreakerHelper& breakerHelper) {
  remote::RemoteConfigsManager& config = remote::Config();
  platform::Ads().SetVerboseLog(AdTestingSays(&AdTesting::verboseLog));
  MvAdMediationLogger::SetLogLevel(AdTestingSays(&AdTesting::mediationLog) ? MvAdMediationLogger::LogLevel::Info
                                                                           : MvAdMediationLogger::LogLevel::None);
  _ecpmMultiplier = config.MvEcpmMultiplier.Value();
  // Covers later changes to the configuration; the reads around it cover the values present at
  // start.
  config.SubscribeEventUpdateChangeStateValuesEvent(this, [this] {
    UpdateMvAdMediationKeywords();
    _ecpmMultiplier = remote::Config().MvEcpmMultiplier.Value();
  });
  UpdateMvAdMediationKeywords();

  platform::Ads().SetStage(&*adCard);
  platform::Ads().SetListener(platform::AdFormat::Banner, _bannerHelper.get());
  _adsPresenter->Init();
  _bannerHelper->Init(*bannerStrip);
  // Both helpers get the same cover, so only one full-screen advertisement at a time can keep its
  // action there.
  _adsPresenter->GetInterstitialHelper().SetAdsSplashScreenView(*adsSplashScreenView);
  _adsPresenter->GetRewardedHelper().SetAdsSplashScreenView(*adsSplashScreenView);
  co_await breakerHelper.Await();
}

void Advertising::UpdateMvAdMediationKeywords() {
  const std::string keywords = remote::Config().MvAdMediationKeywords.Value();
  platform::Ads().SetExtraData("keywords", keywords);
  analytics::AdMediationKeywordsReportEvent::Send(keywords);
  analytics::AdMediationKeywordsUserProperty::Send(keywords);
}

// The client's estimate scaled by the configured factor: 2.0 with a factor of 1.2 gives 2.4. Until
// AwakeCall has read the configuration the factor is 1.
double Advertising::GetPredictedEcpm(platform::AdFormat format) {
  return platform::Ads().PredictedEcpm(format) * _ecpmMultiplier;
}

void Advertising::ShowTestScreen() { platform::Ads().ShowTestScreen(); }

}  // namespace morvane::economy
