/*
 * Feeds JSON text through the store's document and the strip's document and checks what is kept,
 * what is skipped and what makes the parse throw. The same settings are then read with no remote
 * values, so that the built-in defaults are held against what the views need, the product
 * catalogue and the shipped pictures. Parsing takes a registry of products from the caller, and
 * parsed items point at their products, so the registry is declared before the document in each
 * test. The last test works on files in the data folder, and its steps build on one another.
 */
#include <gmock/gmock.h>

#include <set>

#include "economy/boxes/box_products.h"
#include "economy/boxes/item_products.h"
#include "economy/boxes/purchases_manager.h"
#include "economy/store/bottom_area/banner_pictures.h"
#include "economy/store/final_dialog_banner_settings.h"
#include "economy/store/store_rules.h"
#include "economy/store/store_settings_data.h"
#include "engine/io/files.h"
#include "engine/io/http.h"
#include "engine/io/resources.h"
#include "engine/util/enums.h"
#include "remote/config/remote_values.h"
#include "remote/config/shell_remote_config.h"
#include "support/fresh_stores.h"

namespace morvane::economy {
namespace {

using remote::ParseRemoteDataException;
using ::testing::ElementsAre;

// An exception from reading the text or from filling the document passes straight through to the
// caller, which the EXPECT_THROW below relies on.
MvStoreSettingsData Store(std::string_view text, ItemProducts& products) {
  MvStoreSettingsData document;
  document.Parse(Json::Parse(text), products);
  return document;
}

MvFinalDialogBannerSettingsData Strip(std::string_view text, ItemProducts& products) {
  MvFinalDialogBannerSettingsData document;
  document.Parse(Json::Parse(text), products);
  return document;
}

TEST(StoreDocument, ReadsSectionsAndItemsLenientlyAndRegistersOnlyProducts) {
  ItemProducts products;
  const MvStoreSettingsData store = Store(R"({"shop_sections": [
      {"section_id": "constantsection", "section_items": [
        {"item_type": "usual", "item_id": "video", "times_per_day": 2,
         "item_view": {"sticker": "onesperday", "image": "nonsense"},
         "item_content": {"values": [{"type": "Train", "amount": 5, "unlimit_min": 30}, {"type": "Gems", "amount": 1},
                                     {"type": "Coins", "amount": 5, "unlimit_min": 0}],
                          "product": {"android": {"type": "Rewarded", "id_payment": "x", "price_int": 3}}}},
        {"item_type": "Bundle", "item_id": "bare"},
        {"item_type": "Shelf", "item_id": "unknown"},
        {"item_type": "Usual", "item_id": "paid", "one_time_offer": "true", "disappear_after_no_ads": "false",
         "item_content": {"product": {"android": {"type": "IAP", "id_payment": "p", "price": "$1.99", "price_int": 2}}}}]},
      {"section_id": "Nowhere", "section_items": [{"item_type": "Usual"}]}]})",
                                          products);
  // "Nowhere" is no known section and is dropped with its item, while "constantsection" is found
  // although its case differs from the enum's name.
  ASSERT_EQ(store.StoreSections.size(), 1u);
  const auto& items = store.Section(SectionType::ConstantSection)->SectionItems;
  // The third item, "Shelf", is dropped, so "paid" moves up to index 2. The check is an ASSERT
  // because the lines below index up to items[2].
  ASSERT_EQ(items.size(), 3u) << "An item of no known kind is skipped.";
  EXPECT_EQ(store.Section(SectionType::TempSection), nullptr);

  const StoreItemValues& video = items[0];
  EXPECT_EQ(video.TimesPerDay, 2);
  EXPECT_EQ(video.View->StickerType, StickerType::OnesPerDay);
  // An unknown image name does not cost the item its view: the field falls back to Super.
  EXPECT_EQ(video.View->BundleImageType, BundleImageType::Super);
  // A positive unlimit_min replaces the amount and marks the value as time, so Train with amount 5
  // and 30 minutes reads as 30, true. With unlimit_min 0, Coins keeps its amount of 5. Gems is no
  // known kind and drops out without taking its neighbours along.
  EXPECT_THAT(video.Product->Content,
              ElementsAre(BoxValue{BoxValueType::Train, 30, true}, BoxValue{BoxValueType::Coins, 5, false}));
  EXPECT_EQ(video.Product->PriceInt, 3);
  EXPECT_EQ(video.Product->ItemProduct, nullptr) << "A video item is no product, whatever its payment id.";
  EXPECT_TRUE(video.Product->PaymentId.empty());

  // An item with neither item_view nor item_content is kept with both parts empty, so code that
  // walks the items has to test View and Product before reading them.
  EXPECT_FALSE(items[1].View);
  EXPECT_FALSE(items[1].Product);
  // Flags may come as text. "false" has to read as false here, not as true for being a text that
  // is not empty.
  EXPECT_TRUE(items[2].IsOneTimeOffer);
  EXPECT_FALSE(items[2].IsDisappearAfterNoAds);
  ASSERT_NE(items[2].Product->ItemProduct, nullptr);
  EXPECT_EQ(items[2].Product->ItemProduct->Price, "$1.99");

  // Kinds are compared after their names are read without regard to case, so "Coins" and "coins"
  // are the same goods twice. Unlike an unknown kind, which is skipped, a repeated one refuses the
  // whole document.
  EXPECT_THROW(Store(R"({"shop_sections": [{"section_id": "TempSection", "section_items": [{"item_type": "Usual",
      "item_content": {"values": [{"type": "Coins", "amount": 1}, {"type": "coins", "amount": 2}]}}]}]})",
                     products),
               ParseRemoteDataException);
  EXPECT_TRUE(Store("{}", products).StoreSections.empty()) << "An empty document is an empty store.";
}

