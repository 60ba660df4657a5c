#pragma once

#include "meta/travel/travel_path.h"

namespace morvane::meta {

struct MapData;

// The map's ways as its authors tuned them: a path for every leg of the journey, and the common one for the grand
// tour's free choice of towns.
PathSettingsMap MakePathSettingsMap(const MapData& data);

}  // namespace morvane::meta
