#pragma once

#include "engine/scene/node.h"

namespace morvane::frame {
class Country;
}

// Where things go on the map. Every layer of the map has its origin where the map's coordinates have theirs, so that a
// node's Position() is its place in the map's units.
namespace morvane::meta {

struct MapData;

// The whole map, with its origin at the middle of its parent.
Placement MapContent(const MapData& data);
// A layer as large as the map.
Placement MapLayer(const MapData& data);
// A point of a layer.
Placement AtMap(const MapData& data, Vec2 position);
// Above the middle of the country's towns.
Vec2 StampPlace(const MapData& data, const frame::Country& country);

}  // namespace morvane::meta
