#include <gmock/gmock.h>

#include "economy/boxes/item_products.h"
#include "economy/boxes/purchases_manager.h"
#include "economy/remuneration/owed_gift.h"

namespace morvane::economy {
namespace {

using testing::ElementsAre;

// What is owed comes back from the preferences as it went in, down to the product that opens its locked part: a field
// left out would pay the next start a different gift.
TEST(OwedGift, ReadsBackAsItWasStored) {
  const ItemProduct& product =
      PurchasesManager::ItemProducts().GetItemProduct({.Id = "owed.test.product", .Price = "$0.99", .PriceInt = 1});
  const OwedGift owed{
      .place = "country_final_dialog",
      .resourceType = analytics::ResourceType::CityGift,
      .boxType = BoxSkeletonType::VioletGift,
      .credited = true,
      .gift = {.GiftValues = {{.GiftValueType = GiftValueType::Collection, .Amount = 2},
                              {.GiftValueType = GiftValueType::Coins, .Amount = 30, .Locked = true},
                              {.GiftValueType = GiftValueType::Train, .Amount = 15, .AmountIsTime = true}},
               .GiftProduct = {.ItemProduct = &product}}};
  const std::optional<OwedGift> read = OwedGiftFromText(ToText(owed));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->place, owed.place);
  EXPECT_EQ(read->resourceType, owed.resourceType);
  EXPECT_EQ(read->boxType, owed.boxType);
  EXPECT_TRUE(read->credited);
  EXPECT_EQ(read->gift.GiftValues, owed.gift.GiftValues);
  EXPECT_EQ(read->gift.GiftProduct.ItemProduct, &product);
}

// A damaged text owes nothing, or only the values that still read; none of it can owe a negative amount.
TEST(OwedGift, ADamagedTextOwesNothingUnreadable) {
  for (const char* text : {"", "not json", "[]", R"({"values": [{"type": "Coins", "amount": 5}]})"}) {
    EXPECT_FALSE(OwedGiftFromText(text)) << text;
  }
  const std::optional<OwedGift> read = OwedGiftFromText(
      R"({"place": "city_final_dialog", "values": [{"type": "Coins", "amount": -500}, {"type": "Gems", "amount": 5},
          {"type": "Hint", "amount": 1}]})");
  ASSERT_TRUE(read);
  EXPECT_THAT(read->gift.GiftValues, ElementsAre(GiftValue{.GiftValueType = GiftValueType::Hint, .Amount = 1}));
  EXPECT_FALSE(read->credited);
}

}  // namespace
}  // namespace morvane::economy
