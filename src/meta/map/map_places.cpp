/*
 * Expresses the map's origin as a share of its bounds and uses it as pivot or anchor, so that
 * positions in map units need no conversion.
 */
#include "meta/map/map_places.h"

#include "frame/world/town.h"
#include "meta/map/map_data.h"

namespace morvane::meta {
namespace {

// Where the map's origin lies, as a share of its rectangle.
Vec2 Origin(const MapData& data) { return -data.bounds.min / data.bounds.Size(); }

constexpr float kStampAbove = 70;

}  // namespace

Placement MapContent(const MapData& data) { return {.pivot = Origin(data), .sizeDelta = data.bounds.Size()}; }

Placement MapLayer(const MapData& data) { return {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .pivot = Origin(data)}; }

Placement AtMap(const MapData& data, Vec2 position) {
  return {.anchorMin = Origin(data), .anchorMax = Origin(data), .position = position};
}

// Averages the towns' positions; the divisor is at least 1, so a country without towns gets (0,
// 70) instead of a division by zero.
Vec2 StampPlace(const MapData& data, const frame::Country& country) {
  Vec2 sum{};
  for (const frame::Town* town : country.Towns()) sum += data.TownPosition(town->Key());
  return sum / static_cast<float>(std::max<size_t>(country.Towns().size(), 1)) + Vec2(0, kStampAbove);
}

}  // namespace morvane::meta
