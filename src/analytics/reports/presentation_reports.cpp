/*
 * Reports messages shown to the player and the figures on players who solved a level. The figures
 * go to ProfileAnalytics by name, while the message report leaves the destination to the default.
 */
#include "analytics/reports/presentation_reports.h"

#include "analytics/core/report.h"

namespace morvane::analytics {

void InfoMessageReportEvent::Send(std::string_view placement, std::string_view type) {
  AnalyticalData data("info_message", {{"place", placement}});
  // Leaving the key out keeps a message without a type apart from one with an empty type.
  if (!type.empty()) data.AddOrChangeValue("type", type);
  Report(std::move(data));
}

void DropPercentMainLevelsReportEvent::Send(int level, float percent) {
  Report("drop_percent_main_lvls", {{"lvl", level}, {"total_percent_solved_lvl", percent}}, SendType::ProfileAnalytics);
}

void DropPlayersGrandTourReportEvent::Send(int level, int totalPlayers) {
  Report("drop_players_grand_tour", {{"lvl", level}, {"total_players_solved_lvl", totalPlayers}},
         SendType::ProfileAnalytics);
}

void GrandTourLeaderAddPlayersReportEvent::Send(int countPlayers, int skipDays) {
  Report("grand_tour_leader_add_players", {{"count_players", countPlayers}, {"skip_days", skipDays}},
         SendType::ProfileAnalytics);
}

}  // namespace morvane::analytics
