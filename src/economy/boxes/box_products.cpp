/*
 * Builds the catalogue from short rows of figures. MakeBox registers the product of a row and
 * fills in the box; `add` stores that box in AllBoxProducts and returns a copy for the named field
 * or list. The closing sort puts AllBoxProducts in order of price, which the search for the next
 * dearer step relies on.
 */
#include "economy/boxes/box_products.h"

#include <algorithm>

#include "economy/boxes/item_products.h"

namespace morvane::economy {
namespace {

// Whole prices by step. A step's position here is also the Index written into its boxes and
// compared with the player's stored payment index, so inserting a step shifts the meaning of
// stored figures.
constexpr int kPriceLadder[] = {1, 2, 5, 10, 20, 50, 100};

// A figure of 0 is one that the box does not have.
struct Offer {
  std::string id;
  int step = 0;
  int coins = 0;
  int freeCountMoney = 0;
  int benefit = 0;
};

std::string ProductId(const char* name) { return std::string("com.quenfold.games.android.morvane.") + name; }

// The step must be a valid position in kPriceLadder. The price shown is a cent below the whole
// one: step 3 has 10 and reads "$9.99". The box keeps a pointer to the registered product, so the
// registry has to outlive it.
BoxProduct MakeBox(ItemProducts& itemProducts, const Offer& offer) {
  using enum AdditionalValueType;
  const int price = kPriceLadder[offer.step];
  BoxProduct box{&itemProducts.GetItemProduct({offer.id, "$" + std::to_string(price - 1) + ".99", price})};
  if (offer.coins > 0) box.AddIntoValue({BoxValueType::Coins, offer.coins});
  box.AddIntoValue({BoxValueType::NoAds, 1});
  if (offer.freeCountMoney > 0) box.AdditionalValues[FreeCountMoney] = std::to_string(offer.freeCountMoney);
  if (offer.benefit > 0) box.AdditionalValues[Benefit] = std::to_string(offer.benefit);
  box.AdditionalValues[Index] = std::to_string(offer.step);
  return box;
}

}  // namespace

BoxProducts::BoxProducts(ItemProducts& itemProducts) {
  // The plain `auto` return type makes this a copy, not a reference into AllBoxProducts, so
  // neither its growth nor the sort disturbs the named boxes.
  const auto add = [&](const Offer& offer) { return AllBoxProducts.emplace_back(MakeBox(itemProducts, offer)); };

  StarterBoxProduct = add({ProductId("sale.coins.starter"), 1, 1000, 800, 60});
  StarterAdvancedBoxProduct = add({ProductId("sale.coins.starter.advanced"), 3, 13500, 10800});
  StoreBundleHints5BoxProduct = add({"mv.shop.bundle.hints.5", 2});
  StoreBoxProducts = {
      add({ProductId("coins.pile"), 1, 400}),
      add({ProductId("coins.bag"), 2, 1100, 100, 10}),
      add({ProductId("coins.sack"), 3, 2700, 500, 35}),
      add({ProductId("coins.chest"), 4, 6400, 1000, 60}),
      add({ProductId("coins.mountain"), 5, 16500, 3000, 65}),
  };
  SaleStoreBoxProducts = {
      add({ProductId("sale.coins.handful"), 0, 400, 200, 200}),
      add({ProductId("sale.coins.pile"), 1, 800, 400, 200}),
      add({ProductId("sale.coins.bag"), 2, 2200, 1100, 200}),
      add({ProductId("sale.coins.sack"), 3, 5400, 2700, 200}),
      add({ProductId("sale.coins.chest"), 4, 12800, 6400, 200}),
      add({ProductId("sale.coins.mountain"), 5, 33000, 16500, 200}),
      add({ProductId("sale.coins.superhandful"), 6, 74000, 37000, 200}),
  };
  // Stable, so boxes of one price keep the order in which they were added: at 2 the starter box
  // comes before the store's pile, and that before the sale's.
  std::ranges::stable_sort(AllBoxProducts, {}, [](const BoxProduct& box) { return box.ItemProduct->PriceInt; });
}

}  // namespace morvane::economy
