#pragma once

#include <string_view>

// What the shared views of the game's screens report: messages in the banner and tooltips, and the line of how many
// players solved a level.
namespace morvane::analytics {

struct InfoMessageReportEvent {
  // `type` is left out when empty.
  static void Send(std::string_view placement, std::string_view type);
};

struct DropPercentMainLevelsReportEvent {
  static void Send(int level, float percent);
};

struct DropPlayersGrandTourReportEvent {
  static void Send(int level, int totalPlayers);
};

struct GrandTourLeaderAddPlayersReportEvent {
  static void Send(int countPlayers, int skipDays);
};

}  // namespace morvane::analytics
