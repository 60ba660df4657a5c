#pragma once

#include <optional>
#include <string_view>

namespace morvane::economy {

// Where an advertisement is shown. The name of each is what the advertising client and the reports are told.
enum class TypePlacement : int {
  RewardedGameScreenHint,
  RewardedFinalDialogPiggyBank,
  RewardedBonusDialogDouble,
  RewardedShop,
  RewardedOffer,
  RewardedDailySpin,
  DailyLevelRewardedHint,
  DailyLevelRewardedOffer,
  NoRewardedStitial,
  FullscreenCompleteLevel,
  FullscreenCompleteLevelFurther,
  FullscreenFromBackground,
  RewardedUnlockGift,
  RewardedDailyCollection,
  RewardedFinalDialogBanner,
  RewardedKitchenDialogPiggyBank,
  RewardedShopPiggyBank,
  RewardedDailyLevelSkipTime,
  RewardedDailyFinalDialogStar,
};

std::string_view PlacementName(TypePlacement placement);
std::optional<TypePlacement> PlacementNamed(std::string_view name);

// The banner's own placements.
enum class BannerPlacement : int { BannerOnGameScreen, BannerOnFinalScreen, BannerOnSpinScreen };

std::string_view PlacementName(BannerPlacement placement);

}  // namespace morvane::economy
