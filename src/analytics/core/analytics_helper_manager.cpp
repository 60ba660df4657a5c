/*
 * Drains the queues in a coroutine that runs as long as the manager does, one backend after
 * another. Each visit checks that the backend is ready and then takes the oldest item.
 */
#include "analytics/core/analytics_helper_manager.h"

#include "analytics/core/analytics_manager.h"
#include "analytics/reports/error_reports.h"
#include "engine/task/waits.h"
#include "engine/util/enums.h"

namespace morvane::analytics {
namespace {

// The order of the turns. The last entry also ends a pass.
constexpr std::array kTurns{SendType::DesignAnalytics, SendType::AttributionAnalytics, SendType::ProfileAnalytics,
                            SendType::EventsAnalytics};

bool IsReady(SendType type) { return AnalyticsManager::Instance().IsReady(type); }

}  // namespace

AnalyticsHelperManager::AnalyticsHelperManager() { Spawn(this, SendAnalytics()); }

void AnalyticsHelperManager::Enqueue(SendItem item) {
  if (!item.send) {
    HandledErrorInfoReportEvent::Send("AnalyticsHelperManager.Enqueue", nullptr, {{"info", "SendItem is null"}});
    return;
  }
  _queues[item.type].push_back(std::move(item));
}

Task<> AnalyticsHelperManager::SendAnalytics() {
  while (true) {
    for (const SendType type : kTurns) {
      // The wait after the last queue holds even if nothing was sent; without it, a pass over
      // empty queues would loop without ever giving the frame back.
      if (VisitQueue(type) || type == kTurns.back()) co_await NextFrame();
    }
  }
}

bool AnalyticsHelperManager::VisitQueue(SendType type) {
  // A fault here, outside the send itself, must not end the loop: every later report would wait for ever.
  try {
    return SendNext(type);
  } catch (const std::exception& error) {
    HandledErrorInfoReportEvent::Send("AnalyticsHelper.SendAnalytics", &error);
    return true;
  }
}

bool AnalyticsHelperManager::SendNext(SendType type) {
  std::deque<SendItem>& queue = _queues[type];
  if (queue.empty() || !IsReady(type)) return false;
  // The item leaves the queue before it is sent, so a send that throws is not met again, and one
  // that queues further items adds them behind those already waiting.
  const SendItem item = std::move(queue.front());
  queue.pop_front();
  try {
    item.send();
  } catch (const std::exception& error) {
    // The failure is dropped silently here, but it still uses up the turn.
    if (!item.isSendError) return true;
    HandledErrorInfoReportEvent::Send("SendItem.SendAction", &error,
                                      {{"isInit", ReportValue(IsReady(type)).text},
                                       {"nameEvent", item.eventName},
                                       {"type", std::string(EnumName(type))}});
  }
  return true;
}

}  // namespace morvane::analytics
