#pragma once

#include <span>
#include <string_view>

#include "analytics/reports/resource_type.h"
#include "platform/analytics/analytics_clients.h"

namespace morvane::analytics {

// One entry that a flow makes in the design backend's books.
struct ResourceItem {
  // The currency that follows the player's real balance.
  static constexpr std::string_view CoinsCurrency = "CoinsActual";

  std::string_view GetItemId(std::string_view callersId) const { return ItemId.empty() ? callersId : ItemId; }

  std::string_view Currency;
  std::string_view ItemType;
  std::string_view ItemId;
  platform::ResourceFlowType ResourceFlowType = platform::ResourceFlowType::Source;
};

// The entries of a flow, in the order in which they are reported.
std::span<const ResourceItem> ResourceItems(ResourceType type);

}  // namespace morvane::analytics
