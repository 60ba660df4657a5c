#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace morvane::text {

// A short straight piece of a shape's edge, in texels from the top left corner of its field.
struct Edge {
  float x0, y0, x1, y1;
};

// Turns the coverage of a shape, row by row, into each texel's distance from the shape's edge: 1 at `range` texels
// inside, 0 at `range` texels outside. The values are half floats, because with bytes a large letter's edge ripples.
// Edges buried in the shape, where its strokes overlap, are ignored.
std::vector<uint16_t> MakeDistanceField(std::span<const uint8_t> coverage, int width, std::span<const Edge> edges,
                                        float range);

}  // namespace morvane::text
