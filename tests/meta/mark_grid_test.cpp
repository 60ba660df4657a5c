#include <gmock/gmock.h>

#include <random>

#include "meta/map/mark_grid.h"

namespace morvane::meta {
namespace {

using ::testing::UnorderedElementsAreArray;

std::vector<uint32_t> Near(const MarkGrid& grid, const Rect& area) {
  std::vector<uint32_t> found;
  grid.ForEachNear(area, [&](uint32_t i) { found.push_back(i); });
  return found;
}

// What a look through every point finds: the grid must find the same, each once, among what it offers.
std::vector<uint32_t> Inside(std::span<const Vec2> points, const Rect& area, const std::vector<uint32_t>& offered) {
  std::vector<uint32_t> inside;
  for (const uint32_t i : offered) {
    if (area.Contains(points[i])) inside.push_back(i);
  }
  return inside;
}

std::vector<uint32_t> AllInside(std::span<const Vec2> points, const Rect& area) {
  std::vector<uint32_t> inside;
  for (uint32_t i = 0; i < points.size(); ++i) {
    if (area.Contains(points[i])) inside.push_back(i);
  }
  return inside;
}

TEST(MarkGrid, FindsEveryPointInAnyRectangleOnceWithFewOthers) {
  std::mt19937 random(7);
  std::uniform_real_distribution<float> along(-3000, 3000);
  std::vector<Vec2> points;
  for (int i = 0; i < 2000; ++i) points.emplace_back(along(random), along(random) / 2);
  // On the borders of squares and of the rectangles below, where a wrong rounding loses them.
  for (const Vec2 point : {Vec2(0, 0), Vec2(120, -240), Vec2(-3000, 0), Vec2(240, 360)}) points.push_back(point);
  const MarkGrid grid(points, 120);
  std::uniform_real_distribution<float> size(0, 1500);
  std::vector<Rect> areas{{{0, 0}, {120, 120}},      {{-240, -240}, {120, 0}}, {{240, 360}, {240, 360}},
                          {Vec2(-1e9f), Vec2(1e9f)}, {{4000, 0}, {5000, 10}},  {{-9000, -9000}, {-8000, -8000}}};
  for (int i = 0; i < 50; ++i) {
    const Vec2 corner{along(random), along(random) / 2};
    areas.push_back({corner, corner + Vec2(size(random), size(random))});
  }
  for (const Rect& area : areas) {
    const std::vector<uint32_t> offered = Near(grid, area);
    const std::vector<uint32_t> inside = AllInside(points, area);
    EXPECT_THAT(Inside(points, area, offered), UnorderedElementsAreArray(inside))
        << area.min.x << "," << area.min.y << " to " << area.max.x << "," << area.max.y;
    // Only the squares that a rectangle on the grid meets are looked through: none further than a square from it.
    if (!Rect{{-3000, -1500}, {3000, 1500}}.Contains(area.min)) continue;
    for (const uint32_t i : offered) EXPECT_TRUE(area.Grown(Vec2(120)).Contains(points[i])) << i;
  }
}

TEST(MarkGrid, AnEmptyGridFindsNothing) {
  EXPECT_TRUE(Near(MarkGrid(), {Vec2(-10), Vec2(10)}).empty());
  EXPECT_TRUE(Near(MarkGrid({}, 120), {Vec2(-10), Vec2(10)}).empty());
  const std::vector<Vec2> one{{5, 5}};
  EXPECT_THAT(Near(MarkGrid(one, 120), {Vec2(0), Vec2(10)}), ::testing::ElementsAre(0u));
}

}  // namespace
}  // namespace morvane::meta
