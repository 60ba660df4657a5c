#include "meta/map/coast.h"

#include <bit>
#include <unordered_map>

#include "meta/map/map_data.h"

namespace morvane::meta {
namespace {

// How many times each point's way out is evened out with its neighbours'.
constexpr int kEvenings = 3;
// A tile's band has two vertices for each point, and one drawing takes at most 65536.
constexpr size_t kMostPoints = 30000;
// The shore is gathered into squares of this many map units, a small part of what the screen shows when zoomed in,
// so that the bands draw little more than the shore in view. The land's own tiles are far larger.
constexpr float kSquare = 40;

std::uint64_t KeyOf(Vec2 point) {
  return (std::uint64_t{std::bit_cast<std::uint32_t>(point.x)} << 32) | std::bit_cast<std::uint32_t>(point.y);
}

// The square of the map that holds the middle of an edge.
std::uint64_t SquareOf(Vec2 from, Vec2 to) {
  const Vec2 square = glm::floor((from + to) / (2 * kSquare));
  return (std::uint64_t{std::bit_cast<std::uint32_t>(static_cast<std::int32_t>(square.x))} << 32) |
         std::bit_cast<std::uint32_t>(static_cast<std::int32_t>(square.y));
}

// The edges that only one triangle has, each as its triangle runs: counter-clockwise, with the land on its left.
std::vector<std::pair<Vec2, Vec2>> OpenEdges(const std::vector<const LandTile*>& tiles) {
  std::unordered_map<std::uint64_t, std::uint32_t> ids;
  const auto id = [&](Vec2 point) { return ids.try_emplace(KeyOf(point), ids.size()).first->second; };
  struct Seen {
    int count = 0;
    Vec2 from, to;
  };
  std::unordered_map<std::uint64_t, Seen> edges;
  std::vector<std::uint64_t> order;
  for (size_t t = 0; t < tiles.size(); ++t) {
    const LandTile& tile = *tiles[t];
    for (size_t i = 0; i + 2 < tile.indices.size(); i += 3) {
      for (int side = 0; side < 3; ++side) {
        const Vec2 from = tile.vertices[tile.indices[i + side]];
        const Vec2 to = tile.vertices[tile.indices[i + (side + 1) % 3]];
        const std::uint32_t a = id(from);
        const std::uint32_t b = id(to);
        if (a == b) continue;
        const std::uint64_t key = a < b ? (std::uint64_t{a} << 32 | b) : (std::uint64_t{b} << 32 | a);
        auto [seen, isNew] = edges.try_emplace(key, Seen{0, from, to});
        if (isNew) order.push_back(key);
        ++seen->second.count;
      }
    }
  }
  std::vector<std::pair<Vec2, Vec2>> open;
  for (const std::uint64_t key : order) {
    const Seen& seen = edges.at(key);
    if (seen.count != 1) continue;
    open.emplace_back(seen.from, seen.to);
  }
  return open;
}

Vec2 RightOf(Vec2 from, Vec2 to) {
  const Vec2 along = to - from;
  const float length = glm::length(along);
  return length > 0 ? Vec2(along.y, -along.x) / length : Vec2{};
}

void AddCoasts(const std::vector<const LandTile*>& tiles, bool lake, std::vector<CoastTile>& coasts) {
  const std::vector<std::pair<Vec2, Vec2>> edges = OpenEdges(tiles);
  // The way out at each point: between those of its edges, then evened out with its neighbours' a few times over, so
  // that a jagged stretch of coast does not throw a wide band out in spikes. It is not lengthened at a corner either;
  // the band narrows a little there instead.
  struct Corner {
    Vec2 way{};
    Vec2 first{};
    std::vector<std::uint64_t> neighbours;
  };
  std::unordered_map<std::uint64_t, Corner> corners;
  for (const auto& [from, to] : edges) {
    // A lake lies inside its triangles, so its shore faces the other way.
    const Vec2 out = lake ? -RightOf(from, to) : RightOf(from, to);
    const std::uint64_t ends[] = {KeyOf(from), KeyOf(to)};
    for (int end = 0; end < 2; ++end) {
      Corner& corner = corners[ends[end]];
      if (corner.way == Vec2{}) corner.first = out;
      corner.way += out;
      corner.neighbours.push_back(ends[1 - end]);
    }
  }
  const auto unit = [](Vec2 way, Vec2 fallback) {
    const float length = glm::length(way);
    return length < 1e-4f ? fallback : way / length;
  };
  for (auto& [key, corner] : corners) corner.way = unit(corner.way, corner.first);
  for (int round = 0; round < kEvenings; ++round) {
    std::unordered_map<std::uint64_t, Vec2> evened;
    for (const auto& [key, corner] : corners) {
      Vec2 sum = corner.way * 2.f;
      for (const std::uint64_t neighbour : corner.neighbours) sum += corners.at(neighbour).way;
      evened[key] = unit(sum, corner.way);
    }
    for (auto& [key, corner] : corners) corner.way = evened.at(key);
  }
  const auto seaward = [&](Vec2 point) { return corners.at(KeyOf(point)).way; };
  std::unordered_map<std::uint64_t, size_t> openTile;
  // Points are shared within a coast tile only: one on the border of two squares is in both, at the same place.
  std::vector<std::unordered_map<std::uint64_t, std::uint16_t>> local(coasts.size());
  for (const auto& [from, to] : edges) {
    const std::uint64_t square = SquareOf(from, to);
    auto found = openTile.find(square);
    if (found == openTile.end() || coasts[found->second].points.size() + 2 > kMostPoints) {
      coasts.push_back({.bounds = {Vec2(1e9f), Vec2(-1e9f)}, .lake = lake});
      local.emplace_back();
      found = openTile.insert_or_assign(square, coasts.size() - 1).first;
    }
    CoastTile& coast = coasts[found->second];
    for (const Vec2 point : {from, to}) {
      auto [place, isNew] =
          local[found->second].try_emplace(KeyOf(point), static_cast<std::uint16_t>(coast.points.size()));
      if (isNew) {
        coast.points.push_back(point);
        coast.seaward.push_back(seaward(point));
        coast.bounds = {glm::min(coast.bounds.min, point), glm::max(coast.bounds.max, point)};
      }
      coast.edges.push_back(place->second);
    }
  }
}

}  // namespace

std::vector<CoastTile> FindCoasts(const std::vector<LandTile>& level) {
  std::vector<const LandTile*> land;
  std::vector<const LandTile*> lakes;
  for (const LandTile& tile : level) (tile.water ? lakes : land).push_back(&tile);
  std::vector<CoastTile> coasts;
  AddCoasts(land, false, coasts);
  AddCoasts(lakes, true, coasts);
  return coasts;
}

}  // namespace morvane::meta
