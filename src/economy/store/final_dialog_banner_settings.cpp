/*
 * Turns the remote JSON of the strip into typed variants. Parse reads the shared values first,
 * then takes the variants in document order. ParseVariant leaves out a single variant that cannot
 * be shown, while a variant that is not an object or repeats an id throws and stops the whole
 * parse. An offer paid by product also gets its entry from the ItemProducts registry on the way.
 */
#include "economy/store/final_dialog_banner_settings.h"

#include <algorithm>
#include <set>

#include "economy/boxes/item_products.h"
#include "economy/boxes/purchases_manager.h"
#include "economy/store/store_settings_data.h"
#include "remote/config/shell_remote_config.h"
#include "remote/documents/document_fields.h"

namespace morvane::economy {

const remote::FeatureDocument<MvFinalDialogBannerSettingsData> kFinalDialogBannerSettings(
    "MvFinalDialogBannerSettings");

namespace {

using enum BottomAreaEntityType;
using namespace remote::fields;

// Weights stay small enough that the draw's sum of them keeps its precision.
constexpr float kMaxWeight = 1'000'000;

// Pairs each kind with its key in start_levels. A kind missing from this table would keep the
// start level the map was created with, whatever the document says.
constexpr std::pair<BottomAreaEntityType, std::string_view> kStartKeys[]{
    {RateLvl, "rate_lvl"}, {NativeBanner, "native_banner"}, {Empty, "empty"}, {AdBanner, "ad_banner"}};

NativeBannerItemPayment ParsePayment(const Json& payment, ItemProducts& products) {
  NativeBannerItemPayment parsed;
  // An unrecognised type counts as Rewarded and keeps the variant, unlike an unrecognised
  // banner_type, which drops it.
  parsed.ProductType = ParseEnumAnyCase<GiftProductType>(ReadText(payment, "type")).value_or(GiftProductType::Rewarded);
  if (parsed.ProductType != GiftProductType::IAP) return parsed;
  parsed.Id = ReadText(payment, "payment_id");
  parsed.Price = ReadText(payment, "price");
  parsed.ProfitPercent = ReadInt(payment, "profit_percent", kPercents);
  const int priceInt = ReadInt(payment, "price_int", kPrices);
  // Only the address of the registry's entry is kept, so the registry passed in must outlive the
  // parsed settings.
  parsed.ItemProduct = &products.GetItemProduct({.Id = parsed.Id, .Price = parsed.Price, .PriceInt = priceInt});
  return parsed;
}

// Null for a variant that is left out.
std::optional<NativeBannerValues> ParseVariant(const Json& variant, std::string_view baseUrl, ItemProducts& products) {
  NativeBannerValues values;
  // A missing banner_type leaves the default Empty, while one that is present but unknown drops
  // the variant, so a new kind does not turn into an empty strip.
  if (variant.Has("banner_type")) {
    const auto type = ParseEnumAnyCase<BottomAreaEntityType>(ReadText(variant, "banner_type"));
    if (!type) return std::nullopt;
    values.Type = *type;
  }
  values.Probability = ReadFloat(variant, "probability", 0, kMaxWeight);
  values.IsShowOnlyAfterInterstitial = ReadBool(variant, "show_only_after_interstitial");
  // The other kinds need no payment, goods or pictures, so they are complete here with those
  // fields at their defaults.
  if (values.Type != NativeBanner) return values;

  values.Payment = ParsePayment(ReadObject(variant, "payment"), products);
  values.IsDisplayButton = ReadBool(variant, "is_display_button");
  bool sawUnknown = false;
  values.Content = ParseBoxValues(ReadArray(variant, "banner_content"), true, &sawUnknown);
  const Json names = ReadObject(variant, "banner_names");
  // One unknown good drops the whole offer, because showing only the rest would misstate what the
  // player gets.
  if (sawUnknown || !names.IsObject()) return std::nullopt;
  for (const frame::Language language : EnumValues<frame::Language>()) {
    // The key is the language's enum name in lower case. A base of "pics" and a name of "a.png"
    // give "pics/a.png".
    values.BannerLocalizedViewUrls[language] =
        std::string(baseUrl) + "/" + ReadText(names, strings::ToLower(EnumName(language)));
  }
  return values;
}

}  // namespace

bool NativeBannerValues::IsAdsEntity() const {
  // One NoAds good is enough, even beside other goods.
  return Type == AdBanner || std::ranges::find(Content, BoxValueType::NoAds, &BoxValue::Type) != Content.end();
}

void MvFinalDialogBannerSettingsData::Parse(const Json& json) { Parse(json, PurchasesManager::ItemProducts()); }

void MvFinalDialogBannerSettingsData::Parse(const Json& json, ItemProducts& products) {
  remote::RequireObject(json);
  const std::string baseUrl = ReadText(json, "banners_base_url");
  _rateLvlGratitudeCoins = ReadInt(json, "rate_lvl_gratitude_coins", kAmounts);
  const Json starts = ReadObject(json, "start_levels");
  for (const auto& [type, key] : kStartKeys) {
    _startLevels[type] = ReadInt(starts, key, kLevels,
                                 type == RateLvl        ? kDefaultRateLvlStart
                                 : type == NativeBanner ? kDefaultNativeBannerStart
                                                        : kDefaultStart);
  }
  // The object may be parsed again, and the variants then replace the earlier ones instead of
  // adding to them.
  _variants.clear();
  std::set<std::string> ids;
  for (const Json& variant : ReadArray(json, "final_dialog_banner_variants")) {
    if (!variant.IsObject()) throw remote::ParseRemoteDataException("A variant of the strip is not an object.");
    std::string id = ReadText(variant, "banner_id");
    // Without an id the kind stands in for it, so two unnamed variants of type "ad_banner" collide
    // and are refused below.
    if (id.empty()) id = ReadText(variant, "banner_type");
    // The id is claimed before the variant is parsed, so a variant that is then left out still
    // blocks a second one with its id.
    if (!ids.insert(id).second) throw remote::ParseRemoteDataException("Two variants of the strip share an id.");
    if (auto values = ParseVariant(variant, baseUrl, products))
      _variants.emplace_back(std::move(id), std::move(*values));
  }
}

}  // namespace morvane::economy
