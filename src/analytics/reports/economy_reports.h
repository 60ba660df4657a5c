#pragma once

#include <string_view>

#include "analytics/reports/resource_type.h"

namespace morvane::frame {
class CoinsData;
}

// Reports on coins and stocks that come and go.
namespace morvane::analytics {

// A change of the player's resources, valued in coins and negative for a spend. The item id names the product or event
// behind it, for the flows that have no fixed id.
struct ResourceFlowReportEvent {
  using ResourceType = analytics::ResourceType;

  static void Send(ResourceType type, int value, std::string_view itemId = {});
};

struct CoinsReceivedReportEvent {
  static void Send(int value, std::string_view itemType, std::string_view itemId);
};

// Each milestone of all the coins ever spent, once.
struct SpendCoinsReportEvent {
  static void Send(int spentTotal, frame::CoinsData& coins);
};

struct CoinsGetReportEvent {
  static void Send(int coins, int balance, ResourceType type);
};

struct CoinsUseReportEvent {
  static void Send(int coins, int balance);
};

}  // namespace morvane::analytics
