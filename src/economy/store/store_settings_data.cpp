/*
 * Turns the store's remote document into the sections, items, looks and products that the store
 * reads. Parse walks from sections down to items, and each item's look and content have their own
 * helper. A product to be paid for is registered with ItemProducts on the way, and the item keeps
 * a pointer to the registry's entry. Unknown names are skipped or replaced by a default, while a
 * section, item or kind of goods that is not an object throws.
 */
#include "economy/store/store_settings_data.h"

#include <algorithm>

#include "economy/boxes/item_products.h"
#include "economy/boxes/purchases_manager.h"
#include "remote/config/shell_remote_config.h"
#include "remote/documents/document_fields.h"

namespace morvane::economy {

const remote::FeatureDocument<MvStoreSettingsData> kStoreSettings("MvStoreSettingsData");

namespace {

using namespace remote::fields;

// 0 or less is no daily limit.
constexpr remote::Bounds kTimesPerDay{-1'000, 1'000};

StoreItemViewValues ParseView(const Json& view) {
  StoreItemViewValues values;
  for (const Json& title : ReadArray(view, "title")) {
    if (const auto language = ParseEnumAnyCase<frame::Language>(ReadText(title, "language"))) {
      // A language listed twice keeps its last title.
      values.TitleTranslations[*language] = ReadText(title, "value");
    }
  }
  // An unknown image or sticker does not cost the item its place; it only falls back to the plain
  // choice.
  values.BundleImageType = ParseEnumAnyCase<BundleImageType>(ReadText(view, "image")).value_or(BundleImageType::Super);
  values.StickerType = ParseEnumAnyCase<StickerType>(ReadText(view, "sticker")).value_or(StickerType::None);
  values.BackgroundColorHex = ReadText(view, "background_color");
  values.StickerColorHex = ReadText(view, "sticker_color");
  values.ContentBgColorHex = ReadText(view, "content_background_color");
  values.IsHideOldPayment = ReadBool(view, "hide_old_payment");
  values.IsHideProfitPercent = ReadBool(view, "hide_profit");
  return values;
}

StoreItemProduct ParseProduct(const Json& content, ItemProducts& products) {
  StoreItemProduct product;
  // Unknown kinds are left out and the rest of the offer still stands.
  product.Content = ParseBoxValues(ReadArray(content, "values"), false);
  const Json android = ReadObject(ReadObject(content, "product"), "android");
  // An unknown type makes this an offer for videos, for which the price below counts videos.
  product.ProductType =
      ParseEnumAnyCase<GiftProductType>(ReadText(android, "type")).value_or(GiftProductType::Rewarded);
  product.PriceInt = ReadInt(android, "price_int", kPrices);
  product.ProfitPercent = ReadInt(android, "profit_percent", kPercents);
  if (product.ProductType == GiftProductType::IAP) {
    product.PaymentId = ReadText(android, "id_payment");
    product.Price = ReadText(android, "price");
    // The address of the registry's own entry is kept, not a copy. For other product types the
    // pointer stays null, so test it before use.
    product.ItemProduct = &products.GetItemProduct(
        {.Id = product.PaymentId, .Price = product.Price, .PriceInt = product.PriceInt, .ProductType = {}});
  }
  return product;
}

std::optional<StoreItemValues> ParseItem(const Json& item, ItemProducts& products) {
  const auto type = ParseEnumAnyCase<StoreItemType>(ReadText(item, "item_type"));
  // Leaving before the content is read means that an item of an unknown kind registers no product.
  if (!type) return std::nullopt;
  StoreItemValues values{.Type = *type,
                         .Id = ReadText(item, "item_id"),
                         .IsDisappearAfterNoAds = ReadBool(item, "disappear_after_no_ads"),
                         .TimesPerDay = ReadInt(item, "times_per_day", kTimesPerDay),
                         .IsOneTimeOffer = ReadBool(item, "one_time_offer")};
  // A missing object leaves the optional empty instead of filling it with defaults;
  // store_rules::VisibleItems relies on that difference to drop items that cannot be shown.
  if (const Json view = ReadObject(item, "item_view"); view.IsObject()) values.View = ParseView(view);
  if (const Json content = ReadObject(item, "item_content"); content.IsObject()) {
    values.Product = ParseProduct(content, products);
  }
  return values;
}

}  // namespace

std::string StoreItemViewValues::Title(frame::Language language) const {
  auto found = TitleTranslations.find(language);
  // English stands in only for a language without an entry; a listed title that is empty is
  // returned as it is.
  if (found == TitleTranslations.end()) found = TitleTranslations.find(frame::Language::En);
  return found == TitleTranslations.end() ? std::string() : found->second;
}

std::vector<BoxValue> ParseBoxValues(const Json& values, bool stopAtUnknown, bool* sawUnknown) {
  std::vector<BoxValue> content;
  for (const Json& value : values) {
    if (!value.IsObject()) throw remote::ParseRemoteDataException("A kind of goods is not an object.");
    const auto type = ParseEnumAnyCase<BoxValueType>(ReadText(value, "type"));
    if (!type) {
      // The flag is raised here but never lowered, so the caller must set it to false beforehand.
      if (sawUnknown) *sawUnknown = true;
      if (stopAtUnknown) break;
      continue;
    }
    // The kind alone is compared, so a kind given once as an amount and once as a time is refused
    // too. Entries after an unknown kind that ended the list are not checked.
    if (std::ranges::find(content, *type, &BoxValue::Type) != content.end()) {
      throw remote::ParseRemoteDataException("The same kind of goods is listed twice in one offer.");
    }
    // Minutes win over an amount: 30 minutes beside an amount of 5 give {type, 30, true}, and the
    // 5 is not read.
    const int minutes = ReadInt(value, "unlimit_min", kMinutes);
    content.push_back(minutes > 0 ? BoxValue{*type, minutes, true}
                                  : BoxValue{*type, ReadInt(value, "amount", kAmounts), false});
  }
  return content;
}

// Uses the game's shared registry; the other form lets the caller supply one.
void MvStoreSettingsData::Parse(const Json& json) { Parse(json, PurchasesManager::ItemProducts()); }

void MvStoreSettingsData::Parse(const Json& json, ItemProducts& products) {
  remote::RequireObject(json);
  // Without this, a section that a newer document drops would survive a second parse into the same
  // object.
  StoreSections.clear();
  for (const Json& section : ReadArray(json, "shop_sections")) {
    if (!section.IsObject()) throw remote::ParseRemoteDataException("A section of the store is not an object.");
    const auto type = ParseEnumAnyCase<SectionType>(ReadText(section, "section_id"));
    if (!type) continue;
    StoreSection parsed;
    for (const Json& item : ReadArray(section, "section_items")) {
      if (!item.IsObject()) throw remote::ParseRemoteDataException("An item of the store is not an object.");
      if (auto values = ParseItem(item, products)) parsed.SectionItems.push_back(std::move(*values));
    }
    // Assigned, not merged: a section listed twice keeps only its last list. A known section
    // without usable items is stored empty, so Section returns a pointer to it and not null.
    StoreSections[*type] = std::move(parsed);
  }
}

const StoreSection* MvStoreSettingsData::Section(SectionType type) const {
  const auto found = StoreSections.find(type);
  return found == StoreSections.end() ? nullptr : &found->second;
}

}  // namespace morvane::economy
