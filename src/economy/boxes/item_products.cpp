/*
 * Hands out one shared product for each id, searching and adding under a single lock so that two
 * threads cannot both add the same id.
 */
#include "economy/boxes/item_products.h"

#include <algorithm>

namespace morvane::economy {

const ItemProduct& ItemProducts::GetItemProduct(ItemProduct product) {
  const std::lock_guard lock(_mutex);
  const auto known = std::ranges::find(_items, product.Id, &ItemProduct::Id);
  // Adding at the end of a deque leaves its elements where they are, so references given out
  // earlier stay valid.
  return known != _items.end() ? *known : _items.emplace_back(std::move(product));
}

}  // namespace morvane::economy