TEST(StripDocument, TakesStartLevelsVariantsAndRefusesTwoOfOneId) {
  ItemProducts products;
  const MvFinalDialogBannerSettingsData strip = Strip(R"({"banners_base_url": "https://pictures.invalid/b",
      "rate_lvl_gratitude_coins": 15, "start_levels": {"rate_lvl": "", "native_banner": 5},
      "final_dialog_banner_variants": [
        {"banner_type": "AdBanner", "probability": 0.5, "show_only_after_interstitial": true},
        {"banner_id": "offer", "banner_type": "NativeBanner", "probability": 1,
         "payment": {"type": "IAP", "payment_id": "banner.coins", "price": "$2.99", "price_int": 3, "profit_percent": 40},
         "banner_content": [{"type": "Coins", "amount": 100}], "banner_names": {"en": "offer_en.png"}},
        {"banner_id": "unknown_goods", "banner_type": "NativeBanner",
         "banner_content": [{"type": "Gems", "amount": 1}], "banner_names": {"en": "x.png"}},
        {"banner_id": "no_pictures", "banner_type": "NativeBanner", "banner_content": []},
        {"banner_id": "bad_type", "banner_type": "Popup"}]})",
                                                      products);
  EXPECT_EQ(strip.RateLvlGratitudeCoins(), 15);
  EXPECT_EQ(strip.StartLevels().at(BottomAreaEntityType::RateLvl), 11) << "An empty text takes the default.";
  EXPECT_EQ(strip.StartLevels().at(BottomAreaEntityType::NativeBanner), 5);
  // The document gives no start level for ad_banner, so the entry is filled in with its default
  // and at() still finds it.
  EXPECT_EQ(strip.StartLevels().at(BottomAreaEntityType::AdBanner), 1);
  // Three of the five variants fall out: one offers only goods of an unknown kind, one has neither
  // goods nor banner_names, and one has an unknown banner_type. The rest keep the order of the
  // document, which the indexes below depend on.
  ASSERT_EQ(strip.Variants().size(), 2u);
  EXPECT_EQ(strip.Variants()[0].first, "AdBanner") << "Without an id a variant goes by its kind.";
  EXPECT_TRUE(strip.Variants()[0].second.BannerLocalizedViewUrls.empty());
  const NativeBannerValues& offer = strip.Variants()[1].second;
  EXPECT_EQ(offer.Payment.ItemProduct->Id, "banner.coins");
  // The base address has no slash at its end, so one is put between it and the picture's name.
  EXPECT_EQ(offer.BannerLocalizedViewUrls.at(frame::Language::En), "https://pictures.invalid/b/offer_en.png");
  // A language without a picture still gets an entry, made of the base address and an empty name.
  // Finding a language in the map therefore does not prove that it has a picture.
  EXPECT_EQ(offer.BannerLocalizedViewUrls.at(frame::Language::De), "https://pictures.invalid/b/");

  // Neither variant has an id, so both go by "RateLvl" and collide. Two variants of one kind need
  // ids of their own.
  EXPECT_THROW(
      Strip(R"({"final_dialog_banner_variants": [{"banner_type": "RateLvl"}, {"banner_type": "RateLvl"}]})", products),
      ParseRemoteDataException);
}

