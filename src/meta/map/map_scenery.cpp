/*
 * Decides where mountains, forests, hills and waves stand on the map. MapScenery() first walks
 * fixed ridges given in degrees, which ProjectOnMap() turns into map units, then strews random
 * points over the bounds. IsOnLand() sends each strewn point to a wave or to GrowthAt(), which
 * picks by the latitude that LatitudeOf() recovers from y. One seeded generator runs through all
 * of it, so an added or dropped draw moves the marks that follow.
 */
#include "meta/map/map_scenery.h"

#include <cmath>
#include <numbers>

#include "engine/util/random.h"
#include "meta/map/map_data.h"

namespace morvane::meta {
namespace {

constexpr float kUnitsPerDegree = 20;
constexpr float kUnitsPerRadian = kUnitsPerDegree * 180 / std::numbers::pi_v<float>;
// In map units: how far apart two peaks of one range stand.
constexpr float kPeakSpacing = 62;
// Tries, not marks: those that fall on bare desert or ice leave nothing.
constexpr int kStrewnTries = 3200;
constexpr uint64_t kSeed = 20261229;
// A wave is drawn larger than a forest, to be seen on the open sea.
constexpr float kWaveSize = 1.5f;

struct Degrees {
  float longitude, latitude;
};

// The ridges of the great ranges, each from one end to the other.
const std::vector<std::vector<Degrees>>& Ranges() {
  static const std::vector<std::vector<Degrees>> ranges{
      {{-150, 62}, {-135, 59}, {-125, 53}, {-117, 49}, {-112, 44}, {-107, 39}, {-106, 34}},
      {{-105, 27}, {-101, 21}, {-97, 17}},
      {{-73, 10}, {-77, 2}, {-78, -4}, {-75, -12}, {-70, -17}, {-68, -23}, {-70, -30}, {-71, -37}, {-72, -45}},
      {{-84, 34}, {-80, 37}, {-77, 40}, {-73, 43}},
      {{6, 45.5f}, {8.5f, 46.3f}, {11, 46.8f}, {13.5f, 47}},
      {{-1, 43}, {1.5f, 42.7f}},
      {{19, 49.2f}, {23, 48.3f}, {25, 46}},
      {{40, 43.3f}, {44, 42.7f}, {47, 41.6f}},
      {{6, 60}, {9, 62.5f}, {14, 65}, {17, 68}},
      {{59, 52}, {59, 57}, {60, 61}, {63, 66}},
      {{-8, 31}, {-4, 32.8f}, {2, 34.5f}, {6, 35.5f}},
      {{46, 35}, {50, 32}, {54, 29}},
      {{68, 35}, {73, 35}, {78, 33}, {82, 30}, {86, 28}, {90, 28}, {95, 28.5f}},
      {{84, 33}, {92, 33.5f}},
      {{70, 41}, {76, 42}, {82, 43}, {88, 43}},
      {{86, 49}, {90, 48}},
      {{38, 12}, {38.5f, 8}},
      {{29, -29.5f}, {30.5f, -27}},
      {{146, -18}, {148, -24}, {150, -30}, {148, -36}},
      {{168.5f, -45}, {171, -43.3f}},
      {{137, 35.5f}, {140, 38.5f}},
  };
  return ranges;
}

// What grows at a latitude, away from the deserts and the ice.
std::string_view GrowthAt(float latitude, Random& random) {
  // Both hemispheres follow the same belts. At latitude -25 a draw of 0.1 gives hills and one of
  // 0.6 gives an empty name, for which MapScenery() adds no mark.
  const float north = std::abs(latitude);
  if (north > 66) return {};
  if (north > 48) return "map/forest";
  if (north < 12) return random.Range(0.f, 1.f) < 0.7f ? "map/forest" : "map/hills";
  if (north < 30) return random.Range(0.f, 1.f) < 0.2f ? "map/hills" : std::string_view{};
  return random.Range(0.f, 1.f) < 0.55f ? "map/hills" : "map/forest";
}

// Undoes ProjectOnMap(), so the factors 1.25 and 0.4 must stay the same in both.
float LatitudeOf(float y) {
  // The inverse of the projection's stretch of latitude.
  return (2 * std::atan(std::exp(y / (kUnitsPerRadian * 1.25f))) - std::numbers::pi_v<float> / 2) / 0.4f * 180 /
         std::numbers::pi_v<float>;
}

// Each cross product tells on which side of an edge the point lies; it is outside only if two
// signs differ. This works for either winding, and a point on an edge counts as inside.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  const auto side = [](Vec2 u, Vec2 v, Vec2 w) { return (v.x - u.x) * (w.y - u.y) - (v.y - u.y) * (w.x - u.x); };
  const float d1 = side(a, b, p);
  const float d2 = side(b, c, p);
  const float d3 = side(c, a, p);
  return !((d1 < 0 || d2 < 0 || d3 < 0) && (d1 > 0 || d2 > 0 || d3 > 0));
}

}  // namespace

