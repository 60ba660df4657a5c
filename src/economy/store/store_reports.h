#pragma once

#include <optional>
#include <string_view>

namespace morvane::puzzle {
class LevelState;
}

// Reports of the store, and of the strip under the result windows.
namespace morvane::economy {

// The store shows, with what the player holds.
struct OpenDialogStoreReportEvent {
  static void Send();
};

struct ShopClickMoreReportEvent {
  static void Send();
};

// A video toward a store item was watched to its end.
struct ShopWatchRewardedReportEvent {
  static void Send(int currentProgress, int totalCount, std::string_view itemId);
};

// The level-rating row shows, and later hides with the player's choice. The levels are those just played.
struct LevelRateReportEvent {
  static void Send();
  static void Send(bool isGood, const puzzle::LevelState* state);
};

// Under the daily-result window the banner names the daily level; elsewhere the player's level.
struct FinalDialogBannerPlace {
  // Of the level that is being played or has just been won.
  static FinalDialogBannerPlace Current();

  std::optional<int> dailyLevel;
};

struct ShowFinalDialogBannerReportEvent {
  static void Send(std::string_view bannerId, std::string_view productType, FinalDialogBannerPlace place);
};

struct ClickFinalDialogBannerReportEvent {
  static void Send(std::string_view bannerId, std::string_view productType, FinalDialogBannerPlace place);
};

// The banner's goods were credited.
struct GetRewardFinalDialogNativeBannerReportEvent {
  static void Send(std::string_view bannerId, std::string_view productType, FinalDialogBannerPlace place);
};

}  // namespace morvane::economy
