/*
 * Turns changes of coins and resources into reports. A flow is looked up by its type, and each
 * entry found goes to the analytics manager as a resource event; entries in coins also lead to two
 * coin reports. The milestone sender keeps its memory in the CoinsData it is given, while the
 * other senders build a report straight from their arguments.
 */
#include "analytics/reports/economy_reports.h"

#include "analytics/core/analytics_manager.h"
#include "analytics/core/report.h"
#include "analytics/reports/resource_items.h"
#include "engine/core/log.h"
#include "frame/storage/coins_data.h"

namespace morvane::analytics {
namespace {

constexpr std::array kSpendsCoins{100, 500, 1000, 5000, 10000};

void SendEntry(const ResourceItem& item, int value, std::string_view id) {
  // The event takes the size of the change without its sign, since the flow type already tells the
  // direction: -50 goes out as 50. The coin reports below get the signed value.
  AnalyticsManager::Instance().NewResourceEvent({item.ResourceFlowType, std::string(item.Currency),
                                                 std::abs(static_cast<float>(value)), std::string(item.ItemType),
                                                 std::string(id)});
  if (AnalyticsManager::LogsReports()) {
    log::Info("DesignAnalyticsResources\nCurrency:{}\nItemType:{}\nItemId:{}\nValue:{}", item.Currency, item.ItemType,
              id, value);
  }
  if (item.Currency != ResourceItem::CoinsCurrency) return;

  const bool earned = item.ResourceFlowType == platform::ResourceFlowType::Source;
  Report(earned ? "earn_virtual_currency" : "spend_virtual_currency",
         {{"item_name", id}, {"value", value}, {"virtual_currency_name", "morvane_coins"}});
  CoinsReceivedReportEvent::Send(value, item.ItemType, id);
}

std::string_view OriginOf(ResourceType type) {
  using enum ResourceType;
  // A type not listed counts as Progress, so a new purchase or video type needs a case here.
  switch (type) {
    case PurchaseShop:
    case PurchaseShopSale:
    case PurchaseStarterPack:
    case AdPiggyBankPurchase: return "IAP";
    case VideoStore:
    case AdPiggyBankVideo:
    case DictionaryBookVideo: return "Ads";
    default: return "Progress";
  }
}

}  // namespace

void ResourceFlowReportEvent::Send(ResourceType type, int value, std::string_view itemId) {
  for (const ResourceItem& item : ResourceItems(type)) SendEntry(item, value, item.GetItemId(itemId));
}

void CoinsReceivedReportEvent::Send(int value, std::string_view itemType, std::string_view itemId) {
  Report("coins_received", {{"count", value}, {"itemType", itemType}, {"itemId", itemId}});
}

void SpendCoinsReportEvent::Send(int spentTotal, frame::CoinsData& coins) {
  for (const int milestone : kSpendsCoins) {
    const std::string name = fmt::format("spent_coins_{}", milestone);
    // One call can pass several milestones: with 1200 spent and no flags set, 100, 500 and 1000
    // are reported and 5000 waits. A set flag keeps its milestone from going out again.
    if (milestone > spentTotal || coins.CheckSpendSendEvent(name)) continue;
    coins.SetSpendSendEvent(name, true);
    Report(name);
  }
}

void CoinsGetReportEvent::Send(int coins, int balance, ResourceType type) {
  Report("Coins_Get", {{"Coins", coins}, {"Balance", balance}, {"Type", OriginOf(type)}}, SendType::EventsAnalytics);
}

void CoinsUseReportEvent::Send(int coins, int balance) {
  Report("Coins_Use", {{"Coins", coins}, {"Balance", balance}}, SendType::EventsAnalytics);
}

}  // namespace morvane::analytics
