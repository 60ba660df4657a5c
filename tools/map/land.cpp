// Turns the land shapes of the world into the triangles of the map, at two levels of detail:
//   morvane-land <coarse land.json> <fine land.json> <output land.bin>
// The shapes come as quantised arcs of longitude and latitude. The map drops the far south, projects the rest the way
// tools/map/routes.py does for the towns, and cuts the fine level into tiles so that the game draws only those in view.
//
// The output, little-endian: "MVLAND", then per level: u32 tiles; per tile: f32 bounds (min x, min y, max x, max y),
// u8 water (a lake inside the land, drawn over it), u32 vertices, f32 x y each, u32 indices, u16 each.

#include <fmt/format.h>
#include <algorithm>
#include <array>
#include <boost/json.hpp>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <numbers>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace {

struct Point {
  double x;
  double y;
};

using Ring = std::vector<Point>;

struct Polygon {
  Ring outer;
  std::vector<Ring> holes;
};

// As the game projects: 20 units to a degree of longitude, latitude stretched as little as a flat map allows.
constexpr double kUnitsPerRadian = 20 * 180 / std::numbers::pi;
constexpr double kSouthernmost = -60;
// Tiles of 3.75 by 3 degrees: a close view of the map draws little more than the land that it shows.
constexpr int kTileColumns = 96;
constexpr int kTileRows = 48;

Point Project(double longitude, double latitude) {
  const double phi = latitude * std::numbers::pi / 180;
  return {longitude * std::numbers::pi / 180 * kUnitsPerRadian,
          kUnitsPerRadian * 1.25 * std::log(std::tan(std::numbers::pi / 4 + 0.4 * phi))};
}

boost::json::value ReadJson(const std::string& path) {
  std::ifstream file(path);
  if (!file) throw std::runtime_error("cannot read " + path);
  std::stringstream text;
  text << file.rdbuf();
  return boost::json::parse(text.str());
}

double Number(const boost::json::value& value) {
  return value.is_double() ? value.as_double() : double(value.to_number<std::int64_t>());
}

// Every arc in longitude and latitude.
std::vector<std::vector<Point>> DecodeArcs(const boost::json::object& topology) {
  const auto& transform = topology.at("transform").as_object();
  const auto& scale = transform.at("scale").as_array();
  const auto& translate = transform.at("translate").as_array();
  std::vector<std::vector<Point>> arcs;
  for (const auto& arc : topology.at("arcs").as_array()) {
    std::vector<Point>& points = arcs.emplace_back();
    double x = 0;
    double y = 0;
    for (const auto& step : arc.as_array()) {
      x += Number(step.as_array()[0]);
      y += Number(step.as_array()[1]);
      points.push_back({x * Number(scale[0]) + Number(translate[0]), y * Number(scale[1]) + Number(translate[1])});
    }
  }
  return arcs;
}

double Area(const Ring& ring) {
  double twice = 0;
  for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++)
    twice += ring[j].x * ring[i].y - ring[i].x * ring[j].y;
  return twice / 2;
}

