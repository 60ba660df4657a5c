#pragma once

#include <string>
#include <string_view>

namespace morvane::economy {
enum class TypePlacement : int;
enum class BannerPlacement : int;
}  // namespace morvane::economy

// Reports on the advertisements that were shown, tapped and paid by.
namespace morvane::analytics {

// The revenue of one advertisement: queued behind the events before it, then sent as three kinds of event.
struct AdRevenueReportEvent {
  // `ecpm` is in dollars per thousand; the name is "ad_revenue_<format>".
  static void Send(double ecpm, std::string_view eventName);
  static void SendRevenueReports(double value, const std::string& eventName);
};

struct AdRevenueInterstitialReportEvent {
  static void Send(double ecpm);
};

struct AdRevenueRewardedReportEvent {
  static void Send(double ecpm);
};

struct BackendAdRevenueReportEvent {
  static void Send(std::string_view adFormat, double value);
};

struct BackendAdImpressionReportEvent {
  static void Send(std::string_view eventName, std::string_view adFormat, double value);
};

// Milestones of the advertisements seen since install, once each.
namespace attribution_and_events {

struct AdShowBannerReportEvent {
  static void Send(int count);
};

struct AdShowInterstitialReportEvent {
  static void Send(int count);
};

}  // namespace attribution_and_events

struct AdShowRewardedReportEvent {
  static void Send(int count);
};

namespace ads {

struct AdShowBannerReportEvent {
  static void Send(std::string_view placement);
};

struct AdShowInterstitialReportEvent {
  static void Send(std::string_view placement);
};

}  // namespace ads

struct AdClickBannerReportEvent {
  static void Send(std::string_view type = "usual");
};

struct AdClickInterstitialReportEvent {
  static void Send(std::string_view placement);
};

struct AdShowRewardedVideoReportEvent {
  // A rewarded video watched to the end.
  static void Send(std::string_view placement, int coins);
  // Another advertisement shown in place of a rewarded video.
  static void Send(std::string_view placement, int coins, bool isNative);
};

// The first rewarded video ever watched to the end.
struct OneShowedRewardedVideoReportEvent {
  static void Send();
};

// For the marketing partner, which has names of its own for some placements; the others send nothing.
struct AdShownBannerReportEvent {
  static void Send(economy::BannerPlacement placement);
};

struct AdShownInterstitialReportEvent {
  static void Send(economy::TypePlacement placement);
};

struct AdStartRewardedReportEvent {
  static void Send(economy::TypePlacement placement);
  static std::string_view GetValuePlacement(economy::TypePlacement placement);
};

struct AdShownRewardedReportEvent {
  static void Send(economy::TypePlacement placement);
};

// Keywords that are not empty and differ from those reported last.
struct AdMediationKeywordsReportEvent {
  static void Send(const std::string& keywords);
};

}  // namespace morvane::analytics
