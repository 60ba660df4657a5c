/*
 * Turns advertisement happenings into events, with the set of backends chosen by the kind of
 * report. Shows and clicks go to all of them, the partner's events only to the events backend.
 * Revenue takes two steps: a first queued item computes the value when its turn comes, and the
 * events that it makes are queued in their turn. Two of the reports keep a stored state, so that
 * they do not repeat themselves.
 */
#include "analytics/reports/ads_reports.h"

#include <array>

#include "analytics/core/analytics_helper_manager.h"
#include "analytics/core/analytics_manager.h"
#include "analytics/core/report.h"
#include "analytics/reports/lifecycle_reports.h"
#include "analytics/reports/user_properties.h"
#include "economy/ads/type_placement.h"
#include "engine/util/strings.h"
#include "frame/storage/game_settings.h"
#include "frame/storage/prefs.h"

namespace morvane::analytics {
namespace {

using economy::BannerPlacement;
using economy::TypePlacement;

// Each list holds the counts that SessionsCountReportEvent is given as milestones for one format.
constexpr std::array kBannerMilestones{25, 50, 80, 110, 150};
constexpr std::array kInterstitialMilestones{2, 5, 10, 20};
constexpr std::array kRewardedMilestones{5, 10, 25};

// What the revenue events say of the network behind the mediation.
constexpr std::string_view kAdPlatform = "AdMediation";
constexpr std::string_view kAdSource = "morvane_local";
constexpr std::string_view kAdUnitName = "6d6f7276616e6531";

// The attribution backend still takes only the names on its whitelist.
constexpr SendType kAdsAnalytics = SendType::All;

std::string_view InterstitialName(TypePlacement placement) {
  using enum TypePlacement;
  switch (placement) {
    case NoRewardedStitial: return "NoRewardedStitial";
    case FullscreenCompleteLevel: return "CompleteLevel";
    case FullscreenCompleteLevelFurther: return "CompleteLevelNext";
    case FullscreenFromBackground: return "FromBackground";
    // An empty name makes SendPartner send nothing, so a new placement stays unreported until it
    // gets a case here.
    default: return {};
  }
}

void SendPartner(std::string_view event, std::string_view placement) {
  if (!placement.empty()) Report(std::string(event), {{"Placement", placement}}, SendType::EventsAnalytics);
}

}  // namespace

void AdRevenueReportEvent::Send(double ecpm, std::string_view eventName) {
  // The send runs in a later frame, when the text behind the view may be gone, so it captures a
  // string of its own.
  const std::string name(eventName);
  AnalyticsHelperManager::Instance().Enqueue({
      .type = SendType::EventsAnalytics,
      .send = [ecpm, name] { SendRevenueReports(ecpm / 1000, name); },
      .eventName = name,
  });
}

// Runs from the events queue. The reports made here go to the end of the queues and are sent in
// later frames.
void AdRevenueReportEvent::SendRevenueReports(double value, const std::string& eventName) {
  Report(eventName, {{"value", value}, {"currency", "USD"}},
         SendType::EventsAnalytics | SendType::AttributionAnalytics);
  // The prefix "ad_revenue_" has 11 letters, so "ad_revenue_rewarded" leaves "rewarded", which
  // becomes "REWARDED" below. A name without the prefix is used whole.
  std::string format = eventName.starts_with("ad_revenue_") ? eventName.substr(11) : eventName;
  // std::toupper is undefined for negative values, and a plain char can be negative, hence the
  // cast to unsigned char.
  for (char& letter : format) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  BackendAdRevenueReportEvent::Send(format, value);
  // The same impression is sent under two event names with equal parameters.
  BackendAdImpressionReportEvent::Send("mv_ad_impression", format, value);
  BackendAdImpressionReportEvent::Send("ad_impression", format, value);
}

void AdRevenueInterstitialReportEvent::Send(double ecpm) {
  AdRevenueReportEvent::Send(ecpm, "ad_revenue_interstitial");
}

void AdRevenueRewardedReportEvent::Send(double ecpm) { AdRevenueReportEvent::Send(ecpm, "ad_revenue_rewarded"); }

void BackendAdRevenueReportEvent::Send(std::string_view adFormat, double value) {
  Report("ad_revenue", {{"ad_format", adFormat}, {"value", value}, {"currency", "USD"}}, SendType::EventsAnalytics);
}

void BackendAdImpressionReportEvent::Send(std::string_view eventName, std::string_view adFormat, double value) {
  Report(std::string(eventName),
         {{"ad_platform", kAdPlatform},
          {"ad_source", kAdSource},
          {"ad_unit_name", kAdUnitName},
          {"ad_format", adFormat},
          {"value", value},
          {"currency", "USD"}},
         SendType::EventsAnalytics);
}

void attribution_and_events::AdShowBannerReportEvent::Send(int count) {
  SessionsCountReportEvent::Send("ad_show_banner", count, kBannerMilestones);
}

void attribution_and_events::AdShowInterstitialReportEvent::Send(int count) {
  SessionsCountReportEvent::Send("ad_show_interstitial", count, kInterstitialMilestones);
}

void AdShowRewardedReportEvent::Send(int count) {
  SessionsCountReportEvent::Send("ad_show_rewarded", count, kRewardedMilestones);
}

void ads::AdShowBannerReportEvent::Send(std::string_view placement) {
  Report("ad_show_banner", {{"type", placement}}, kAdsAnalytics);
}

void ads::AdShowInterstitialReportEvent::Send(std::string_view placement) {
  Report("ad_show_interstitial", {{"placement", placement}}, kAdsAnalytics);
}

void AdClickBannerReportEvent::Send(std::string_view type) {
  Report("ad_click_banner", {{"type", type}}, kAdsAnalytics);
}

void AdClickInterstitialReportEvent::Send(std::string_view placement) {
  Report("ad_click_interstitial", {{"placement", placement}}, kAdsAnalytics);
}

void AdShowRewardedVideoReportEvent::Send(std::string_view placement, int coins) {
  Report("ad_show_rewarded", {{"placement", placement}, {"coins", coins}}, kAdsAnalytics);
}

// The third argument picks this overload, which has an event name of its own, so these shows do
// not mix with the rewarded videos watched to the end.
void AdShowRewardedVideoReportEvent::Send(std::string_view placement, int coins, bool isNative) {
  Report("show_ad_instead_rewarded",
         {{"type", isNative ? "native" : "interstitial"}, {"placement", placement}, {"coins", coins}}, kAdsAnalytics);
}

void OneShowedRewardedVideoReportEvent::Send() {
  auto& once = frame::GameSettings::Instance().LocaleDataBase.OneShowedRewardedVideo;
  // The stored flag lets only the first call through. It is set before the report is queued, so a
  // second call sends nothing even while the first still waits.
  if (once.Value()) return;
  once.SetValue(true);
  Report("one_showed_rewarded_video", {}, kAdsAnalytics);
}

void AdShownBannerReportEvent::Send(BannerPlacement placement) {
  // Any placement other than the game screen is reported as the final dialog.
  SendPartner("Ad_Shown_Banner", placement == BannerPlacement::BannerOnGameScreen ? "GameScreen" : "FinalDialog");
}

void AdShownInterstitialReportEvent::Send(TypePlacement placement) {
  SendPartner("Ad_Shown_Interstitial", InterstitialName(placement));
}

// The daily level shares its names with the ordinary game, so the hints of both are reported as
// "GameScreenHint". The started and the shown event both take their name from here, which keeps
// the two comparable.
std::string_view AdStartRewardedReportEvent::GetValuePlacement(TypePlacement placement) {
  using enum TypePlacement;
  switch (placement) {
    case RewardedGameScreenHint:
    case DailyLevelRewardedHint: return "GameScreenHint";
    case RewardedFinalDialogPiggyBank: return "PiggyBank";
    case RewardedBonusDialogDouble: return "BonusWords";
    case RewardedShop: return "Shop";
    case RewardedOffer:
    case DailyLevelRewardedOffer: return "Offer";
    case RewardedDailySpin: return "DailySpin";
    case RewardedUnlockGift: return "UnlockGift";
    default: return {};
  }
}

void AdStartRewardedReportEvent::Send(TypePlacement placement) {
  SendPartner("Ad_Start_Rewarded", GetValuePlacement(placement));
}

void AdShownRewardedReportEvent::Send(TypePlacement placement) {
  SendPartner("Ad_Shown_Rewarded", AdStartRewardedReportEvent::GetValuePlacement(placement));
}

void AdMediationKeywordsReportEvent::Send(const std::string& keywords) {
  frame::Prefs& prefs = frame::Prefs::Instance();
  // Only the last reported text is remembered. The keywords A, B and then A again make three
  // reports, while A twice in a row makes one.
  if (keywords.empty() || keywords == prefs.AdMediationKeywordsState()) return;
  prefs.SetAdMediationKeywordsState(keywords);
  Report("adMediation_keywords", {{"keywords", keywords}});
}

}  // namespace morvane::analytics
