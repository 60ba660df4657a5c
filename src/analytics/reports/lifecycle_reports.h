#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

// Reports on the life of an install: its starts, its sessions and the days on which the player comes back.
namespace morvane::analytics {

// Once per install.
struct NewInstallReportEvent {
  static void Send();
};

// Once per install.
struct DeviceInfoReportEvent {
  static void Send();
};

struct ApplicationVersionReportEvent {
  static void Send();
};

// Once per run, as the first screen shows.
struct RetentionAndOpenGame {
  struct ClickedNotification {
    std::string nameEvent;
    int day = 0;
  };

  static void Send(const std::optional<ClickedNotification>& notification = {});
};

// Each milestone among the days since the first start, once. The first call fixes that start.
struct RetentionReportEvent {
  static void Send();
};

struct SessionsCountReportEvent {
  static void Send(int count);
  // For any counter: "<prefix>_<value>" when the value is a milestone, once per install.
  static void Send(std::string_view prefix, int value, std::span<const int> milestones);
};

// These two send only while the backend has put the player in their segment.
struct ChurnPredictionReportEvent {
  static void Send();
};

struct SpendPredictionReportEvent {
  static void Send();
};

}  // namespace morvane::analytics
