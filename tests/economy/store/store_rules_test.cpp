/*
 * Checks the store's rules as plain functions: times, stored counts, price texts, item lists and
 * even the random number are passed in, so each result follows from the arguments alone. Most
 * tests walk a table of inputs and expected results. The tests of sections and of the strip first
 * build a small store or parse a small document, then change one condition at a time and look at
 * which items or variant come out.
 */
#include "economy/store/store_rules.h"

#include <gmock/gmock.h>

#include "economy/boxes/item_products.h"
#include "economy/store/store_layout_table.h"
#include "support/fresh_stores.h"

namespace morvane::economy::store_rules {
namespace {

using ::testing::ElementsAre;

// The hour of the day at which a used-up limit becomes full again.
constexpr int kChangeHour = 4;

TEST(StoreRules, ADailyLimitRefillsAtTheChangeHourAfterTheDayOfTheLastTake) {
  struct Case {
    const char* what;
    DateTime lastTake;
    DateTime now;
    // Empty when no count was ever stored, which reads as the full limit; a stored 0 means that
    // every take is used up.
    std::optional<int> stored;
    DailyLimit expected;
  };
  // Both cases that use this time refill at 04:00 on 2 March. At 02:00 that is still ahead, so
  // nothing is left and the refill time is given; one second past 04:00 the limit is back to 2 and
  // reported as refilled.
  const DateTime yesterday(2026, 3, 1, 22, 0);
  const Case cases[] = {
      // Taken late yesterday and opened before today's change hour: two hours to go, not twenty-six.
      {"before the hour", yesterday, DateTime(2026, 3, 2, 2, 0), 0, {0, false, DateTime(2026, 3, 2, 4, 0)}},
      {"after the hour", yesterday, DateTime(2026, 3, 2, 4, 0, 1), 0, {2, true, std::nullopt}},
      // A take at 02:00 refills at 04:00 of the next calendar day, not two hours later.
      {"taken before the hour",
       DateTime(2026, 3, 2, 2, 0),
       DateTime(2026, 3, 2, 5, 0),
       0,
       {0, false, DateTime(2026, 3, 3, 4, 0)}},
      {"one left", DateTime(2026, 3, 2, 10, 0), DateTime(2026, 3, 2, 11, 0), 1, {1, false, std::nullopt}},
      {"never taken", DateTime(2026, 3, 2, 10, 0), DateTime(2026, 3, 2, 10, 0), std::nullopt, {2, false, std::nullopt}},
  };
  for (const Case& c : cases) {
    // The limit is 2 throughout. A refill time is expected only in the cases with no takes left:
    // with one left, as at 11:00 on 2 March, there is nothing to count down to.
    const DailyLimit limit = ReadDailyLimit(2, c.stored, c.lastTake, c.now, kChangeHour);
    EXPECT_EQ(limit.timesLeft, c.expected.timesLeft) << c.what;
    EXPECT_EQ(limit.refilled, c.expected.refilled) << c.what;
    EXPECT_EQ(limit.refill, c.expected.refill) << c.what;
  }
  // A limit of -1 means none, so even a stored 0 starts no countdown.
  EXPECT_EQ(ReadDailyLimit(-1, 0, {}, DateTime(2026, 3, 2), kChangeHour).refill, std::nullopt) << "No limit.";
}

TEST(StoreRules, AnOldPriceShowsOnlyForADiscountThatMakesSense) {
  // The old price is the price divided by the share still paid, shown to a tenth: 4.99 / 0.5 =
  // 9.98 gives 10.00, and 9.99 / 0.65 = 15.37 gives 15.40. The currency sign stays on its side of
  // the number, a decimal comma becomes a point, and a price without a number has no old price.
  const std::pair<std::pair<const char*, int>, std::optional<std::string>> cases[] = {
      {{"$4.99", 50}, "$10.00"},
      {{"4,99 €", 50}, "10.00€"},
      {{"$9.99", 35}, "$15.40"},
      {{"$4.99", 0}, std::nullopt},
      // At 100 percent the old price would be infinite, and beyond it negative.
      {{"$4.99", 100}, std::nullopt},
      {{"$4.99", 150}, std::nullopt},
      {{"Free", 50}, std::nullopt},
  };
  for (const auto& [input, expected] : cases) EXPECT_EQ(OldPrice(input.first, input.second), expected) << input.first;
}

TEST(StoreRules, GoodsAreWrittenAsTheViewsShowThem) {
  EXPECT_EQ(AmountText({BoxValueType::Coins, 16500}, "No ads"), "16,500");
  EXPECT_EQ(AmountText({BoxValueType::Coins, 1234567}, "No ads"), "1,234,567");
  // The amount of 7 is ignored: this kind is written with the words passed in.
  EXPECT_EQ(AmountText({BoxValueType::NoAds, 7}, "No ads"), "No ads");
  // The third field marks the amount as time. Only the start of the text is checked, so the
  // wording of the duration is left open here.
  EXPECT_THAT(AmountText({BoxValueType::Train, 120, true}, ""), ::testing::StartsWith("∞<space=-0.2em>"));
  EXPECT_EQ(BundleAmountText({BoxValueType::NoAds, 1}, 3, "No ads"), "No ads");
  EXPECT_EQ(BundleAmountText({BoxValueType::NoAds, 1}, 4, "No ads"), "") << "No room for words among four goods.";
  EXPECT_THAT(BundleAmountText({BoxValueType::Train, 120, true}, 2, ""),
              ::testing::StartsWith("<size=120%>∞</size>\n"));

  // With the last argument true, the index follows the length of the text: five characters give 0,
  // three give 1 and two give 2, while an empty text gives 1. A true second argument gives 3,
  // although "2 h" is as long as "500". With the last argument false, "12" gives 0 instead of 2.
  EXPECT_EQ(IconPositionIndex("", false, true), 1);
  EXPECT_EQ(IconPositionIndex("2 h", true, true), 3);
  EXPECT_EQ(IconPositionIndex("1 000", false, true), 0);
  EXPECT_EQ(IconPositionIndex("500", false, true), 1);
  EXPECT_EQ(IconPositionIndex("12", false, true), 2);
  EXPECT_EQ(IconPositionIndex("12", false, false), 0);

  EXPECT_EQ(RewardedProgressText(1, 3), "1/<color=#FDD91E>3</color>");
  // A total of zero gives no text at all, rather than "0/0".
  EXPECT_EQ(RewardedProgressText(0, 0), "");
}

TEST(StoreRules, AHeadingTakesItsSkinFromItsColourField) {
  // With five skins the valid indexes are 0 to 4. Numbers outside are pulled to the nearer end, so
  // -3 gives 0 and 9 gives 4; text that is no number, or is empty, takes the last skin.
  const std::pair<const char*, int> cases[] = {{"2", 2}, {"abc", 4}, {"", 4}, {"-3", 0}, {"9", 4}};
  for (const auto& [text, skin] : cases) EXPECT_EQ(HeadingSkinIndex(text, 5), skin) << text;
}

StoreItemValues Item(StoreItemType type, std::string id, bool noAds = false, bool oneTime = false) {
  StoreItemValues item{.Type = type, .Id = std::move(id), .IsDisappearAfterNoAds = noAds, .IsOneTimeOffer = oneTime};
  // An item without a view is never shown, so each item built here gets an empty one.
  item.View.emplace();
  if (type == StoreItemType::Usual || type == StoreItemType::Bundle) item.Product.emplace();
  return item;
}

// The pointers lead into the section that was filtered, so the section must outlive them and must
// not grow in the meantime.
std::vector<std::string> Ids(const std::vector<const StoreItemValues*>& items) {
  std::vector<std::string> ids;
  for (const StoreItemValues* item : items) ids.push_back(item->Id);
  return ids;
}

TEST(StoreRules, ASectionShowsWhatIsOnOfferNow) {
  StoreSection section{{Item(StoreItemType::Heading, "heading_ads"), Item(StoreItemType::Usual, "no_ads", true),
                        Item(StoreItemType::PiggyBank, "piggy"), Item(StoreItemType::Bundle, "starter", false, true),
                        Item(StoreItemType::Usual, "coins"), Item(StoreItemType::MoreOffers, "more"),
                        Item(StoreItemType::Heading, "heading_last")}};
  // Built without the Item helper, so that it has no view.
  section.SectionItems.push_back(StoreItemValues{.Type = StoreItemType::Usual, .Id = "bare"});
  ItemChecks checks{.isAdsOff = false,
                    .isOneTimeOfferUsed = [](const StoreItemValues&) { return false; },
                    .isPiggyBankAvailable = [] { return false; }};
  // Without a current step of the piggy bank its item is skipped; an item without its look never shows.
  EXPECT_THAT(Ids(VisibleItems(&section, checks)),
              ElementsAre("heading_ads", "no_ads", "starter", "coins", "heading_last"));
  // With ads off, "no_ads" goes and takes along "heading_ads", the heading directly before it,
  // even though "coins" still shows further down. "heading_last" has nothing after it and stays.
  // The MoreOffers item appears in neither list.
  checks.isAdsOff = true;
  checks.isOneTimeOfferUsed = [](const StoreItemValues& item) { return item.Id == "starter"; };
  EXPECT_THAT(Ids(VisibleItems(&section, checks)), ElementsAre("coins", "heading_last"));
  EXPECT_TRUE(VisibleItems(nullptr, checks).empty());
}

TEST(StoreRules, TheStripDrawsAmongTheVariantsThatAreDueByWeight) {
  ItemProducts products;
  MvFinalDialogBannerSettingsData strip;
  strip.Parse(Json::Parse(R"({"start_levels": {"rate_lvl": 11, "native_banner": 13, "ad_banner": 39},
      "final_dialog_banner_variants": [
        {"banner_id": "rate", "banner_type": "RateLvl", "probability": 1},
        {"banner_id": "ads", "banner_type": "AdBanner", "probability": 1},
        {"banner_id": "after", "banner_type": "Empty", "probability": 1, "show_only_after_interstitial": true},
        {"banner_id": "no_ads", "banner_type": "NativeBanner", "probability": 1,
         "banner_content": [{"type": "NoAds", "amount": 1}], "banner_names": {}},
        {"banner_id": "never", "banner_type": "NativeBanner", "probability": 0, "banner_names": {}}]})"),
              products);
  const std::vector<BottomAreaEntityType> every{BottomAreaEntityType::Empty, BottomAreaEntityType::NativeBanner,
                                                BottomAreaEntityType::AdBanner, BottomAreaEntityType::RateLvl};
  // Fixes the random number and names the variant drawn. The number is scaled by the total weight
  // of the variants that are due, then matched against their weights in document order.
  const auto picked = [&](BannerDraw draw, float random) {
    draw.allowed = &every;
    const auto* variant = PickVariant(strip, draw, [random] { return random; });
    return variant ? variant->first : std::string("none");
  };
  EXPECT_EQ(picked({.currentLevel = 5}, 0.5f), "none");
  EXPECT_EQ(picked({.currentLevel = 12}, 0.99f), "rate") << "The only one due.";
  // Two variants of weight 1 are due, so 0.99 * 2 = 1.98 lands in the second.
  EXPECT_EQ(picked({.currentLevel = 13}, 0.99f), "no_ads");
  // A variant that sells NoAds is left out once ads are off.
  EXPECT_EQ(picked({.currentLevel = 13, .isAdsOff = true}, 0.99f), "rate");
  // Rate, ads and no_ads are due with a total weight of 3, so 0.4 * 3 = 1.2 lands in the second.
  EXPECT_EQ(picked({.currentLevel = 40}, 0.4f), "ads");
  // Once an interstitial was shown, the variant marked show_only_after_interstitial joins the
  // draw.
  EXPECT_EQ(picked({.currentLevel = 40, .isInterstitialShown = true}, 0.6f), "after");
  EXPECT_EQ(picked({.currentLevel = 40}, 0.5f), "ads");
  // The weights are now 3, 1 and 1, so 0.5 * 5 = 2.5 still falls within the first 3. The same
  // number without the override gives "ads" in the line above.
  EXPECT_EQ(picked({.currentLevel = 40, .rateLvlWeight = 3}, 0.5f), "rate") << "A tester's weight stands in.";
  // A weight of 0 is an override too, not a missing one: rate drops out, and 0.2 * 2 = 0.4 lands
  // in ads.
  EXPECT_EQ(picked({.currentLevel = 40, .rateLvlWeight = 0}, 0.2f), "ads");
  const std::vector<BottomAreaEntityType> onlyRating{BottomAreaEntityType::RateLvl};
  // A random number of exactly 1 reaches the end of the total weight and must still yield a
  // variant, since the result is dereferenced at once.
  EXPECT_EQ(PickVariant(strip, {.allowed = &onlyRating, .currentLevel = 40}, [] { return 1.f; })->first, "rate");
  EXPECT_EQ(
      PickVariant(strip, {.allowed = &every, .currentLevel = 5}, []() -> float { throw std::logic_error("drawn"); }),
      nullptr)
      << "Nothing to draw among, nothing drawn.";
}

TEST(StoreRules, APictureIsKeptUnderOnePlainNameOrNotAtAll) {
  // The name is what follows the last slash, and it is refused when empty, "." or "..". The last
  // address has backslashes after its last slash, which would act as folder separators on Windows,
  // so it is refused as well.
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"https://content.morvane.invalid/banners/offer_en.png", "offer_en.png"},
      {"https://pictures.invalid/b/..", std::nullopt},
      {"https://pictures.invalid/b/.", std::nullopt},
      {"https://pictures.invalid/b/", std::nullopt},
      {"https://pictures.invalid/a\\..\\..\\prefs.db", std::nullopt},
  };
  for (const auto& [url, name] : cases) EXPECT_EQ(PictureFileName(url), name) << url;
}

TEST(StoreRules, EveryCountOfGoodsHasItsPlaces) {
  for (int count = 1; count <= 7; ++count) {
    for (const GoodsLayout::Setting* setting : {BoughtBoxLayout::Get(count), BundleLayout::Get(count)}) {
      // An ASSERT, since the setting is read on the next line.
      ASSERT_NE(setting, nullptr) << count;
      EXPECT_EQ(static_cast<int>(setting->positions.size()), count);
    }
  }
  // The loop above stops at the same seven. If the maximum grows, the loop has to grow with it, or
  // the new count goes unchecked.
  EXPECT_EQ(BoughtBoxLayout::MaxElements(), 7) << "As many as there are kinds of goods.";
}

}  // namespace
}  // namespace morvane::economy::store_rules
