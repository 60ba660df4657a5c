/*
 * Sends the events of the map and travel screens, one per call, with values passed on unchanged
 * and no state kept.
 */
#include "analytics/reports/map_reports.h"

#include "analytics/core/report.h"

namespace morvane::analytics {

void MapScreenUserReportEvent::Send(const std::string& countryCode, const std::string& townKey) {
  Report("map_screen_user", {{"from_country", countryCode}, {"from_town", townKey}});
}

void TravelPlanButtonClickReportEvent::Send() { Report("travel_plan_button_click"); }

// Names its destination, ProfileAnalytics, while the other reports here leave it to the default of
// Report.
void SkipMapPlaneAnimationReportEvent::Send() { Report("skip_map_plane_animation", {}, SendType::ProfileAnalytics); }

void PaparazziScreenReportEvent::Send() { Report("paparazzi_screen"); }

void SelectPackScreenReportEvent::Send() { Report("select_pack_screen"); }

void GrandTourChooseCityReportEvent::Send(const std::string& value) {
  Report("grand_tour_choose_city", {{"choise", value}});
}

}  // namespace morvane::analytics
