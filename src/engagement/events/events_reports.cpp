/*
 * Sends the weekly events' analytics: each Send packs its arguments into a named report and hands
 * it to Report. Ids that come in as views are copied into strings for the parameters. Only the
 * start attempt keeps state between calls, so that repeated tries do not repeat the report.
 */
#include "engagement/events/events_reports.h"

#include "analytics/core/report.h"

namespace morvane::engagement {

using analytics::Report;

void WeeklyEventButtonClickReportEvent::Send(std::string_view name, std::string_view eventId) {
  Report(std::string(name), {{"event_id", std::string(eventId)}});
}

std::string WeeklyEventDialogOpenReportEvent::GetEventStatus(const State& state, WeeklyEventDialogKind kind,
                                                             bool isStartSession) {
  // Tested before the kind, so a finished event with a gift still waiting reports that gift and
  // not "completed".
  if (state.isGoalReached && state.isAnyAvailableGetGift) return isStartSession ? "return_gift" : "get_final_gift";
  switch (kind) {
    case WeeklyEventDialogKind::StartEvent: return "start";
    case WeeklyEventDialogKind::ProcessEvent: return "in_progress";
    case WeeklyEventDialogKind::FinishEvent: return "completed";
  }
  return "in_progress";
}

void WeeklyEventDialogOpenReportEvent::Send(const State& state, WeeklyEventDialogKind kind, bool isStartSession) {
  Report("weekly_event_dialog_open",
         {{"event_id", state.eventId}, {"event_status", GetEventStatus(state, kind, isStartSession)}});
}

void WeeklyEventGetObjectReportEvent::Send(std::string_view eventId) {
  Report("weekly_event_get_object", {{"event_id", std::string(eventId)}});
}

void WeeklyEventGetExtraCoinsReportEvent::Send(std::string_view eventId) {
  Report("weekly_event_get_extra_coins", {{"event_id", std::string(eventId)}});
}

void WeeklyEventGetGiftReportEvent::Send(std::string_view eventId, int order) {
  Report("weekly_event_get_gift", {{"event_id", std::string(eventId)}, {"gift_order", order}});
}

void WeeklyEventStartAttemptReportEvent::Send(std::string_view eventId, bool success) {
  static bool isUsedNotReady = false;
  static bool isUsedReady = false;
  // Both flags live as long as the process and are shared by all event ids. A success sets both,
  // which also silences later failures: failure, failure, success, failure sends the first and the
  // third.
  if (success ? isUsedReady : isUsedNotReady) return;
  isUsedNotReady = true;
  isUsedReady = success;
  Report("weekly_event_start_attempt", {{"event_id", std::string(eventId)}, {"success", success}});
}

}  // namespace morvane::engagement
