/*
 * Pins down the platter's layout: where slots lie, which ones are adjacent and how a path bends
 * between anchors.
 */
#include "puzzle/platter/platter_geometry.h"

#include "support/world_test.h"

namespace morvane::puzzle {
namespace {

TEST(PlatterGeometry, SlotsRunClockwiseFromTheTopAndCloseTheCircle) {
  EXPECT_THAT(SlotsOnCircle(4, 10), testing::ElementsAre(IsAt(0, 10), IsAt(10, 0), IsAt(0, -10), IsAt(-10, 0)));
  EXPECT_TRUE(AreNeighbours(0, 6, 7) && AreNeighbours(6, 0, 7));
  EXPECT_FALSE(AreNeighbours(0, 2, 7) || AreNeighbours(3, 3, 7));
}

TEST(PlatterGeometry, ThePathRoundsItsCornersAndNeedsTwoAnchors) {
  std::vector<Vec2> points;
  CurveThrough(std::vector<Vec2>{{0, 0}, {100, 0}, {100, 100}}, 3, points);
  EXPECT_THAT(points, testing::ElementsAre(IsAt(0, 0), IsAt(42.5f, -7.5f), IsAt(100, 0), IsAt(100, 0),
                                           IsAt(107.5f, 57.5f), IsAt(100, 100)));
  // The vector still holds the six points of the first curve, so an empty result proves that old
  // output is cleared.
  CurveThrough(std::vector<Vec2>{{5, 5}}, 3, points);
  EXPECT_TRUE(points.empty());
}

}  // namespace
}  // namespace morvane::puzzle
