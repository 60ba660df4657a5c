/*
 * Offers the report of a track and its place.
 */
#pragma once

#include <string>

namespace morvane::analytics {

struct MusicPlayReportEvent {
  static void Send(const std::string& track, const std::string& place);
};

}  // namespace morvane::analytics