// A ring of the projected map, counter-clockwise, without repeated points; empty when it lies in the far south.
Ring MakeRing(const boost::json::array& arcIndices, const std::vector<std::vector<Point>>& arcs) {
  Ring geographic;
  for (const auto& value : arcIndices) {
    const std::int64_t index = value.to_number<std::int64_t>();
    std::vector<Point> arc = arcs.at(index >= 0 ? index : ~index);
    if (index < 0) std::reverse(arc.begin(), arc.end());
    geographic.insert(geographic.end(), arc.begin() + (geographic.empty() ? 0 : 1), arc.end());
  }
  // A ring that crosses the date line jumps from one edge of the map to the other; it is laid out in one piece instead,
  // running on past the eastern edge.
  double offset = 0;
  for (size_t i = 1; i < geographic.size(); ++i) {
    const double step = geographic[i].x + offset - geographic[i - 1].x;
    if (step > 180) offset -= 360;
    if (step < -180) offset += 360;
    geographic[i].x += offset;
  }
  // Where it started may have been the far side of the line: the ring goes back to where most of it lies.
  double sum = 0;
  for (const Point& point : geographic) sum += point.x;
  const double shift = 360 * std::round(sum / std::max<size_t>(geographic.size(), 1) / 360);
  for (Point& point : geographic) point.x -= shift;
  bool reachesNorth = false;
  for (const Point& point : geographic) reachesNorth |= point.y > kSouthernmost;
  if (!reachesNorth) return {};
  Ring ring;
  for (const Point& point : geographic) {
    const Point projected = Project(point.x, std::max(point.y, kSouthernmost));
    if (!ring.empty() && std::hypot(projected.x - ring.back().x, projected.y - ring.back().y) < 1e-6) continue;
    ring.push_back(projected);
  }
  while (ring.size() > 1 && std::hypot(ring.front().x - ring.back().x, ring.front().y - ring.back().y) < 1e-6) {
    ring.pop_back();
  }
  if (ring.size() < 3) return {};
  if (Area(ring) < 0) std::reverse(ring.begin(), ring.end());
  return ring;
}

std::vector<Polygon> ReadLand(const std::string& path) {
  const boost::json::object topology = ReadJson(path).as_object();
  const auto arcs = DecodeArcs(topology);
  std::vector<Polygon> land;
  const auto addPolygon = [&](const boost::json::array& rings) {
    Polygon polygon{MakeRing(rings.at(0).as_array(), arcs), {}};
    if (polygon.outer.empty()) return;
    for (size_t hole = 1; hole < rings.size(); ++hole) {
      if (Ring ring = MakeRing(rings[hole].as_array(), arcs); !ring.empty()) polygon.holes.push_back(std::move(ring));
    }
    land.push_back(std::move(polygon));
  };
  for (const auto& geometry : topology.at("objects").at("land").at("geometries").as_array()) {
    const auto& shape = geometry.as_object();
    const auto& rings = shape.at("arcs").as_array();
    if (shape.at("type").as_string() == "Polygon") {
      addPolygon(rings);
    } else {
      for (const auto& polygon : rings) addPolygon(polygon.as_array());
    }
  }
  return land;
}

