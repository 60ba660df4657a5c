#pragma once

#include <string>
#include <string_view>

// The weekly events' reports.
namespace morvane::engagement {

// An event button was pressed; each screen's button names its own report.
struct WeeklyEventButtonClickReportEvent {
  static void Send(std::string_view name, std::string_view eventId);
};

// The window of the event, as it is set up. Its kind as the window has it: start, progress, finish.
enum class WeeklyEventDialogKind { StartEvent, ProcessEvent, FinishEvent };
struct WeeklyEventDialogOpenReportEvent {
  struct State {
    std::string eventId;
    bool isGoalReached = false;
    bool isAnyAvailableGetGift = false;
  };
  static void Send(const State& state, WeeklyEventDialogKind kind, bool isStartSession);
  // "return_gift" or "get_final_gift" while the goal is reached and a gift waits; else by the kind.
  static std::string GetEventStatus(const State& state, WeeklyEventDialogKind kind, bool isStartSession);
};

struct WeeklyEventGetObjectReportEvent {
  static void Send(std::string_view eventId);
};

struct WeeklyEventGetExtraCoinsReportEvent {
  static void Send(std::string_view eventId);
};

// The gift of step `order` (from 0) was taken.
struct WeeklyEventGetGiftReportEvent {
  static void Send(std::string_view eventId, int order);
};

// An event was due to start: at most one failure a run, and only before a success, and at most one success.
struct WeeklyEventStartAttemptReportEvent {
  static void Send(std::string_view eventId, bool success);
};

}  // namespace morvane::engagement
