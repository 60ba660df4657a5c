#include <gmock/gmock.h>

#include "meta/map/first_view.h"
#include "meta/map/map_data.h"
#include "support/fresh_stores.h"

namespace morvane::meta {
namespace {

// The map opens at its largest zoom, three screen units to a map unit.
constexpr float kOpeningZoom = 3;
// The canvas of a tall phone (9:21), of a phone (9:16) and of a tablet (3:4).
constexpr Vec2 kShapes[] = {{640, 1493}, {640, 1136}, {852, 1136}};

struct FirstView : test::FreshStores {
  const MapData& data = MapData::Get();

  Rect Limits(Vec2 view) const { return {data.bounds.min + view / 2.f, data.bounds.max - view / 2.f}; }
  float LandIn(Vec2 centre, Vec2 view) const {
    return LandGrid(data.land[1], Rect::Around(centre, view * 2.f), view / 60.f).Share(Rect::Around(centre, view));
  }
};

// Every town of the first hundred levels, and later ones on coasts, capes and islands: the first view keeps the town
// in the middle part of the screen, within the map's frame, and shows land round it on every shape of screen. A town
// on a narrow cape has less land to show.
TEST_F(FirstView, FramesEachTownWithLandAroundIt) {
  constexpr float kHalf = 0.5f;
  const std::pair<const char*, float> towns[] = {
      {"town_venice", kHalf},    {"town_naples", kHalf},     {"town_johannesburg", kHalf}, {"town_kimberley", kHalf},
      {"town_cape_town", 0.65f}, {"town_durban", 0.7f},      {"town_phuket", 0.45f},       {"town_hua_hin", kHalf},
      {"town_bangkok", kHalf},   {"town_udon_thani", kHalf}, {"town_chiang_mai", kHalf},   {"town_trabzon", kHalf},
      {"town_perth", kHalf},     {"town_sydney", 0.6f},      {"town_vigo", kHalf},         {"town_brest", kHalf},
      {"town_plymouth", kHalf},  {"town_fortaleza", 0.55f},  {"town_darwin", 0.6f},        {"town_miami", 0.45f}};
  for (const Vec2 shape : kShapes) {
    const Vec2 view = shape / kOpeningZoom;
    for (const auto& [key, least] : towns) {
      const Vec2 town = data.TownPosition(key);
      const Vec2 centre = FirstViewCentre(data.land[1], town, view, Limits(view));
      const std::string where = fmt::format("{} on {}x{}", key, shape.x, shape.y);
      EXPECT_TRUE(Limits(view).Contains(centre)) << where;
      EXPECT_LE(std::abs(centre.x - town.x), view.x * kFirstViewSideways + 0.01f) << where;
      EXPECT_LE(centre.y - town.y, view.y * kFirstViewDown + 0.01f) << where;
      EXPECT_LE(town.y - centre.y, view.y * kFirstViewUp + 0.01f) << where;
      EXPECT_GE(LandIn(centre, view), least) << where;
    }
  }
}

// Cape Town, at the very tip of Africa, showed open sea on half a tall phone when the map was centred on it. A town
// with land all round stays in the middle.
TEST_F(FirstView, LeavesTheSeaOffTheCapeAndStaysOnATownInland) {
  const Vec2 view = kShapes[0] / kOpeningZoom;
  const Vec2 cape = data.TownPosition("town_cape_town");
  const Vec2 centre = FirstViewCentre(data.land[1], cape, view, Limits(view));
  EXPECT_LT(LandIn(cape, view), 0.4f);
  EXPECT_GT(centre.x, cape.x) << "The sea lies to the west";
  EXPECT_GT(centre.y, cape.y) << "and to the south.";
  for (const char* inland : {"town_xian", "town_delhi", "town_johannesburg"}) {
    EXPECT_EQ(FirstViewCentre(data.land[1], data.TownPosition(inland), view, Limits(view)), data.TownPosition(inland))
        << inland;
  }
}

TEST_F(FirstView, TheGridTellsLandFromSeaAndLakes) {
  const Vec2 cell{5, 5};
  // In the Sahara, in the middle of the Pacific, and on the Caspian Sea, a lake of the map.
  const std::pair<Rect, float> areas[] = {{Rect::Around({300, 450}, {100, 100}), 1},
                                          {Rect::Around({-2800, -200}, {100, 100}), 0},
                                          {Rect::Around({1010, 880}, {20, 20}), 0}};
  for (const auto& [area, land] : areas) {
    const LandGrid grid(data.land[1], area.Grown({50, 50}), cell);
    EXPECT_NEAR(grid.Share(area), land, 0.01f) << area.Center().x;
  }
}

}  // namespace
}  // namespace morvane::meta
