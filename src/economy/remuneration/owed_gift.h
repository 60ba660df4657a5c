#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "analytics/reports/resource_type.h"
#include "economy/gifts/gift.h"
#include "economy/remuneration/box_skeleton_type.h"

namespace morvane::economy {

// A gift that the player has won and whose box has not shown yet, such as a town's as its last level is won. It is
// stored in the same frame as what earns it, so that a game that ends before the box pays the gift at the next start:
// all of it while it is not `credited`, and the postcard pieces, which are picked only as the box shows, either way.
struct OwedGift {
  std::string place;
  analytics::ResourceType resourceType = analytics::ResourceType::Ignore;
  BoxSkeletonType boxType = BoxSkeletonType::YellowGift;
  // The free part is the player's already.
  bool credited = false;
  Gift gift;
};

std::string ToText(const OwedGift& owed);
// None for a text that does not read as one, with any value that does not read left out.
std::optional<OwedGift> OwedGiftFromText(std::string_view text);

// The one owed gift in the preferences, if any; one that does not read is forgotten, with a line in the log.
std::optional<OwedGift> StoredOwedGift();
// Stores it, or forgets it for none.
void StoreOwedGift(const std::optional<OwedGift>& owed);

}  // namespace morvane::economy
