/*
 * Packs the arguments into one AnalyticalData and hands it to AnalyticsManager, with failed sends
 * to be reported.
 */
#include "analytics/core/report.h"

#include "analytics/core/analytics_manager.h"

namespace morvane::analytics {

void Report(std::string name, ReportPairs pairs, SendType mask) {
  Report(AnalyticalData(std::move(name), pairs, mask));
}

void Report(AnalyticalData data) { AnalyticsManager::Instance().SetEvent(std::move(data), /*isSendError=*/true); }

}  // namespace morvane::analytics
