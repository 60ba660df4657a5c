#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "remote/config/remote_values.h"
#include "remote/config/shell_remote_config.h"
#include "support/fresh_stores.h"

// The documents of the store, the strip under the result windows, the wheel, the piggy bank and the stand-ins for
// videos come from outside: each refuses a number beyond its bounds and a member of the wrong kind, and the one in
// force stays.
namespace morvane::economy {
namespace {

// One document for one parameter. The key has to match the parameter's NameKey exactly, and the
// text is the raw JSON as it would arrive; both are views of string literals, so the tables can be
// constexpr.
struct Case {
  std::string_view key;
  std::string_view text;
};

// A small document of each kind that is taken, so that each refusal below is its one spoilt member's doing.
constexpr Case kTaken[] = {
    {"MvStoreSettingsData", R"({"shop_sections": [{"section_id": "ConstantSection", "section_items": [
        {"item_type": "Usual", "item_id": "a", "times_per_day": -1, "one_time_offer": "true",
         "item_view": {"title": [{"language": "En", "value": "A"}], "sticker": "Best", "hide_profit": false},
         "item_content": {"values": [{"type": "Coins", "amount": 50}, {"type": "Train", "unlimit_min": "30"}],
                          "product": {"android": {"type": "IAP", "id_payment": "a", "price": "$1", "price_int": 1,
                                                  "profit_percent": 150}}}}]}]})"},
    {"MvFinalDialogBannerSettings", R"({"rate_lvl_gratitude_coins": 5, "start_levels": {"rate_lvl": "", "empty": 3},
        "final_dialog_banner_variants": [{"banner_type": "AdBanner", "probability": 0.5},
          {"banner_id": "o", "banner_type": "NativeBanner", "probability": 2, "banner_names": {"en": "o.png"},
           "banner_content": [{"type": "Coins", "amount": 10}], "payment": {"type": "Rewarded"}}]})"},
    {"MvDailyBonusSettings", R"({"daily_bonus_start_level": 2, "daily_bonus_total_spins_per_day": 3,
        "daily_bonus_ads_spins_per_day": 2, "daily_bonus_skip_spin": {"ads": "", "free": "False"},
        "sectors": [{"sector_id": 1, "values": [{"type": "Coins", "amount": 7, "probability": 10}]}],
        "daily_bonus_banners": {"banners_native_offers": [
          {"banner_id": "b", "probability": 1, "banner_content": [{"type": "Coins", "amount": 60}]}]}})"},
    {"MvPiggyBankSettingsData", R"({"piggy_bank_settings": {"piggy_bank_show_first_lvl": 5,
        "piggy_bank_expire_timer_min": 1440, "piggy_bank_first_lvl_coins": "Words", "piggy_bank_progress": [
          {"piggy_bank_progress_type": "Basic", "piggy_bank_max_coins": 300, "piggy_bank_open_coins": -1,
           "piggy_bank_hide_gratuity_lvl": -1, "piggy_bank_free_expand": {"free_expand_finish_lvl": -1},
           "product": {"android": {"type": "IAP", "id_payment": "p", "price": "$2", "price_int": 2}}}]}})"},
    {"MvRewardedAdsNotAvailableLogic", R"({"rewarded_ad_not_available_logic": "native",
        "native_ad": {"native_ad_cooldown": 600, "native_ad_links": {"en": ["https://x.invalid/a.ogv"]}}})"},
};

