/*
 * Reports an install's starts, sessions and return days. Prefs flags keep what is due once per
 * install from going out twice, and each flag is stored before its report is sent. The opening of
 * the game is guarded by a flag in memory instead, and the two predictions follow a remote switch.
 */
#include "analytics/reports/lifecycle_reports.h"

#include "analytics/core/report.h"
#include "engine/host/device.h"
#include "engine/scene/world.h"
#include "engine/util/clock.h"
#include "frame/settings/build_settings.h"
#include "frame/storage/prefs.h"
#include "remote/config/remote_configs_manager.h"

namespace morvane::analytics {
namespace {

using frame::Prefs;

// Must stay ascending, as the retention loop sends the entry before a day as its prev_day.
constexpr std::array kDaysRetention{1, 2, 3, 4, 5, 6, 7, 10, 14, 28, 90};
constexpr std::array kSessions{5, 10, 15, 20};

std::string RetentionName(int day) { return fmt::format("Retention_{}", day); }

// Marks a day as reached, and tells whether that is news.
bool ReachRetention(int day) {
  if (Prefs::Instance().IsRetention(RetentionName(day))) return false;
  Prefs::Instance().SetRetention(RetentionName(day));
  return true;
}

}  // namespace

void NewInstallReportEvent::Send() {
  if (!Prefs::Instance().NewInstall()) return;
  Prefs::Instance().SetNewInstall(false);
  Report("new_install");
}

void DeviceInfoReportEvent::Send() {
  // This flag reads true while the report is still due, and is cleared once it goes out.
  if (!Prefs::Instance().IsDeviceInfoSend()) return;
  Prefs::Instance().SetIsDeviceInfoSend(false);

  const auto& [pixels, dpi, topInset] = world::GetScreen();
  Report("device_info",
         {{"screen_resolution", fmt::format("width:{}, height:{}", pixels.x, pixels.y)},
          {"safe_area", fmt::format("(x:0.00, y:0.00, width:{:.2f}, height:{:.2f})", pixels.x, pixels.y - topInset)},
          {"device_name", device::OperatingSystem()},
          {"device_model", device::Model()},
          {"screen_dpi", dpi},
          {"screen_full_screen", false}});
}

void ApplicationVersionReportEvent::Send() { Report("application_version", {{"version", frame::Settings::kVersion}}); }

void RetentionAndOpenGame::Send(const std::optional<ClickedNotification>& notification) {
  static bool isSent = false;
  // The exchange sets the flag and yields its old value, so the first call of a run decides
  // whether a notification is included and later calls are dropped.
  if (std::exchange(isSent, true)) return;
  if (notification) {
    Report("open_game", {{"click_notification", notification->nameEvent}, {"day", notification->day}});
  } else {
    Report("open_game");
  }
}

void RetentionReportEvent::Send() {
  // Day 0 is only a marker for storing the start; it is never reported, as the list of days begins
  // at 1.
  if (ReachRetention(0)) Prefs::Instance().SetStartRetention(Clock::Now());
  const int days = (Clock::Now() - Prefs::Instance().StartRetention()).Days();
  int previous = 0;
  for (const int day : kDaysRetention) {
    // Milestones passed while away are caught up together: after day 2, a return on day 5 sends
    // days 3, 4 and 5 with prev_day 2, 3 and 4, and each has day 5.
    if (day <= days && ReachRetention(day)) Report(RetentionName(day), {{"prev_day", previous}, {"day", days}});
    previous = day;
  }
}

void SessionsCountReportEvent::Send(int count) { Send("sessions_count", count, kSessions); }

void SessionsCountReportEvent::Send(std::string_view prefix, int value, std::span<const int> milestones) {
  // Only an exact match counts: with the session milestones, 10 is reported and 11 is not.
  if (std::ranges::find(milestones, value) == milestones.end()) return;
  const std::string name = fmt::format("{}_{}", prefix, value);
  Prefs& prefs = Prefs::Instance();
  if (!prefs.HasReportEventOnlyAttribution(name)) {
    prefs.SetReportEventOnlyAttribution(name);
    Report(name, {}, SendType::AttributionAnalytics);
  }
  // Flagged apart from attribution, so a name already sent to one destination can still go to the
  // other.
  if (!prefs.HasReportEventOnlyEventsAnalytics(name)) {
    prefs.SetReportEventOnlyEventsAnalytics(name);
    Report(name, {}, SendType::EventsAnalytics);
  }
}

void ChurnPredictionReportEvent::Send() {
  if (remote::Config().MvChurnPrediction.Value()) Report("churn_prediction");
}

void SpendPredictionReportEvent::Send() {
  if (remote::Config().MvSpendPrediction.Value()) Report("spend_prediction");
}

}  // namespace morvane::analytics
