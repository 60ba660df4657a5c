/*
 * Turns what happens to a visitor into analytics reports of one parameter each. The senders that
 * take a mechanic look up its event name first and send nothing when that is empty, so a new
 * visitor needs a case in VisitorEventName before it is reported. The repeat number comes from the
 * stored preferences instead.
 */
#include "engagement/visitors/visitors_reports.h"

#include <string>

#include "analytics/core/report.h"
#include "frame/storage/prefs.h"

namespace morvane::engagement {

using analytics::Report;

std::string_view VisitorEventName(puzzle::Mechanic mechanic) {
  using enum puzzle::Mechanic;
  switch (mechanic) {
    case LadyBug: return "ladybug_mechanic";
    case Butterfly: return "butterfly_mechanic";
    case GoldenButterfly: return "golden_butterfly_mechanic";
    case Train: return "train_increase_session_mechanic";
    default: return {};
  }
}

void RetentionMechanicShowReportEvent::Send(puzzle::Mechanic mechanic, std::string_view key) {
  const std::string_view name = VisitorEventName(mechanic);
  if (!name.empty()) Report(std::string(name), {{key, true}});
}

void RetentionMechanicActivateReportEvent::Send(puzzle::Mechanic mechanic) {
  const std::string_view name = VisitorEventName(mechanic);
  if (!name.empty()) Report(std::string(name), {{"activate", true}});
}

void RetentionMechanicOpenReportEvent::Send(puzzle::Mechanic mechanic, int number) {
  const std::string_view name = VisitorEventName(mechanic);
  if (!name.empty()) Report(std::string(name), {{"open", number}});
}

void RetentionMechanicReadyForUse::Send(puzzle::Mechanic mechanic) {
  const std::string_view name = VisitorEventName(mechanic);
  if (name.empty()) return;
  // The ladybug and the train have nothing to collect: their countdown is their whole stay.
  const bool finishes = mechanic == puzzle::Mechanic::LadyBug || mechanic == puzzle::Mechanic::Train;
  Report(std::string(name), {{finishes ? "finish" : "ready_for_use", true}});
}

void RetentionMechanicFailRepeatNumberReportEvent::Send() {
  auto& prefs = frame::Prefs::Instance();
  const int number = prefs.RetentionMechanicFailRepeatNumber();
  // A negative number means that nothing waits to be reported; a stored 0 is still sent.
  if (number < 0) return;
  // Cleared before the report goes out, so that a second call finds -1 and returns.
  prefs.SetRetentionMechanicFailRepeatNumber(-1);
  Report("golden_butterfly_mechanic", {{"fail_repeat_number", number}});
}

}  // namespace morvane::engagement
