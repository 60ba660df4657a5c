/*
 * Checks how a piggy bank step and a coin count are turned into something the store can offer. A
 * step without a store product, or no step at all, becomes a video offer at price 0, while a step
 * with one hands on its payment id, price and profit percent. The coins are the content either
 * way.
 */
#include "economy/piggy_bank/piggy_bank_store_item.h"

#include <gmock/gmock.h>

#include "economy/boxes/item_products.h"
#include "economy/piggy_bank/piggy_bank_settings_data.h"
#include "support/fresh_stores.h"

namespace morvane::economy {
namespace {

// Steps read the player's settings for the test panel.
class PiggyBankOffer : public test::FreshStores {};

TEST_F(PiggyBankOffer, ItsCoinsGoForAVideoUnlessItsStepHasAProduct) {
  const PiggyBankProgressElement video(0, Json::Parse(R"({"piggy_bank_progress_type":"Silver",
      "piggy_bank_max_coins":300,"piggy_bank_open_coins":100,"product":{"android":{"type":"rewarded"}}})"));
  const PiggyBankProgressElement bought(1, Json::Parse(R"({"piggy_bank_progress_type":"Gold",
      "piggy_bank_max_coins":300,"piggy_bank_open_coins":100,"product":{"android":{"type":"IAP",
      "id_payment":"store.rules.piggy","price":"$2.99","price_int":3,"profit_percent":120}}})"));
  // The cast gives both pairs the same type, without which the braced list could not be deduced.
  for (const auto& [step, coins] :
       {std::pair{static_cast<const PiggyBankProgressElement*>(nullptr), 40}, std::pair{&video, 180}}) {
    const StoreItemProduct offer = PiggyBankStoreProduct(step, coins);
    EXPECT_EQ(offer.ProductType, GiftProductType::Rewarded);
    EXPECT_EQ(offer.ItemProduct, nullptr);
    EXPECT_EQ(offer.PriceInt, 0) << "One video opens it.";
    ASSERT_EQ(offer.Content.size(), 1u);
    EXPECT_EQ(offer.Content[0].Type, BoxValueType::Coins);
    // 180 is neither the step's capacity of 300 nor its threshold of 100, so the amount must be
    // the count passed in.
    EXPECT_EQ(offer.Content[0].Amount, coins);
  }
  const StoreItemProduct offer = PiggyBankStoreProduct(&bought, 300);
  EXPECT_EQ(offer.ProductType, GiftProductType::IAP);
  ASSERT_NE(offer.ItemProduct, nullptr);
  EXPECT_EQ(offer.PaymentId, "store.rules.piggy");
  EXPECT_EQ(offer.Price, "$2.99");
  EXPECT_EQ(offer.ProfitPercent, 120);
  EXPECT_EQ(offer.Content[0].Amount, 300);
}

}  // namespace
}  // namespace morvane::economy
