#pragma once

#include <string>

// What the world map, the travel plan, the grand tour and the celebration of a country report.
namespace morvane::analytics {

// The player opens the map from a level.
struct MapScreenUserReportEvent {
  static void Send(const std::string& countryCode, const std::string& townKey);
};

struct TravelPlanButtonClickReportEvent {
  static void Send();
};

// The flight on the map was sped up.
struct SkipMapPlaneAnimationReportEvent {
  static void Send();
};

// The celebration of a finished country shows.
struct PaparazziScreenReportEvent {
  static void Send();
};

// The travel plan shows.
struct SelectPackScreenReportEvent {
  static void Send();
};

// The town picked for the next leg of the grand tour, by its English name, or "close".
struct GrandTourChooseCityReportEvent {
  static void Send(const std::string& value);
};

}  // namespace morvane::analytics
