/*
 * Sends one music_play event per call, with track and place exactly as given.
 */
#include "analytics/reports/music_reports.h"

#include "analytics/core/report.h"

namespace morvane::analytics {

void MusicPlayReportEvent::Send(const std::string& track, const std::string& place) {
  Report("music_play", {{"track", track}, {"place", place}});
}

}  // namespace morvane::analytics