double Cross(const Point& a, const Point& b, const Point& c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

bool Inside(const Point& p, const Point& a, const Point& b, const Point& c) {
  return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Cuts ears off a counter-clockwise ring until three corners are left. The coastlines touch themselves here and
// there; where no ear can be found the corner at hand is cut anyway, so every ring ends.
std::vector<std::array<Point, 3>> Triangulate(const Ring& ring) {
  const size_t count = ring.size();
  std::vector<size_t> next(count);
  std::vector<size_t> previous(count);
  for (size_t i = 0; i < count; ++i) {
    next[i] = (i + 1) % count;
    previous[i] = (i + count - 1) % count;
  }
  std::vector<std::array<Point, 3>> triangles;
  size_t left = count;
  size_t corner = 0;
  size_t misses = 0;
  const auto isEar = [&](size_t b) {
    const Point& a = ring[previous[b]];
    const Point& c = ring[next[b]];
    if (Cross(a, ring[b], c) <= 0) return false;
    const double minX = std::min({a.x, ring[b].x, c.x});
    const double maxX = std::max({a.x, ring[b].x, c.x});
    const double minY = std::min({a.y, ring[b].y, c.y});
    const double maxY = std::max({a.y, ring[b].y, c.y});
    for (size_t other = next[next[b]]; other != previous[b]; other = next[other]) {
      const Point& p = ring[other];
      if (p.x < minX || p.x > maxX || p.y < minY || p.y > maxY) continue;
      if (Cross(ring[previous[other]], p, ring[next[other]]) > 0) continue;  // Only a reflex corner can spoil an ear.
      if (Inside(p, a, ring[b], c)) return false;
    }
    return true;
  };
  while (left > 3) {
    if (isEar(corner) || misses > left) {
      triangles.push_back({ring[previous[corner]], ring[corner], ring[next[corner]]});
      next[previous[corner]] = next[corner];
      previous[next[corner]] = previous[corner];
      corner = previous[corner];
      --left;
      misses = 0;
    } else {
      corner = next[corner];
      ++misses;
    }
  }
  triangles.push_back({ring[previous[corner]], ring[corner], ring[next[corner]]});
  return triangles;
}

struct Tile {
  double minX = 1e30, minY = 1e30, maxX = -1e30, maxY = -1e30;
  bool water = false;
  std::vector<float> vertices;
  std::vector<std::uint16_t> indices;
  std::map<std::pair<double, double>, std::uint16_t> known;

  bool HasRoom() const { return vertices.size() / 2 + 3 < 65535; }

  void Add(const std::array<Point, 3>& triangle) {
    for (const Point& point : triangle) {
      auto [place, isNew] = known.try_emplace({point.x, point.y}, std::uint16_t(vertices.size() / 2));
      if (isNew) {
        vertices.push_back(float(point.x));
        vertices.push_back(float(point.y));
        minX = std::min(minX, point.x);
        maxX = std::max(maxX, point.x);
        minY = std::min(minY, point.y);
        maxY = std::max(maxY, point.y);
      }
      indices.push_back(place->second);
    }
  }
};

// Triangles go to the tile under their middle; a tile that fills up is followed by another of the same place.
std::vector<Tile> MakeTiles(const std::vector<Polygon>& land, int columns, int rows) {
  const Point low = Project(-180, kSouthernmost);
  const Point high = Project(180, 84);
  std::vector<Tile> tiles;
  std::map<std::pair<int, bool>, size_t> open;
  const auto place = [&](const Ring& ring, bool water) {
    for (const auto& triangle : Triangulate(ring)) {
      const double x = (triangle[0].x + triangle[1].x + triangle[2].x) / 3;
      const double y = (triangle[0].y + triangle[1].y + triangle[2].y) / 3;
      const int column = std::clamp(int((x - low.x) / (high.x - low.x) * columns), 0, columns - 1);
      const int row = std::clamp(int((y - low.y) / (high.y - low.y) * rows), 0, rows - 1);
      const auto key = std::pair(row * columns + column, water);
      auto found = open.find(key);
      if (found == open.end() || !tiles[found->second].HasRoom()) {
        tiles.emplace_back().water = water;
        found = open.insert_or_assign(key, tiles.size() - 1).first;
      }
      tiles[found->second].Add(triangle);
    }
  };
  for (const Polygon& polygon : land) place(polygon.outer, false);
  for (const Polygon& polygon : land) {
    for (Ring hole : polygon.holes) place(hole, true);
  }
  return tiles;
}

template <class T>
void Put(std::string& out, T value) {
  out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

void PutTiles(std::string& out, const std::vector<Tile>& tiles) {
  Put(out, std::uint32_t(tiles.size()));
  for (const Tile& tile : tiles) {
    for (double bound : {tile.minX, tile.minY, tile.maxX, tile.maxY}) Put(out, float(bound));
    Put(out, std::uint8_t(tile.water));
    Put(out, std::uint32_t(tile.vertices.size() / 2));
    for (float coordinate : tile.vertices) Put(out, coordinate);
    Put(out, std::uint32_t(tile.indices.size()));
    for (std::uint16_t index : tile.indices) Put(out, index);
  }
}

}  // namespace

int main(int argc, char** argv) try {
  if (argc != 4) {
    fmt::print(stderr, "usage: morvane-land <coarse land.json> <fine land.json> <output land.bin>\n");
    return EXIT_FAILURE;
  }
  std::string out = "MVLAND";
  PutTiles(out, MakeTiles(ReadLand(argv[1]), 1, 1));
  PutTiles(out, MakeTiles(ReadLand(argv[2]), kTileColumns, kTileRows));
  const std::string target = argv[3];
  std::filesystem::create_directories(std::filesystem::path(target).parent_path());
  const std::string temporary = target + ".part";
  std::ofstream(temporary, std::ios::binary) << out;
  std::filesystem::rename(temporary, target);
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return EXIT_FAILURE;
}
