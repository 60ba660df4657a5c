#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "economy/boxes/box_product.h"
#include "economy/gifts/gift.h"
#include "engine/util/enums.h"
#include "engine/util/strings.h"
#include "frame/localization/language.h"
#include "remote/config/feature_document.h"
#include "remote/documents/base_data_remote_config.h"

namespace morvane::economy {

struct ItemProduct;
class ItemProducts;

enum class SectionType { ConstantSection, TempSection, ExpandedSection };
enum class StoreItemType { Usual, Bundle, Heading, MoreOffers, PiggyBank };
enum class StickerType { None, MostPopular, LimitedTime, GreatDeal, Best, OnlyOneChance, OnesPerDay, LimitedEdition };
enum class BundleImageType { Super, RemoveAds, Mega, Fantastic, Epic, Legendary };

// How an item looks. Colours are HTML texts; an empty or unreadable one takes the item kind's own colour.
struct StoreItemViewValues {
  // The title in that language, or the English one, or none.
  std::string Title(frame::Language language) const;

  std::map<frame::Language, std::string> TitleTranslations;
  economy::BundleImageType BundleImageType = economy::BundleImageType::Super;
  economy::StickerType StickerType = economy::StickerType::None;
  // A heading reads its banner's skin number from here.
  std::string BackgroundColorHex;
  std::string StickerColorHex;
  std::string ContentBgColorHex;
  bool IsHideOldPayment = false;
  bool IsHideProfitPercent = false;
};

// What an item gives, and whether it is taken for videos or as a product.
struct StoreItemProduct {
  // In the order of the document.
  std::vector<BoxValue> Content;
  GiftProductType ProductType = GiftProductType::Rewarded;
  std::string PaymentId;
  std::string Price;
  // For a video item, the number of videos it takes.
  int PriceInt = 0;
  int ProfitPercent = 0;
  // Only for a product; it lives as long as the registry.
  const economy::ItemProduct* ItemProduct = nullptr;
};

struct StoreItemValues {
  StoreItemType Type = StoreItemType::Usual;
  std::string Id;
  std::optional<StoreItemViewValues> View;
  std::optional<StoreItemProduct> Product;
  bool IsDisappearAfterNoAds = false;
  // 0 or less: no daily limit.
  int TimesPerDay = 0;
  bool IsOneTimeOffer = false;
};

struct StoreSection {
  std::vector<StoreItemValues> SectionItems;
};

// The store's sections and their items, in the order in which they are shown. An empty document is an empty store.
class MvStoreSettingsData : public remote::BaseDataRemoteConfig {
 public:
  // Refuses a document with the same kind of goods twice in one item. Products are registered in `products`, which
  // may be reached from a worker thread.
  void Parse(const Json& json) override;
  void Parse(const Json& json, ItemProducts& products);

  // Null for a section that the document lacks.
  const StoreSection* Section(SectionType type) const;

  std::map<SectionType, StoreSection> StoreSections;
};

// A member's name, in any letter case.
template <class Enum>
std::optional<Enum> ParseEnumAnyCase(std::string_view name) {
  const std::string wanted = strings::ToLower(name);
  for (const Enum value : EnumValues<Enum>()) {
    if (strings::ToLower(EnumName(value)) == wanted) return value;
  }
  return std::nullopt;
}

// The goods of a "values" list. An unknown type is skipped, or with `stopAtUnknown` ends the list; a type given twice
// refuses the document.
std::vector<BoxValue> ParseBoxValues(const Json& values, bool stopAtUnknown, bool* sawUnknown = nullptr);

// The store's remote document.
extern const remote::FeatureDocument<MvStoreSettingsData> kStoreSettings;

}  // namespace morvane::economy