// Bounds belong to each member, so the same number can be right in one place and wrong in another:
// -1 is taken for times_per_day above but refused here for an amount. 2147483648 is one more than
// a 32-bit int holds. 2147483647 still fits an int and is refused by the member's own tighter
// limit. 2.5 fails because an amount must be whole, although a strip's probability may be 0.5.
// Text is not wrong in itself: \"30\" is taken above for unlimit_min, while \"soon\" and \"maybe\"
// here cannot be read as the number or flag that is expected.
constexpr Case kRefused[] = {
    // The store: the wallet went below nothing, an item sold for nothing, the window opened empty.
    {"MvStoreSettingsData", R"([])"},
    {"MvStoreSettingsData", R"("shop")"},
    {"MvStoreSettingsData", R"({"shop_sections": {"section_id": "ConstantSection"}})"},
    {"MvStoreSettingsData", R"({"shop_sections": [7]})"},
    {"MvStoreSettingsData", R"({"shop_sections": [{"section_id": "TempSection", "section_items": "all"}]})"},
    {"MvStoreSettingsData", R"({"shop_sections": [{"section_id": "TempSection", "section_items": [
        {"item_type": "Usual", "item_content": {"values": [{"type": "Coins", "amount": -5000}]}}]}]})"},
    {"MvStoreSettingsData", R"({"shop_sections": [{"section_id": "TempSection", "section_items": [
        {"item_type": "Usual", "item_content": {"values": [{"type": "Coins", "amount": 1e300}]}}]}]})"},
    {"MvStoreSettingsData", R"({"shop_sections": [{"section_id": "TempSection", "section_items": [
        {"item_type": "Usual", "item_content": {"values": [{"type": "Coins", "amount": 2147483648}]}}]}]})"},
    {"MvStoreSettingsData", R"({"shop_sections": [{"section_id": "TempSection", "section_items": [
        {"item_type": "Usual", "item_content": {"values": [{"type": "Coins", "amount": 2.5}]}}]}]})"},
    {"MvStoreSettingsData", R"({"shop_sections": [{"section_id": "TempSection", "section_items": [
        {"item_type": "Usual", "item_content": {"values": [{"type": "Train", "unlimit_min": 2147483647}]}}]}]})"},
    {"MvStoreSettingsData", R"({"shop_sections": [{"section_id": "TempSection", "section_items": [
        {"item_type": "Usual", "times_per_day": 2147483647}]}]})"},
    {"MvStoreSettingsData", R"({"shop_sections": [{"section_id": "TempSection", "section_items": [
        {"item_type": "Usual", "item_content": {"product": {"android": {"type": "IAP", "price_int": -1}}}}]}]})"},
    {"MvStoreSettingsData", R"({"shop_sections": [{"section_id": "TempSection", "section_items": [
        {"item_type": "Usual", "item_content": "coins"}]}]})"},
    {"MvStoreSettingsData", R"({"shop_sections": [{"section_id": "TempSection", "section_items": [
        {"item_type": "Usual", "item_view": {"hide_profit": 5}}]}]})"},
    {"MvStoreSettingsData", R"({"shop_sections": [{"section_id": "TempSection", "section_items": [
        {"item_type": ["Usual"]}]}]})"},
    // The strip under the result windows.
    {"MvFinalDialogBannerSettings", R"({"rate_lvl_gratitude_coins": -1})"},
    {"MvFinalDialogBannerSettings", R"({"start_levels": {"native_banner": 2147483648}})"},
    {"MvFinalDialogBannerSettings", R"({"start_levels": [1, 2]})"},
    {"MvFinalDialogBannerSettings", R"({"final_dialog_banner_variants": {"banner_type": "AdBanner"}})"},
    {"MvFinalDialogBannerSettings", R"({"final_dialog_banner_variants": [{"banner_type": "AdBanner",
        "probability": 1e300}]})"},
    {"MvFinalDialogBannerSettings", R"({"final_dialog_banner_variants": [{"banner_type": "NativeBanner",
        "banner_names": {}, "banner_content": [{"type": "Coins", "amount": -4}]}]})"},
    {"MvFinalDialogBannerSettings", R"({"final_dialog_banner_variants": [{"banner_type": "NativeBanner",
        "banner_names": {}, "payment": {"type": "IAP", "payment_id": "x", "profit_percent": 2147483647}}]})"},
    // The wheel: its weights, its prizes and its spins a day.
    {"MvDailyBonusSettings", R"(17)"},
    {"MvDailyBonusSettings", R"({"sectors": [{"sector_id": 1, "values": [
        {"type": "Coins", "amount": 7, "probability": 2147483647}]}]})"},
    {"MvDailyBonusSettings", R"({"sectors": [{"sector_id": 1, "values": [
        {"type": "Coins", "amount": -5000, "probability": 1}]}]})"},
    {"MvDailyBonusSettings", R"({"sectors": [{"sector_id": 1, "values": [
        {"type": "Jackpot", "amount": 2147483647, "probability": 1}]}]})"},
    {"MvDailyBonusSettings", R"({"sectors": [{"sector_id": 1, "values": {"type": "Coins"}}]})"},
    {"MvDailyBonusSettings", R"({"sectors": "ten"})"},
    {"MvDailyBonusSettings", R"({"daily_bonus_total_spins_per_day": 2147483647})"},
    {"MvDailyBonusSettings", R"({"daily_bonus_ads_spins_per_day": -2147483648})"},
    {"MvDailyBonusSettings", R"({"daily_bonus_start_level": "soon"})"},
    {"MvDailyBonusSettings", R"({"daily_bonus_skip_spin": {"ads": "maybe"}})"},
    {"MvDailyBonusSettings", R"({"daily_bonus_banners": {"banners_native_offers": [
        {"banner_id": "b", "probability": 1e300, "banner_content": [{"type": "Coins", "amount": 60}]}]}})"},
    // The piggy bank: its first level and its capacity.
    {"MvPiggyBankSettingsData", R"({"piggy_bank_settings": {"piggy_bank_show_first_lvl": -2147483648}})"},
    {"MvPiggyBankSettingsData", R"({"piggy_bank_settings": {"piggy_bank_expire_timer_min": 2147483647}})"},
    {"MvPiggyBankSettingsData", R"({"piggy_bank_settings": 5})"},
    {"MvPiggyBankSettingsData", R"({"piggy_bank_settings": {"piggy_bank_progress": {"step": 1}}})"},
    {"MvPiggyBankSettingsData", R"({"piggy_bank_settings": {"piggy_bank_progress": [
        {"piggy_bank_progress_type": "Basic", "piggy_bank_max_coins": 2147483648}]}})"},
    {"MvPiggyBankSettingsData", R"({"piggy_bank_settings": {"piggy_bank_progress": [
        {"piggy_bank_progress_type": "Basic", "piggy_bank_start_coins": -1}]}})"},
    {"MvPiggyBankSettingsData", R"({"piggy_bank_settings": {"piggy_bank_progress": [
        {"piggy_bank_progress_type": "Basic", "piggy_bank_free_expand": {"free_expand_coins": 1e300}}]}})"},
    {"MvPiggyBankSettingsData", R"({"piggy_bank_settings": {"piggy_bank_progress": [
        {"piggy_bank_progress_type": "Basic", "piggy_bank_free_expand": [1]}]}})"},
    // The stand-ins for videos.
    {"MvRewardedAdsNotAvailableLogic", R"({"rewarded_ad_not_available_logic": "native",
        "native_ad": {"native_ad_cooldown": -1}})"},
    {"MvRewardedAdsNotAvailableLogic", R"({"rewarded_ad_not_available_logic": "native",
        "native_ad": {"native_ad_cooldown": 2147483648}})"},
    {"MvRewardedAdsNotAvailableLogic", R"({"rewarded_ad_not_available_logic": "native",
        "native_ad": {"native_ad_links": {"en": "https://x.invalid/a.ogv"}}})"},
    {"MvRewardedAdsNotAvailableLogic", R"({"rewarded_ad_not_available_logic": ["native"]})"},
};