// The Miller cylindrical projection: the equator gives y = 0, and latitude 60 gives about 1371
// instead of the 1200 of an even 20 units per degree.
Vec2 ProjectOnMap(float longitude, float latitude) {
  const float phi = latitude * std::numbers::pi_v<float> / 180;
  return {longitude * kUnitsPerDegree,
          kUnitsPerRadian * 1.25f * std::log(std::tan(std::numbers::pi_v<float> / 4 + 0.4f * phi))};
}

bool IsOnLand(const MapData& data, Vec2 point) {
  bool land = false;
  for (const LandTile& tile : data.land[0]) {
    if (!tile.bounds.Contains(point)) continue;
    for (size_t i = 0; i + 2 < tile.indices.size(); i += 3) {
      if (!InTriangle(point, tile.vertices[tile.indices[i]], tile.vertices[tile.indices[i + 1]],
                      tile.vertices[tile.indices[i + 2]])) {
        continue;
      }
      // A lake overrules land whatever the order of the tiles, so a hit on land ends only this
      // tile's search and later tiles are still looked at.
      if (tile.water) return false;
      land = true;
      break;
    }
  }
  return land;
}

std::vector<SceneryMark> MapScenery(const MapData& data) {
  std::vector<SceneryMark> marks;
  Random random(kSeed);
  for (const std::vector<Degrees>& range : Ranges()) {
    for (size_t i = 0; i + 1 < range.size(); ++i) {
      const Vec2 from = ProjectOnMap(range[i].longitude, range[i].latitude);
      const Vec2 to = ProjectOnMap(range[i + 1].longitude, range[i + 1].latitude);
      // A stretch of 200 units gets 3 peaks, at 1/6, 1/2 and 5/6 of its length before the jitter;
      // the half step keeps them off the joint that two stretches share. A stretch shorter than
      // the spacing still gets one, around its middle.
      const int peaks = std::max(1, static_cast<int>(glm::distance(from, to) / kPeakSpacing));
      for (int peak = 0; peak < peaks; ++peak) {
        const Vec2 at =
            glm::mix(from, to, (peak + 0.5f) / peaks) + Vec2(random.Range(-10.f, 10.f), random.Range(-8.f, 8.f));
        marks.push_back({"map/mountain", at, random.Range(0.8f, 1.15f)});
      }
    }
  }
  const Rect& bounds = data.bounds;
  for (int i = 0; i < kStrewnTries; ++i) {
    const Vec2 at{random.Range(bounds.min.x, bounds.max.x), random.Range(bounds.min.y, bounds.max.y)};
    const float size = random.Range(0.8f, 1.2f);
    if (!IsOnLand(data, at)) {
      marks.push_back({"map/wave", at, size * kWaveSize});
      continue;
    }
    if (const std::string_view growth = GrowthAt(LatitudeOf(at.y), random); !growth.empty()) {
      marks.push_back({growth, at, size});
    }
  }
  return marks;
}

}  // namespace morvane::meta
