#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "economy/boxes/box_product.h"
#include "economy/gifts/gift.h"
#include "frame/localization/language.h"
#include "remote/config/feature_document.h"
#include "remote/documents/base_data_remote_config.h"

namespace morvane::economy {

class ItemProducts;

// What may stand under the level-complete and the daily-result windows.
enum class BottomAreaEntityType { Empty, NativeBanner, AdBanner, RateLvl };

// The price of an offer banner: videos, or a product credited at once.
struct NativeBannerItemPayment {
  GiftProductType ProductType = GiftProductType::Rewarded;
  std::string Id;
  std::string Price;
  int ProfitPercent = 0;
  // Only for a product; it lives as long as the registry.
  const economy::ItemProduct* ItemProduct = nullptr;
};

// One variant of the strip, drawn by its weight.
struct NativeBannerValues {
  // Whether its goods or its kind are advertising, which is not offered once advertising is off.
  bool IsAdsEntity() const;

  BottomAreaEntityType Type = BottomAreaEntityType::Empty;
  float Probability = 0;
  bool IsShowOnlyAfterInterstitial = false;
  NativeBannerItemPayment Payment;
  bool IsDisplayButton = false;
  std::vector<BoxValue> Content;
  // The picture's address in each language; empty for a variant without pictures.
  std::map<frame::Language, std::string> BannerLocalizedViewUrls;
};

// The strip under the result windows: when each kind starts, the coins for rating a level, and the variants. Refuses a
// document with two variants of one id, or an offer with the same goods twice.
class MvFinalDialogBannerSettingsData : public remote::BaseDataRemoteConfig {
 public:
  static constexpr int kDefaultRateLvlStart = 11;
  static constexpr int kDefaultNativeBannerStart = 2;
  static constexpr int kDefaultStart = 1;

  void Parse(const Json& json) override;
  void Parse(const Json& json, ItemProducts& products);

  // In the order of the document, by id.
  const std::vector<std::pair<std::string, NativeBannerValues>>& Variants() const { return _variants; }
  // A kind without a start level is never shown.
  const std::map<BottomAreaEntityType, int>& StartLevels() const { return _startLevels; }
  int RateLvlGratitudeCoins() const { return _rateLvlGratitudeCoins; }

 private:
  std::vector<std::pair<std::string, NativeBannerValues>> _variants;
  std::map<BottomAreaEntityType, int> _startLevels{{BottomAreaEntityType::RateLvl, kDefaultRateLvlStart},
                                                   {BottomAreaEntityType::NativeBanner, kDefaultNativeBannerStart},
                                                   {BottomAreaEntityType::Empty, kDefaultStart},
                                                   {BottomAreaEntityType::AdBanner, kDefaultStart}};
  int _rateLvlGratitudeCoins = 0;
};

// The remote document of the strip under the result windows.
extern const remote::FeatureDocument<MvFinalDialogBannerSettingsData> kFinalDialogBannerSettings;

}  // namespace morvane::economy