// Each test gets a set of remote values of its own, so a document set in one test is not in force
// in the next.
class DocumentBounds : public test::FreshStores {
 protected:
  // Searches the parameters by key. A key that matches none throws, so a misspelt table entry
  // shows up as an error that names it. In the refusal test it cannot pass for a refusal either,
  // because logic_error is not the exception expected there.
  remote::ShellRemoteConfig& Shell(std::string_view key) {
    for (remote::ShellRemoteConfig* shell : values.ShellRemoteConfigs()) {
      if (shell->NameKey() == key) return *shell;
    }
    throw std::logic_error("no parameter " + std::string(key));
  }

  // A separate object and not the shared remote::Config(), so the documents tried here do not
  // reach the rest of the game.
  remote::RemoteValues values;
};

// The counterpart of the refusals: it proves that the members used there are known and can be
// taken, among them the special cases such as -1, an empty start level and flags written as text.
TEST_F(DocumentBounds, EachDocumentTakesItsSmallExample) {
  for (const Case& taken : kTaken) EXPECT_NO_THROW(Shell(taken.key).SetTestValue(taken.text)) << taken.key;
}

// All the refusals run on the same parameters, one after another, so each must be refused whatever
// was tried before it. The exact exception type matters: a failure of another kind, such as a JSON
// type error that got through unchanged, fails the test.
TEST_F(DocumentBounds, ANumberBeyondItsBoundsOrAMemberOfTheWrongKindRefusesTheDocument) {
  for (const Case& refused : kRefused) {
    EXPECT_THROW(Shell(refused.key).SetTestValue(refused.text), remote::ParseRemoteDataException)
        << refused.key << " " << refused.text;
  }
}

TEST_F(DocumentBounds, ARefusedDocumentLeavesTheOneInForceAndWarnsWithAnExcerpt) {
  remote::ShellRemoteConfig& store = Shell("MvStoreSettingsData");
  // A copy of the text form, since the parameter itself is what might change during the attempt.
  const std::string before = store.ToString();
  // Long, and refused only at its end.
  std::string text = R"({"shop_sections": [{"section_id": "TempSection", "section_items": [)";
  // Each heading is 47 characters long, so 200 of them come to 9400 before the one bad item. The
  // reader must get through all of these good items first, which also shows that a document is not
  // taken over piece by piece up to the fault.
  for (int item = 0; item < 200; ++item) text += R"({"item_type": "Heading", "item_id": "heading"},)";
  text += R"({"item_type": "Usual", "item_content": {"values": [{"type": "Coins", "amount": -5000}]}}]}]})";
  // In place before the attempt, so that it catches the warning logged during parsing.
  log::Capture logged;
  // Here a refusal is a plain false and not an exception, unlike SetTestValue above.
  EXPECT_FALSE(store.TryParse(text));
  // Nothing was left waiting by the refused text, so there is no new state to take over.
  EXPECT_FALSE(store.UpdateState());
  EXPECT_EQ(store.ToString(), before);
  // One warning for both calls together: UpdateState adds none of its own. This is an ASSERT
  // because the next lines read the first entry, which would not exist if the list were empty.
  ASSERT_EQ(logged.warnings.size(), 1u);
  // The text is over 9400 characters long, so a warning below 600 can hold no more than an excerpt
  // of it.
  EXPECT_LT(logged.warnings[0].size(), 600u);
  // The warning names the member and its bounds, so the bad number, -5000 against a lower bound of
  // 0, can be found in a long document without having the whole text in the log.
  EXPECT_THAT(logged.warnings[0], testing::HasSubstr("\"amount\" is not a whole number from 0 to 1000000"));
}

}  // namespace
}  // namespace morvane::economy
