#include "analytics/core/analytics_helper_manager.h"

#include "analytics/core/analytics_manager.h"
#include "analytics/reports/error_reports.h"
#include "engine/task/waits.h"
#include "engine/util/enums.h"

namespace morvane::analytics {
namespace {

constexpr std::array kTurns{SendType::DesignAnalytics, SendType::AttributionAnalytics, SendType::ProfileAnalytics,
                            SendType::EventsAnalytics};

bool IsReady(SendType type) { return AnalyticsManager::Instance().IsReady(type); }

}  // namespace

AnalyticsHelperManager::AnalyticsHelperManager() { Spawn(this, SendAnalytics()); }

void AnalyticsHelperManager::Enqueue(SendItem item) { _queues[item.type].push_back(std::move(item)); }

Task<> AnalyticsHelperManager::SendAnalytics() {
  while (true) {
    for (const SendType type : kTurns) {
      if (SendNext(type) || type == kTurns.back()) co_await NextFrame();
    }
  }
}

bool AnalyticsHelperManager::SendNext(SendType type) {
  std::deque<SendItem>& queue = _queues[type];
  if (queue.empty() || !IsReady(type)) return false;
  const SendItem item = std::move(queue.front());
  queue.pop_front();
  try {
    item.send();
  } catch (const std::exception& error) {
    if (!item.isSendError) return true;
    HandledErrorInfoReportEvent::Send("SendItem.SendAction", &error,
                                      {{"isInit", ReportValue(IsReady(type)).text},
                                       {"nameEvent", item.eventName},
                                       {"type", std::string(EnumName(type))}});
  }
  return true;
}

}  // namespace morvane::analytics
