#include "meta/map/land_tint.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>
#include <optional>
#include <utility>

namespace morvane::meta {
namespace {

// The map's projection: 20 units to a degree of longitude, and latitudes stretched as the land's baker stretches them.
constexpr double kUnitsPerRadian = 20 * 180 / std::numbers::pi;

double LatitudeOf(float y) {
  return (std::atan(std::exp(y / (kUnitsPerRadian * 1.25))) - std::numbers::pi / 4) / 0.4 * 180 / std::numbers::pi;
}

// A desert as an ellipse of degrees: its middle and its reach east-west and north-south.
struct Desert {
  float longitude, latitude, reachEast, reachNorth;
};
constexpr Desert kDeserts[] = {
    {6, 24, 32, 11},     // the Sahara
    {47, 23, 12, 8},     // Arabia
    {60, 30, 11, 5},     // Iran and the deserts beyond it
    {70, 27, 4, 3.5f},   // the Thar
    {90, 41, 22, 5.5f},  // the Taklamakan and the Gobi
    {62, 44, 12, 4},     // the steppes about the Aral

    {132, -25, 15, 8},  // inland Australia
    {-112, 33, 8, 6},   // the American south-west
    {-69, -25, 3, 9},   // the Atacama
    {-68, -45, 4, 6},   // Patagonia
};
// Where the share is whole, and where it has faded, as a share of an ellipse's reach.
constexpr float kHeart = 0.7f;
constexpr float kEdge = 1.0f;

float SmoothStep(float from, float to, float x) {
  const float t = std::clamp((x - from) / (to - from), 0.f, 1.f);
  return t * t * (3 - 2 * t);
}

}  // namespace

float DesertShare(Vec2 mapPosition) {
  const float longitude = static_cast<float>(mapPosition.x / kUnitsPerRadian * 180 / std::numbers::pi);
  const float latitude = static_cast<float>(LatitudeOf(mapPosition.y));
  float share = 0;
  for (const Desert& desert : kDeserts) {
    const float east = (longitude - desert.longitude) / desert.reachEast;
    const float north = (latitude - desert.latitude) / desert.reachNorth;
    share = std::max(share, 1 - SmoothStep(kHeart, kEdge, std::sqrt(east * east + north * north)));
  }
  return share;
}

Color LandColor(Vec2 mapPosition, Color green, Color sand) {
  const float share = DesertShare(mapPosition);
  return {std::lerp(green.r, sand.r, share), std::lerp(green.g, sand.g, share), std::lerp(green.b, sand.b, share),
          std::lerp(green.a, sand.a, share)};
}

std::vector<std::uint16_t> Subdivide(std::vector<Vec2>& vertices, const std::vector<std::uint16_t>& indices,
                                     float longest) {
  std::vector<std::uint16_t> out;
  // Each edge is split once, at its middle, however many triangles share it, so that no crack opens between them.
  std::map<std::pair<std::uint16_t, std::uint16_t>, std::uint16_t> middles;
  const auto middle = [&](std::uint16_t a, std::uint16_t b) -> std::optional<std::uint16_t> {
    const auto key = std::minmax(a, b);
    if (const auto found = middles.find(key); found != middles.end()) return found->second;
    if (vertices.size() >= std::numeric_limits<std::uint16_t>::max()) return std::nullopt;
    vertices.push_back((vertices[a] + vertices[b]) / 2.f);
    const auto made = static_cast<std::uint16_t>(vertices.size() - 1);
    middles.emplace(key, made);
    return made;
  };
  std::vector<std::array<std::uint16_t, 3>> open;
  for (size_t i = 0; i + 2 < indices.size(); i += 3) open.push_back({indices[i], indices[i + 1], indices[i + 2]});
  while (!open.empty()) {
    const std::array<std::uint16_t, 3> t = open.back();
    open.pop_back();
    // Its longest edge, from corner `k` to the next.
    int k = 0;
    float length = 0;
    for (int e = 0; e < 3; ++e) {
      const float edge =
          glm::distance(vertices[t[static_cast<size_t>(e)]], vertices[t[static_cast<size_t>((e + 1) % 3)]]);
      if (edge > length) {
        length = edge;
        k = e;
      }
    }
    const std::uint16_t a = t[static_cast<size_t>(k)];
    const std::uint16_t b = t[static_cast<size_t>((k + 1) % 3)];
    const std::uint16_t c = t[static_cast<size_t>((k + 2) % 3)];
    const std::optional<std::uint16_t> m = length > longest ? middle(a, b) : std::nullopt;
    if (!m) {
      out.insert(out.end(), t.begin(), t.end());
      continue;
    }
    open.push_back({a, *m, c});
    open.push_back({*m, b, c});
  }
  // A triangle whose edge a neighbour split is split there too, until none is left with a corner of another lying on
  // its edge.
  for (bool changed = true; changed;) {
    changed = false;
    std::vector<std::uint16_t> next;
    next.reserve(out.size());
    for (size_t i = 0; i + 2 < out.size(); i += 3) {
      bool split = false;
      for (int e = 0; e < 3 && !split; ++e) {
        const std::uint16_t a = out[i + static_cast<size_t>(e)];
        const std::uint16_t b = out[i + static_cast<size_t>((e + 1) % 3)];
        const std::uint16_t c = out[i + static_cast<size_t>((e + 2) % 3)];
        const auto found = middles.find(std::minmax(a, b));
        if (found == middles.end()) continue;
        next.insert(next.end(), {a, found->second, c, found->second, b, c});
        split = changed = true;
      }
      if (!split)
        next.insert(next.end(), out.begin() + static_cast<std::ptrdiff_t>(i),
                    out.begin() + static_cast<std::ptrdiff_t>(i + 3));
    }
    out = std::move(next);
  }
  return out;
}

}  // namespace morvane::meta
