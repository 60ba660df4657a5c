#include <gmock/gmock.h>

#include <set>

#include "frame/world/countries.h"
#include "meta/map/map_data.h"
#include "meta/travel/travel_settings.h"
#include "support/fresh_stores.h"

namespace morvane::meta {
namespace {

using testing::IsEmpty;

std::vector<const frame::Town*> JourneyTowns() {
  std::vector<const frame::Town*> towns;
  for (const frame::Country* country : frame::Countries::Instance().CountriesGame()) {
    for (const frame::Town* town : country->Towns()) towns.push_back(town);
  }
  return towns;
}

bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  const auto side = [](Vec2 u, Vec2 v, Vec2 w) { return (v.x - u.x) * (w.y - u.y) - (v.y - u.y) * (w.x - u.x); };
  const float d1 = side(a, b, p);
  const float d2 = side(b, c, p);
  const float d3 = side(c, a, p);
  return !((d1 < 0 || d2 < 0 || d3 < 0) && (d1 > 0 || d2 > 0 || d3 > 0));
}

// On the fine land, and not in one of its lakes.
bool OnLand(const MapData& data, Vec2 point) {
  bool land = false;
  for (const LandTile& tile : data.land[1]) {
    if (!tile.bounds.Contains(point)) continue;
    for (size_t i = 0; i + 2 < tile.indices.size(); i += 3) {
      if (InTriangle(point, tile.vertices[tile.indices[i]], tile.vertices[tile.indices[i + 1]],
                     tile.vertices[tile.indices[i + 2]])) {
        if (tile.water) return false;
        land = true;
      }
    }
  }
  return land;
}

struct MapOfTheJourney : test::FreshStores {};

TEST_F(MapOfTheJourney, EveryTownHasItsOwnPlaceFarEnoughFromTheOthersToBeRead) {
  const MapData& data = MapData::Get();
  const std::vector<const frame::Town*> towns = JourneyTowns();
  ASSERT_EQ(towns.size(), 100u);
  for (size_t i = 0; i < towns.size(); ++i) {
    ASSERT_TRUE(data.towns.contains(towns[i]->Key())) << towns[i]->Key();
    for (size_t j = i + 1; j < towns.size(); ++j) {
      EXPECT_GE(glm::distance(data.TownPosition(towns[i]->Key()), data.TownPosition(towns[j]->Key())), 33)
          << towns[i]->Key() << " and " << towns[j]->Key();
    }
  }
  // A few landmarks, in the map's units of 20 to a degree east of the prime meridian.
  EXPECT_NEAR(data.TownPosition("town_london").x, 0, 20);
  EXPECT_GT(data.TownPosition("town_edinburgh").y, data.TownPosition("town_london").y);
  EXPECT_LT(data.TownPosition("town_sydney").y, 0) << "south of the equator";
  EXPECT_LT(data.TownPosition("town_seattle").x, -2000) << "far west";
}

// In map units: a bay's tip or a river's mouth, a ferry's hop at most.
constexpr float kWidestStrait = 24;

// Each leg of the journey is authored, and wheels, rails and keels keep to where they can go.
TEST_F(MapOfTheJourney, WheelsAndRailsKeepToLandAndShipsToTheSea) {
  const MapData& data = MapData::Get();
  ASSERT_FALSE(data.land[1].empty());
  PathSettingsMap paths = MakePathSettingsMap(data);
  const std::vector<const frame::Town*> towns = JourneyTowns();
  std::set<TypeVehicle> used;
  for (size_t i = 0; i + 1 < towns.size(); ++i) {
    const std::string from = towns[i]->Key();
    const std::string to = towns[i + 1]->Key();
    ASSERT_TRUE(paths.pathSettings.contains(from + ":" + to)) << from << " to " << to;
    InfoPath& path = paths.GetPathSetting(from, data.TownPosition(from), to, data.TownPosition(to));
    used.insert(path.typeVehicle);
    if (path.typeVehicle == TypeVehicle::Plane) continue;
    // The ends are left out: a coastal town may lie just off the drawn coast.
    int wet = 0;
    int samples = 0;
    float run = 0;
    float longest = 0;
    const size_t margin = path.AllPath.size() / 8;
    bool wasDry = true;
    for (size_t k = margin; k + margin < path.AllPath.size(); ++k, ++samples) {
      const bool dry = OnLand(data, path.AllPath[k]);
      wet += !dry;
      // The way between two wet samples is wet.
      run = dry ? 0 : wasDry ? 0 : run + glm::distance(path.AllPath[k - 1], path.AllPath[k]);
      longest = std::max(longest, run);
      wasDry = dry;
    }
    const float share = samples ? static_cast<float>(wet) / samples : 0;
    if (path.typeVehicle == TypeVehicle::Ship) {
      EXPECT_GT(share, 0.75f) << from << " to " << to << " is sailed over land";
    } else {
      // A road along a coast may run off the drawn shore for a while, never across a sea.
      EXPECT_LT(share, 0.25f) << from << " to " << to << " is driven over water";
      EXPECT_LT(longest, kWidestStrait) << from << " to " << to << " is driven across a sea";
    }
  }
  EXPECT_EQ(used.size(), 7u) << "Every vehicle has its trip.";
}

TEST(MapLand, DamagedLandIsNoLand) {
  EXPECT_THAT(ReadLand(""), testing::Each(IsEmpty()));
  EXPECT_THAT(ReadLand("MVLAND\x01\x00\x00\x00"), testing::Each(IsEmpty())) << "cut short";
  EXPECT_THAT(ReadLand("NOLAND"), testing::Each(IsEmpty()));
}

}  // namespace
}  // namespace morvane::meta
