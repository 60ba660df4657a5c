/*
 * Sends the trains' events and profile value to analytics, reading the level and the stock at the
 * moment of sending.
 */
#include "engagement/trains/train_reports.h"

#include "analytics/core/analytics_manager.h"
#include "analytics/core/report.h"
#include "engagement/trains/easy_start_mechanic_data.h"
#include "frame/storage/prefs.h"

namespace morvane::engagement {

using analytics::AnalyticalData;
using analytics::Report;

void TrainMechanicActivateReportEvent::Send(int count, int64_t timerMinutes, bool isDailyLevel) {
  AnalyticalData data("trains_mechanic_activate", {{"count", count}});
  // The field is left out when no unlimited time remains, rather than sent as 0.
  if (timerMinutes > 0) data.AddOrChangeValue("timer_min", timerMinutes);
  // The level goes out as stored, one below the number that TrainLogicMechanic hands to
  // IsAvailable.
  data.AddOrChangeValue("level", frame::Prefs::Instance().CurrentLevel());
  data.AddOrChangeValue("daily_level", isDailyLevel);
  Report(std::move(data));
}

void TrainsMechanicTutorialReportEvent::Send(bool show, bool isDailyLevel) {
  Report(show ? "trains_mechanic_tutorial_show" : "trains_mechanic_tutorial_close",
         {{"level", frame::Prefs::Instance().CurrentLevel()}, {"daily_level", isDailyLevel}});
}

void TrainsUserProperty::Send() {
  analytics::AnalyticsManager::Instance().SetUserProperty("trains", AvailableTrains().Amount());
}

}  // namespace morvane::engagement
