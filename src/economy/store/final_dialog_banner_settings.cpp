#include "economy/store/final_dialog_banner_settings.h"

#include <algorithm>
#include <set>

#include "economy/boxes/item_products.h"
#include "economy/boxes/purchases_manager.h"
#include "economy/store/store_settings_data.h"
#include "remote/config/shell_remote_config.h"

namespace morvane::economy {

const remote::FeatureDocument<MvFinalDialogBannerSettingsData> kFinalDialogBannerSettings(
    "MvFinalDialogBannerSettings");

namespace {

using enum BottomAreaEntityType;

constexpr std::pair<BottomAreaEntityType, std::string_view> kStartKeys[]{
    {RateLvl, "rate_lvl"}, {NativeBanner, "native_banner"}, {Empty, "empty"}, {AdBanner, "ad_banner"}};

NativeBannerItemPayment ParsePayment(const Json& payment, ItemProducts& products) {
  NativeBannerItemPayment parsed;
  parsed.ProductType = ParseEnumAnyCase<GiftProductType>(payment["type"].Text()).value_or(GiftProductType::Rewarded);
  if (parsed.ProductType != GiftProductType::IAP) return parsed;
  parsed.Id = payment["payment_id"].Text();
  parsed.Price = payment["price"].Text();
  parsed.ProfitPercent = payment["profit_percent"].Int();
  parsed.ItemProduct =
      &products.GetItemProduct({.Id = parsed.Id, .Price = parsed.Price, .PriceInt = payment["price_int"].Int()});
  return parsed;
}

// Null for a variant that is left out.
std::optional<NativeBannerValues> ParseVariant(const Json& variant, std::string_view baseUrl, ItemProducts& products) {
  NativeBannerValues values;
  if (variant.Has("banner_type")) {
    const auto type = ParseEnumAnyCase<BottomAreaEntityType>(variant["banner_type"].Text());
    if (!type) return std::nullopt;
    values.Type = *type;
  }
  values.Probability = variant["probability"].Float();
  values.IsShowOnlyAfterInterstitial = variant["show_only_after_interstitial"].Bool();
  if (values.Type != NativeBanner) return values;

  values.Payment = ParsePayment(variant["payment"], products);
  values.IsDisplayButton = variant["is_display_button"].Bool();
  bool sawUnknown = false;
  values.Content = ParseBoxValues(variant["banner_content"], true, &sawUnknown);
  const Json names = variant["banner_names"];
  if (sawUnknown || !names.IsObject()) return std::nullopt;
  for (const frame::Language language : EnumValues<frame::Language>()) {
    values.BannerLocalizedViewUrls[language] =
        std::string(baseUrl) + "/" + names[strings::ToLower(EnumName(language))].Text();
  }
  return values;
}

}  // namespace

bool NativeBannerValues::IsAdsEntity() const {
  return Type == AdBanner || std::ranges::find(Content, BoxValueType::NoAds, &BoxValue::Type) != Content.end();
}

void MvFinalDialogBannerSettingsData::Parse(const Json& json) { Parse(json, PurchasesManager::ItemProducts()); }

void MvFinalDialogBannerSettingsData::Parse(const Json& json, ItemProducts& products) {
  const std::string baseUrl = json["banners_base_url"].Text();
  _rateLvlGratitudeCoins = json["rate_lvl_gratitude_coins"].Int();
  const Json starts = json["start_levels"];
  for (const auto& [type, key] : kStartKeys) {
    const std::string text = starts[key].Text();
    _startLevels[type] = text.empty() ? (type == RateLvl        ? kDefaultRateLvlStart
                                         : type == NativeBanner ? kDefaultNativeBannerStart
                                                                : kDefaultStart)
                                      : starts[key].Int();
  }
  _variants.clear();
  std::set<std::string> ids;
  for (const Json& variant : json["final_dialog_banner_variants"]) {
    std::string id = variant["banner_id"].Text();
    if (id.empty()) id = variant["banner_type"].Text();
    if (!ids.insert(id).second) throw remote::ParseRemoteDataException("Two variants of the strip share an id.");
    if (auto values = ParseVariant(variant, baseUrl, products))
      _variants.emplace_back(std::move(id), std::move(*values));
  }
}

}  // namespace morvane::economy
