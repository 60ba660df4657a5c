#pragma once

#include <functional>
#include <string_view>

#include "economy/boxes/box_products.h"
#include "economy/boxes/item_products.h"

namespace morvane::economy {

// Whoever offered a box, and wants to know that it was taken.
class IBuyFinish {
 public:
  // With what was really credited.
  virtual void BuySuccess(const BoxProduct& box) = 0;

 protected:
  ~IBuyFinish() = default;
};

// Where a player takes a box that is on offer. Nothing is ever charged: a chosen box is credited at once.
class PurchasesManager {
 public:
  // Both last for the whole run.
  static economy::ItemProducts& ItemProducts();
  static const economy::BoxProducts& BoxProducts();

  // The box needs an item product. The buyer hears of it before this returns.
  static void BuyBoxProduct(BoxProduct box, IBuyFinish& buyer, std::string_view oneTimeId = {});
  // Remembers that a one-time offer was taken; an empty id is none.
  static void SetUsedOneTimeItemIfNeed(std::string_view oneTimeId);
  // Hears of every box taken, after it was credited and reported, as a feature that offered it reports its own part.
  static void AddBoughtListener(std::function<void(const BoxProduct&)> listener);
};

}  // namespace morvane::economy
