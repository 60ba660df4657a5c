#include "economy/store/store_settings_data.h"

#include <algorithm>

#include "economy/boxes/item_products.h"
#include "economy/boxes/purchases_manager.h"
#include "remote/config/shell_remote_config.h"

namespace morvane::economy {

const remote::FeatureDocument<MvStoreSettingsData> kStoreSettings("MvStoreSettingsData");

namespace {

StoreItemViewValues ParseView(const Json& view) {
  StoreItemViewValues values;
  for (const Json& title : view["title"]) {
    if (const auto language = ParseEnumAnyCase<frame::Language>(title["language"].Text())) {
      values.TitleTranslations[*language] = title["value"].Text();
    }
  }
  values.BundleImageType = ParseEnumAnyCase<BundleImageType>(view["image"].Text()).value_or(BundleImageType::Super);
  values.StickerType = ParseEnumAnyCase<StickerType>(view["sticker"].Text()).value_or(StickerType::None);
  values.BackgroundColorHex = view["background_color"].Text();
  values.StickerColorHex = view["sticker_color"].Text();
  values.ContentBgColorHex = view["content_background_color"].Text();
  values.IsHideOldPayment = view["hide_old_payment"].Bool();
  values.IsHideProfitPercent = view["hide_profit"].Bool();
  return values;
}

StoreItemProduct ParseProduct(const Json& content, ItemProducts& products) {
  StoreItemProduct product;
  product.Content = ParseBoxValues(content["values"], false);
  const Json android = content["product"]["android"];
  product.ProductType = ParseEnumAnyCase<GiftProductType>(android["type"].Text()).value_or(GiftProductType::Rewarded);
  product.PriceInt = android["price_int"].Int();
  product.ProfitPercent = android["profit_percent"].Int();
  if (product.ProductType == GiftProductType::IAP) {
    product.PaymentId = android["id_payment"].Text();
    product.Price = android["price"].Text();
    product.ItemProduct = &products.GetItemProduct(
        {.Id = product.PaymentId, .Price = product.Price, .PriceInt = product.PriceInt, .ProductType = {}});
  }
  return product;
}

std::optional<StoreItemValues> ParseItem(const Json& item, ItemProducts& products) {
  const auto type = ParseEnumAnyCase<StoreItemType>(item["item_type"].Text());
  if (!type) return std::nullopt;
  StoreItemValues values{.Type = *type,
                         .Id = item["item_id"].Text(),
                         .IsDisappearAfterNoAds = item["disappear_after_no_ads"].Bool(),
                         .TimesPerDay = item["times_per_day"].Int(),
                         .IsOneTimeOffer = item["one_time_offer"].Bool()};
  if (item["item_view"].IsObject()) values.View = ParseView(item["item_view"]);
  if (item["item_content"].IsObject()) values.Product = ParseProduct(item["item_content"], products);
  return values;
}

}  // namespace

std::string StoreItemViewValues::Title(frame::Language language) const {
  auto found = TitleTranslations.find(language);
  if (found == TitleTranslations.end()) found = TitleTranslations.find(frame::Language::En);
  return found == TitleTranslations.end() ? std::string() : found->second;
}

std::vector<BoxValue> ParseBoxValues(const Json& values, bool stopAtUnknown, bool* sawUnknown) {
  std::vector<BoxValue> content;
  for (const Json& value : values) {
    const auto type = ParseEnumAnyCase<BoxValueType>(value["type"].Text());
    if (!type) {
      if (sawUnknown) *sawUnknown = true;
      if (stopAtUnknown) break;
      continue;
    }
    if (std::ranges::find(content, *type, &BoxValue::Type) != content.end()) {
      throw remote::ParseRemoteDataException("The same kind of goods is listed twice in one offer.");
    }
    const int minutes = value["unlimit_min"].Int();
    content.push_back(minutes > 0 ? BoxValue{*type, minutes, true} : BoxValue{*type, value["amount"].Int(), false});
  }
  return content;
}

void MvStoreSettingsData::Parse(const Json& json) { Parse(json, PurchasesManager::ItemProducts()); }

void MvStoreSettingsData::Parse(const Json& json, ItemProducts& products) {
  StoreSections.clear();
  for (const Json& section : json["shop_sections"]) {
    const auto type = ParseEnumAnyCase<SectionType>(section["section_id"].Text());
    if (!type) continue;
    StoreSection parsed;
    for (const Json& item : section["section_items"]) {
      if (auto values = ParseItem(item, products)) parsed.SectionItems.push_back(std::move(*values));
    }
    StoreSections[*type] = std::move(parsed);
  }
}

const StoreSection* MvStoreSettingsData::Section(SectionType type) const {
  const auto found = StoreSections.find(type);
  return found == StoreSections.end() ? nullptr : &found->second;
}

}  // namespace morvane::economy
