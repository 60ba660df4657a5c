#pragma once

#include <vector>

#include "economy/boxes/box_product.h"

namespace morvane::economy {

class ItemProducts;

// The built-in catalogue. Every box in it also switches advertising off.
struct BoxProducts {
  explicit BoxProducts(ItemProducts& itemProducts);

  BoxProduct StarterBoxProduct;
  BoxProduct StarterAdvancedBoxProduct;
  BoxProduct StoreBundleHints5BoxProduct;
  std::vector<BoxProduct> StoreBoxProducts;
  std::vector<BoxProduct> SaleStoreBoxProducts;
  // The cheapest first.
  std::vector<BoxProduct> AllBoxProducts;
};

}  // namespace morvane::economy
