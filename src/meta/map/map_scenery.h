#pragma once

#include <string_view>
#include <vector>

#include "engine/core/geometry.h"

namespace morvane::meta {

struct MapData;

// A small picture that dresses the map: a peak of a mountain range, hills or a forest, or a wave out at sea.
struct SceneryMark {
  std::string_view sprite;
  Vec2 position;
  // Relative to the others of its kind.
  float size = 1;
};

// Where the map's place is for a longitude and a latitude in degrees, as the towns are placed.
Vec2 ProjectOnMap(float longitude, float latitude);

// Whether the point lies on the coarse land and not in one of its lakes.
bool IsOnLand(const MapData& data, Vec2 point);

// The same marks every time: the great mountain ranges where they are, and forests and hills strewn over the land and
// waves over the sea by a source of their own.
std::vector<SceneryMark> MapScenery(const MapData& data);

}  // namespace morvane::meta
