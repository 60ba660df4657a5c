/*
 * Turns two resources, a JSON of towns and legs and a binary of land triangles, into the one
 * MapData that the map is built from. The first call to Get() runs Load(), and later calls return
 * the same object. Load() reads the land before it works out the bounds, because these are grown
 * from the tiles of the first level. Both levels come from one Reader in turn, so a fault found in
 * either leaves the land empty as a whole.
 */
#include "meta/map/map_data.h"

#include <cstring>

#include "engine/core/log.h"
#include "engine/io/resources.h"
#include "engine/util/enums.h"

namespace morvane::meta {
namespace {

constexpr std::string_view kMagic = "MVLAND";
// Clouds and the sea reach this far beyond the farthest land.
constexpr Vec2 kSeaAround{300, 200};

// Reads little-endian values one after another, and notices when the bytes run out.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : _bytes(bytes) {}

  template <class T>
  T Next() {
    T value{};
    if (_at + sizeof value > _bytes.size()) {
      _failed = true;
      return value;
    }
    // Copied rather than cast, because values may lie unaligned: a tile's water flag is one byte,
    // so its vertex count starts 17 bytes into the tile.
    std::memcpy(&value, _bytes.data() + _at, sizeof value);
    _at += sizeof value;
    return value;
  }

  bool Failed() const { return _failed; }
  // Sets the position rather than adding to it, so this works only before the first Next().
  bool Skip(std::string_view expected) {
    if (!_bytes.starts_with(expected)) return false;
    _at = expected.size();
    return true;
  }

 private:
  std::string_view _bytes;
  size_t _at = 0;
  bool _failed = false;
};

std::vector<LandTile> ReadTiles(Reader& reader) {
  std::vector<LandTile> tiles(reader.Next<std::uint32_t>());
  for (LandTile& tile : tiles) {
    const float minX = reader.Next<float>();
    const float minY = reader.Next<float>();
    const float maxX = reader.Next<float>();
    const float maxY = reader.Next<float>();
    tile.bounds = {{minX, minY}, {maxX, maxY}};
    tile.water = reader.Next<std::uint8_t>() != 0;
    tile.vertices.resize(reader.Next<std::uint32_t>());
    // A braced list is evaluated from left to right, so x is read before y.
    for (Vec2& vertex : tile.vertices) vertex = {reader.Next<float>(), reader.Next<float>()};
    tile.indices.resize(reader.Next<std::uint32_t>());
    for (std::uint16_t& index : tile.indices) index = reader.Next<std::uint16_t>();
    if (reader.Failed()) return {};
    // IsOnLand() looks vertices up by these indices without checking them again.
    for (std::uint16_t index : tile.indices) {
      if (index >= tile.vertices.size()) return {};
    }
  }
  return tiles;
}

MapData Load() {
  MapData data;
  const Json routes = resources::ReadJson("map/routes.json");
  for (const auto& [key, place] : routes["towns"].Members()) data.towns[key] = {place[0].Float(), place[1].Float()};
  for (const Json& leg : routes["legs"]) {
    data.legs.push_back({leg["from"].Text(), leg["to"].Text(),
                         ParseEnum<TypeVehicle>(leg["vehicle"].Text()).value_or(TypeVehicle::Plane),
                         leg["deviation"].Float()});
  }
  if (const auto bytes = resources::Read("map/land.bin")) data.land = ReadLand(*bytes);
  if (data.land[0].empty()) log::Error("The land of the map is missing or damaged.");
  // Starts inside out, so that the first tile sets both corners; with no tiles a fixed rectangle
  // stands in.
  Rect bounds{Vec2(1e9f), Vec2(-1e9f)};
  for (const LandTile& tile : data.land[0]) {
    bounds.min = glm::min(bounds.min, tile.bounds.min);
    bounds.max = glm::max(bounds.max, tile.bounds.max);
  }
  data.bounds = bounds.IsEmpty() ? Rect{{-3600, -1400}, {3600, 2300}} : bounds.Grown(kSeaAround);
  return data;
}

}  // namespace

std::array<std::vector<LandTile>, 2> ReadLand(std::string_view bytes) {
  Reader reader(bytes);
  if (!reader.Skip(kMagic)) return {};
  std::array<std::vector<LandTile>, 2> levels;
  for (auto& level : levels) {
    level = ReadTiles(reader);
    if (level.empty()) return {};
  }
  return levels;
}

const MapData& MapData::Get() {
  static const MapData data = Load();
  return data;
}

// A key without a town gives the map's origin, with no error.
Vec2 MapData::TownPosition(const std::string& key) const {
  const auto found = towns.find(key);
  return found == towns.end() ? Vec2{} : found->second;
}

}  // namespace morvane::meta
