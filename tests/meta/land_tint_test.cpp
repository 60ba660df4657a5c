#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "meta/map/land_tint.h"

namespace morvane::meta {
namespace {

// A place's degrees in the map's units, as the land's baker projects them.
Vec2 At(double longitude, double latitude) {
  constexpr double kUnitsPerRadian = 20 * 180 / std::numbers::pi;
  const double phi = latitude * std::numbers::pi / 180;
  return {static_cast<float>(longitude * std::numbers::pi / 180 * kUnitsPerRadian),
          static_cast<float>(kUnitsPerRadian * 1.25 * std::log(std::tan(std::numbers::pi / 4 + 0.4 * phi)))};
}

struct Place {
  const char* name;
  double longitude, latitude;
  bool desert;
};

// The map was green all over: desert towns stood in meadows. Deserts are sand, the lands about them green.
TEST(LandTint, DesertTownsStandOnSandAndTheGreenLandsStayGreen) {
  const Place places[] = {
      {"Timimoun", 0.24, 29.26, true},       {"Ghardaia", 3.67, 32.49, true},
      {"In Salah", 2.47, 27.2, true},        {"Riyadh", 46.7, 24.7, true},
      {"Alice Springs", 133.9, -23.7, true}, {"Algiers", 3.06, 36.75, false},
      {"Paris", 2.35, 48.86, false},         {"Cape Town", 18.42, -33.92, false},
      {"Perth", 115.86, -31.95, false},      {"Rio de Janeiro", -43.2, -22.9, false},
      {"Bangkok", 100.5, 13.75, false},      {"Moscow", 37.6, 55.75, false},
  };
  for (const Place& place : places) {
    SCOPED_TRACE(place.name);
    const float share = DesertShare(At(place.longitude, place.latitude));
    if (place.desert) {
      EXPECT_GT(share, 0.8f);
    } else {
      EXPECT_LT(share, 0.1f);
    }
  }
}

float Area(Vec2 a, Vec2 b, Vec2 c) { return std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2; }

// A wide land's triangles touch only its coasts; cut finer, every edge is short, the land keeps its area, and no
// corner of one triangle lies on the edge of its neighbour, where a crack would open.
TEST(LandTint, SubdividingKeepsTheLandWholeWithShortEdgesAndNoCracks) {
  std::vector<Vec2> vertices{{0, 0}, {400, 0}, {400, 300}, {0, 300}};
  const std::vector<std::uint16_t> square{0, 1, 2, 0, 2, 3};
  constexpr float kLongest = 40;
  const std::vector<std::uint16_t> cut = Subdivide(vertices, square, kLongest);
  ASSERT_EQ(cut.size() % 3, 0u);
  float area = 0;
  for (size_t i = 0; i < cut.size(); i += 3) {
    const Vec2 a = vertices[cut[i]], b = vertices[cut[i + 1]], c = vertices[cut[i + 2]];
    area += Area(a, b, c);
    for (const auto& [from, to] : {std::pair{a, b}, {b, c}, {c, a}}) {
      EXPECT_LE(glm::distance(from, to), kLongest + 0.01f);
      for (const Vec2 corner : vertices) {
        if (corner == from || corner == to) continue;
        // A corner strictly inside this edge.
        const float along = glm::dot(corner - from, to - from) / glm::dot(to - from, to - from);
        const float off = std::abs((to.x - from.x) * (corner.y - from.y) - (to.y - from.y) * (corner.x - from.x));
        EXPECT_FALSE(along > 0.001f && along < 0.999f && off < 0.01f) << "a corner on an edge";
      }
    }
  }
  EXPECT_NEAR(area, 400 * 300, 1);
}

}  // namespace
}  // namespace morvane::meta
