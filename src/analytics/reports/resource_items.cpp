/*
 * Maps each resource type to the bookings it makes in analytics. A booking names a currency, a
 * type and an id, and one grant can be booked under several currencies to show what was gained, by
 * which activity and from which source of revenue. Small helpers build the common patterns, and a
 * fixed table joins them to the types. Callers get a view into that table.
 */
#include "analytics/reports/resource_items.h"

namespace morvane::analytics {
namespace {

using Items = std::vector<ResourceItem>;

// These three differ only in the currency they book under. The id may be left out and is then
// empty, and the flow keeps the default of ResourceItem.
ResourceItem Coins(std::string_view type, std::string_view id = {}) { return {ResourceItem::CoinsCurrency, type, id}; }
ResourceItem Play(std::string_view type, std::string_view id = {}) { return {"CoreGameplay", type, id}; }
ResourceItem Revenue(std::string_view type, std::string_view id = {}) { return {"Revenue", type, id}; }

// For what is given without play or payment, so there is no CoreGameplay booking.
// DefaultDefaultHint gives "default" with "default_hint" in coins, and "core_gameplay" with
// "default_hint" in revenue.
Items Granted(std::string_view id) { return {Coins("default", id), Revenue("core_gameplay", id)}; }

Items Spent(std::string_view id) {
  // The one pattern that sets the flow, to Sink. A spending has this single booking, and its id
  // tells what was bought; the free hints use it as well.
  return {{ResourceItem::CoinsCurrency, "sink_resources", id, platform::ResourceFlowType::Sink}};
}

// Won by playing. The coins are booked under `group`.
Items Earned(std::string_view type, std::string_view id, std::string_view group) {
  // CityGift, for example, books "gift" with "city_gift" as play, "core_gameplay" with "city_gift"
  // as revenue, and "core_gameplay" with "gift" as coins. The group thus gathers several ids under
  // one heading in coins, while play and revenue keep them apart.
  return {Play(type, id), Revenue("core_gameplay", id), Coins("core_gameplay", group)};
}

// The same, but paid for by a video.
Items Watched(std::string_view type, std::string_view id, std::string_view group) {
  // Only the revenue type differs from Earned. WheelFortuneWheelHint is booked there as
  // "rewarded_ads" and WheelFortuneWheelFreeHint as "core_gameplay", while both share the coins
  // group "wheel_fortune".
  return {Play(type, id), Revenue("rewarded_ads", id), Coins("core_gameplay", group)};
}

}  // namespace

// The span points into a table that is constant and lives until the program ends, so a caller may
// keep it without copying.
std::span<const ResourceItem> ResourceItems(ResourceType type) {
  using enum ResourceType;
  // Built once, on the first call. Give each type one row, as a map holds a single entry per key.
  // Rows written out in full do not fit a helper: paid purchases, for instance, have a revenue
  // booking without an id and no play booking. Items are returned in the order in which a row
  // lists them.
  static const std::map<ResourceType, Items> table{
      {Ignore, {}},
      {DefaultDefaultCoins, Granted("default_coins")},
      {DefaultDefaultHint, Granted("default_hint")},
      {DefaultDefaultPointer, Granted("default_pointer")},
      {DefaultDefaultLightning, Granted("default_lightning")},
      {DefaultDefaultGift, Granted("default_gift")},
      {PurchaseShop, {Coins("purchase", "shop"), Revenue("purchase")}},
      {PurchaseShopSale, {Coins("purchase", "shop_sale"), Revenue("purchase")}},
      {PurchaseStarterPack, {Coins("purchase", "starter_pack"), Revenue("purchase")}},
      {DynamicLinkCoins,
       {Coins("dynamic_link_coins", "dynamic_link_coins"), Revenue("core_gameplay", "dynamic_link_coins")}},
      {SpecialEvents, {Coins("special_events"), Revenue("core_gameplay", "special_events")}},
      {SinkCoinsHint, Spent("hint")},
      {SinkCoinsPointer, Spent("pointer")},
      {SinkCoinsLightning, Spent("lightning")},
      {SinkHintTv, Spent("hint_tv")},
      {SinkFreeHintCoinsFreeHint, Spent("free_hint")},
      {SinkFreeHintCoinsFreePointer, Spent("free_pointer")},
      {SinkFreeHintCoinsFreeLightning, Spent("free_lightning")},
      {HintTv, Watched("rewarded_ads", "hint_tv", "hint_tv")},
      {VideoStore, Watched("rewarded_ads", "video_store", "video_store")},
      {Social, {Play("social"), Revenue("social"), Coins("core_gameplay", "social")}},
      {WheelFortuneWheelCoins, Watched("wheel_fortune", "wheel_coins", "wheel_fortune")},
      {WheelFortuneWheelFreeCoins, Earned("wheel_fortune", "wheel_free_coins", "wheel_fortune")},
      {WheelFortuneWheelHint, Watched("wheel_fortune", "wheel_hint", "wheel_fortune")},
      {WheelFortuneWheelFreeHint, Earned("wheel_fortune", "wheel_free_hint", "wheel_fortune")},
      {WheelFortuneWheelPointer, Watched("wheel_fortune", "wheel_pointer", "wheel_fortune")},
      {WheelFortuneWheelFreePointer, Earned("wheel_fortune", "wheel_free_pointer", "wheel_fortune")},
      {WheelFortuneWheelLightning, Watched("wheel_fortune", "wheel_lightning", "wheel_fortune")},
      {WheelFortuneWheelFreeLightning, Earned("wheel_fortune", "wheel_free_lightning", "wheel_fortune")},
      {WheelFortuneWheelGift, Watched("wheel_fortune", "wheel_gift", "wheel_fortune")},
      {WheelFortuneWheelFreeGift, Earned("wheel_fortune", "wheel_free_gift", "wheel_fortune")},
      {WheelFortuneWheelFreeCoinsJackpot, Earned("wheel_fortune", "wheel_free_coins_jackpot", "wheel_fortune")},
      {WheelFortuneWheelCoinsJackpot, Watched("wheel_fortune", "wheel_coins_jackpot", "wheel_fortune")},
      {AdPiggyBankPurchase, {Revenue("purchase"), Coins("purchase", "iap_piggy_bank")}},
      {AdPiggyBankVideo, Watched("rewarded_ads", "ad_piggy_bank", "ad_piggy_bank")},
      {CityGift, Earned("gift", "city_gift", "gift")},
      {ReturnGift, Earned("gift", "return_gift", "gift")},
      {ButterflyGift, Earned("mechanics", "butterfly_gift", "gift")},
      {GoldenButterflyCoins,
       {Play("mechanics", "golden_butterfly_coins"), Coins("core_gameplay", "mechanics"),
        Revenue("core_gameplay", "golden_butterfly_coins")}},
      {SkillStatusGratitude, Earned("gift", "skill_status_gratitude", "gift")},
      {MechanicsStarLetter, Earned("mechanics", "star_letter", "mechanics")},
      {MechanicsStarWord, Earned("mechanics", "star_word", "mechanics")},
      {MechanicsOpener, Earned("mechanics", "opener", "mechanics")},
      {MechanicsHintCashback, Earned("mechanics", "hint_cashback", "mechanics")},
      {DictionaryBook, Earned("dictionary", "book", "dictionary")},
      {DictionaryBookVideo, Watched("dictionary", "book_video", "dictionary")},
      {DailyPizzaGratitude, Earned("daily_pizza_gratitude", "daily_pizza_gratitude", "daily_pizza_gratitude")},
      {LevelRateOnFinalDialog,
       {Coins("core_gameplay", "lvl_rate_reward"), Revenue("core_gameplay", "lvl_rate_reward"),
        Play("lvl_rate_reward", "lvl_rate_reward")}},
      {LockedGiftRewardedIap, {Revenue("purchase"), Coins("purchase", "locked_gift_iap")}},
      {LockedGiftRewardedVideo, Watched("rewarded_ads", "locked_gift_rewarded", "locked_gift_rewarded")},
      {CollectionDailyUsualReward,
       Earned("collection_daily_reward", "collection_daily_usual_reward", "collection_daily_reward")},
      {CollectionDailyAdReward,
       Watched("collection_daily_reward", "collection_daily_ad_reward", "collection_daily_reward")},
      {FinalDialogBannerRewarded,
       Watched("rewarded_ads", "final_dialog_banner_rewarded", "final_dialog_banner_rewarded")},
      {FinalDialogBannerIap, {Revenue("purchase"), Coins("purchase", "final_dialog_banner_iap")}},
      {DailyBonusBannerIap, {Revenue("purchase"), Coins("purchase", "daily_bonus_banner_iap")}},
      {WheelFortuneWheelTrain, Watched("wheel_fortune", "wheel_train", "wheel_fortune")},
      {WheelFortuneWheelFreeTrain, Earned("wheel_fortune", "wheel_free_train", "wheel_fortune")},
      {MechanicsTrain, Earned("mechanics", "train", "mechanics")},
      {SinkDailyLevelSkipTime, Spent("daily_level_skip_time")},
      {SinkDailyLevelStar, Spent("daily_level_star")},
  };
  // Throws std::out_of_range for a type without a row, so a new ResourceType must be added to the
  // table too. Ignore has an empty row for this reason: it yields an empty span instead of an
  // exception.
  return table.at(type);
}

}  // namespace morvane::analytics
