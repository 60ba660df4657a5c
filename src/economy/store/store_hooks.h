#pragma once

#include <functional>

#include "economy/store/store_settings_data.h"

namespace morvane {
class Node;
}

namespace morvane::economy {

class BaseStoreItemView;

// An item of the store's document whose kind a feature owns (the piggy bank's): the feature makes its view, says
// whether it has an offer now, and plays what a purchase of it brings. A kind that no feature registered never shows.
struct StoreFeatureItem {
  // Its view, in the store's list; made when first shown.
  std::function<BaseStoreItemView&(Node& list)> makeView;
  std::function<bool()> hasOffer;
  // The box has paid; the store then closes.
  std::function<void(const BoxProduct& box)> bought;
};

void RegisterStoreItem(StoreItemType type, StoreFeatureItem item);
// Null when none was registered.
const StoreFeatureItem* FindStoreItem(StoreItemType type);

}  // namespace morvane::economy
