#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace morvane::meta {

// How much of a place on the map is desert or dry land, from 0 for green land to 1 for the heart of a desert, with a
// soft edge between them. `mapPosition` is in the map's units.
float DesertShare(Vec2 mapPosition);

// The land's colour at a place: green land, turning to sand in the deserts.
Color LandColor(Vec2 mapPosition, Color green, Color sand);

// Splits triangles until no edge is longer than `longest`, so that a colour given at each corner can change across
// a wide land whose triangles only touch its coasts. New corners are added to `vertices`.
std::vector<std::uint16_t> Subdivide(std::vector<Vec2>& vertices, const std::vector<std::uint16_t>& indices,
                                     float longest);

}  // namespace morvane::meta