// The defaults are the game's tuning: they must make a store that works offline, and a strip that shows its pictures.
class DefaultStore : public test::FreshStores {
 protected:
  // Nothing is set in it, so Data(values) in the tests below yields the default documents.
  const remote::RemoteValues values;
};

TEST_F(DefaultStore, EveryShownItemHasWhatItsViewReadsAndTheOffersThatTheGameNeeds) {
  const auto store = kStoreSettings.Data(values);
  // Declared outside the loop over sections, so an id used once in each of two sections fails as
  // well.
  std::set<std::string> ids;
  // Each flag records that at least one item of its sort was met anywhere in the store. They are
  // checked together after the loops, and different items may set them.
  bool oneTime = false, dailyVideo = false, goneWithoutAds = false, pricedInConstant = false, piggyBank = false;
  for (const auto& [type, section] : store->StoreSections) {
    for (const StoreItemValues& item : section.SectionItems) {
      EXPECT_TRUE(ids.insert(item.Id).second) << "Items keep their limits and one-time state by id: " << item.Id;
      // An ASSERT, since the view is dereferenced further down.
      ASSERT_TRUE(item.View) << item.Id;
      const bool titled = item.Type == StoreItemType::Bundle || item.Type == StoreItemType::Heading ||
                          item.Type == StoreItemType::PiggyBank;
      for (const frame::Language language : EnumValues<frame::Language>()) {
        // A text from Title is not enough: the language also needs an entry of its own among the
        // translations.
        if (titled)
          EXPECT_FALSE(item.View->Title(language).empty() || !item.View->TitleTranslations.contains(language))
              << item.Id << EnumName(language);
      }
      if (item.Type == StoreItemType::Heading) {
        // Text that is no number becomes -1 and fails the range check. HeadingSkinIndex would
        // quietly turn it into the last skin, so a typing error in the defaults would otherwise go
        // unnoticed.
        const int skin = strings::ParseInt(item.View->BackgroundColorHex).value_or(-1);
        EXPECT_TRUE(skin >= 0 && skin <= 4) << item.Id;
        // Headings sell nothing, so they leave before the checks of the product.
        continue;
      }
      // The piggy bank's item sells the piggy bank's current step, which has its own product.
      if (item.Type == StoreItemType::PiggyBank) {
        piggyBank = true;
        continue;
      }
      ASSERT_TRUE(item.Product) << item.Id;
      EXPECT_FALSE(item.Product->Content.empty()) << item.Id;
      const bool priced = item.Product->ProductType == GiftProductType::IAP;
      pricedInConstant |= priced && type == SectionType::ConstantSection;
      oneTime |= item.IsOneTimeOffer;
      // A product that is not bought through IAP counts as a daily video only if it also has a
      // limit above zero.
      dailyVideo |= !priced && item.TimesPerDay > 0;
      goneWithoutAds |= item.IsDisappearAfterNoAds;
    }
  }
  EXPECT_TRUE(pricedInConstant && oneTime && dailyVideo && goneWithoutAds && piggyBank);
}

