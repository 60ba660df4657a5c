#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "meta/travel/travel_path.h"

// What the world map is made of, in the map's own units: x east and y north from the crossing of the equator and the
// prime meridian, 20 units to a degree of longitude.
namespace morvane::meta {

// Triangles of land, or of a lake inside it, that are drawn or left out together.
struct LandTile {
  Rect bounds;
  bool water = false;
  std::vector<Vec2> vertices;
  std::vector<std::uint16_t> indices;
};

// One leg of the journey as the map's authors laid it out.
struct Leg {
  std::string from;
  std::string to;
  TypeVehicle vehicle = TypeVehicle::Plane;
  float deviation = 0;
};

struct MapData {
  // Where each town stands, by the key of its name.
  std::map<std::string, Vec2> towns;
  std::vector<Leg> legs;
  // A coarse level for the whole world at once, and a fine one in tiles.
  std::array<std::vector<LandTile>, 2> land;
  // All of the map that may be seen.
  Rect bounds;

  // Read on first use. Missing files are logged errors and leave the map empty.
  static const MapData& Get();

  Vec2 TownPosition(const std::string& key) const;
};

// Reads the land's triangles as the map tool writes them; nothing when they are damaged.
std::array<std::vector<LandTile>, 2> ReadLand(std::string_view bytes);

}  // namespace morvane::meta
