#pragma once

#include <deque>
#include <mutex>
#include <string>

namespace morvane::economy {

enum class ProductType { Consumable, NonConsumable, Subscription };

// What a box is offered as.
struct ItemProduct {
  std::string Id;
  // As it is shown: "$1.99".
  std::string Price;
  int PriceInt = 0;
  economy::ProductType ProductType = economy::ProductType::Consumable;
};

// Keeps one product for each id. Documents register theirs while they are parsed, so any thread may call it.
class ItemProducts {
 public:
  // The product that was first registered under this one's id. It stays in place as long as the registry does.
  const ItemProduct& GetItemProduct(ItemProduct product);

 private:
  std::mutex _mutex;
  std::deque<ItemProduct> _items;
};

}  // namespace morvane::economy