TEST_F(DefaultStore, ProductsOfTheDocumentsAreNoneOfTheCatalogues) {
  std::set<std::string> catalogue;
  for (const BoxProduct& box : PurchasesManager::BoxProducts().AllBoxProducts) catalogue.insert(box.ItemProduct->Id);
  std::vector<std::string> offered;
  for (const auto& [type, section] : kStoreSettings.Data(values)->StoreSections) {
    for (const StoreItemValues& item : section.SectionItems) {
      // Items without a registered product, such as those paid for by watching a video, have no
      // payment id to compare and are passed over.
      if (item.Product && item.Product->ItemProduct) offered.push_back(item.Product->PaymentId);
    }
  }
  for (const auto& [id, variant] : kFinalDialogBannerSettings.Data(values)->Variants()) {
    if (variant.Payment.ItemProduct) offered.push_back(variant.Payment.Id);
  }
  // Without this check an empty list would let the loop below pass with nothing compared.
  EXPECT_FALSE(offered.empty());
  // A shared id would take the catalogue's price, which the document does not show.
  for (const std::string& id : offered) EXPECT_FALSE(catalogue.contains(id)) << id;
}

TEST_F(DefaultStore, TheStripStartsItsKindsOneAtATimeAndShipsEveryPicture) {
  const auto strip = kFinalDialogBannerSettings.Data(values);
  const auto& starts = strip->StartLevels();
  // The comparisons are strict, so no two of the three kinds may start at the same level: rating
  // first, then native banners, then ads, which begin before level 100.
  EXPECT_LT(starts.at(BottomAreaEntityType::RateLvl), starts.at(BottomAreaEntityType::NativeBanner));
  EXPECT_LT(starts.at(BottomAreaEntityType::NativeBanner), starts.at(BottomAreaEntityType::AdBanner));
  EXPECT_LT(starts.at(BottomAreaEntityType::AdBanner), 100);
  EXPECT_GT(strip->RateLvlGratitudeCoins(), 0);
  int pictured = 0;
  for (const auto& [id, variant] : strip->Variants()) {
    for (const auto& [language, url] : variant.BannerLocalizedViewUrls) {
      // This has to stop the test on failure, because the next line cuts the host off by its
      // length and would otherwise read a meaningless path.
      ASSERT_TRUE(url.starts_with(http::kContentHost)) << url;
      EXPECT_TRUE(resources::Read("content/" + url.substr(http::kContentHost.size())).has_value()) << url;
      ++pictured;
    }
  }
  // The exact count catches a default variant that has lost its pictures, which the loops above
  // would pass over in silence.
  EXPECT_EQ(pictured, 2 * 7);
}

using BannerPictures = test::FreshStores;

// A picture that does not decode would stand in the way of its download for good; an address that names no plain file
// writes nothing anywhere.
TEST_F(BannerPictures, ABrokenPictureIsDeletedAndAnAddressOutsideTheFolderIsRefused) {
  SpriteLoader loader(files::DataFolder() / "Banners" / "FinalDialogBanners");
  // The file has the same name as the last part of the address asked for below, so the loader
  // finds it on disk as that address's picture.
  const files::Path broken = files::DataFolder() / "Banners" / "FinalDialogBanners" / "offer_en.png";
  ASSERT_TRUE(files::Write(broken, "not a picture"));
  EXPECT_FALSE(loader.GetSprite("https://pictures.invalid/b/offer_en.png"));
  EXPECT_FALSE(files::Exists(broken));

  // The listing is taken from the data folder, two levels above the loader's own, because a name
  // of ".." would lead out of the loader's folder.
  const std::vector<files::Path> before = files::List(files::DataFolder());
  EXPECT_FALSE(loader.GetSprite("https://pictures.invalid/b/.."));
  loader.LoadBgFromServer("https://pictures.invalid/b/");
  EXPECT_EQ(files::List(files::DataFolder()), before);

  // old_en.png is not in the list handed to ClearUnusedBackgrounds, so it has to go. offer_en.png
  // is in the list but was already deleted as broken above, which is why the folder ends up empty.
  ASSERT_TRUE(files::Write(files::DataFolder() / "Banners" / "FinalDialogBanners" / "old_en.png", "x"));
  loader.ClearUnusedBackgrounds({"offer_en.png"});
  EXPECT_TRUE(files::List(files::DataFolder() / "Banners" / "FinalDialogBanners").empty());
}

}  // namespace
}  // namespace morvane::economy
