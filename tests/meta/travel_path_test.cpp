/*
 * Checks a way from its points to its motion. The path functions shape bows and smooth curves;
 * ReInit derives phase distances, duration, zoom and movement curves from points; GetPathSetting
 * picks the authored or the common way for a pair of towns. Map() and Car() give simple tables and
 * settings, which a test adjusts before the call that reads them.
 */
#include <gmock/gmock.h>

#include "meta/travel/travel_path.h"
#include "support/world_test.h"

namespace morvane::meta {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;
using testing::SizeIs;

// Value equals time. Taken as speed, the ramp averages half, so 50 units at a top speed of 100
// last 1 second, not 0.5.
Curve Straight() { return {{{.time = 0, .value = 0, .outTangent = 1}, {.time = 1, .value = 1, .inTangent = 1}}}; }

// One vehicle at 100 units a second that speeds up over 50 units and slows down over 50.
PathSettingsMap Map() {
  PathSettingsMap map;
  map.speeds[TypeVehicle::Car] = 100;
  map.startTransportSpeed[TypeVehicle::Car] = Straight();
  map.finishTransportSpeed[TypeVehicle::Car] = Straight();
  return map;
}

// The vehicle's phases want 50 units at each end and the map's 100, so a way of 100 units is long
// enough for the first but too short for the second.
InfoPath Car() {
  InfoPath path{.typeVehicle = TypeVehicle::Car};
  path.transportInfoElementSetting = {.defaultScale = 0,
                                      .toScale = 1,
                                      .distanceStartScale = 50,
                                      .scaleDurationStartScale = 2,
                                      .distanceFinishScale = 50,
                                      .scaleDurationFinishScale = 2};
  path.mapInfoElementSetting = {.defaultScale = 3,
                                .toScale = 1,
                                .distanceStartScale = 100,
                                .scaleDurationStartScale = 1,
                                .distanceFinishScale = 100,
                                .scaleDurationFinishScale = 1};
  return path;
}

TEST(TravelPath, BowPointsLieAboveALevelChordWhicheverWayItRuns) {
  // The bow's height is the deviation times the chord: 0.2 of 100 gives 20 over the midpoint. The
  // last flag keeps the starting point, which the calls below leave out.
  EXPECT_THAT(path::GetPositions({0, 0}, {100, 0}, true, 0.2f, true),
              ElementsAre(IsAt(0, 0), IsAt(50, 20), IsAt(100, 0)));
  EXPECT_THAT(path::GetPositions({100, 0}, {0, 0}, true, 0.2f, false), ElementsAre(IsAt(50, 20), IsAt(0, 0)));
  EXPECT_THAT(path::GetPositions({0, 0}, {100, 0}, false, 0.2f, false), ElementsAre(IsAt(100, 0)));
}

TEST(TravelPath, TheSmoothCurveRunsThroughEveryPointAndRepeatsTheJoints) {
  const std::vector<Vec2> points{{0, 0}, {50, 40}, {100, 0}};
  const auto curve = path::TransformToCubicBezierCurve(points, 20);
  // Three points make two segments of 20 samples. Each segment includes both its ends, so the
  // middle point stands at 19 and again at 20.
  ASSERT_THAT(curve, SizeIs(40));
  EXPECT_THAT(curve[0], IsAt(0, 0));
  EXPECT_THAT(curve[19], IsAt(50, 40));
  EXPECT_THAT(curve[20], IsAt(50, 40));
  EXPECT_THAT(curve[39], IsAt(100, 0));
  EXPECT_THAT(path::TransformToCubicBezierCurve(std::vector<Vec2>{{1, 1}}, 20), IsEmpty());
}

TEST(TravelPath, PhasesShareTheWayAndAShortWayShrinksThemAlike) {
  // For 300 units, the phases take 1, 2 and 1 seconds, 4 in all. For 50, the outer two want 100
  // together, so each is halved to 25 and takes 0.5 seconds, with no cruising.
  struct Case {
    float length;
    float start, center, finish, duration;
  };
  // Speeding up and slowing down take twice the time of cruising the same distance.
  for (const Case& c : {Case{300, 50, 200, 50, 4}, Case{50, 25, 0, 25, 1}, Case{0, 0, 0, 0, 0}}) {
    PathSettingsMap map = Map();
    InfoPath path = Car();
    path.ReInit({{0, 0}, {c.length, 0}}, map);
    const InfoElementSetting& e = path.TransportInfoElementSetting();
    EXPECT_FLOAT_EQ(e.StartDistance, c.start) << c.length;
    EXPECT_FLOAT_EQ(e.CenterDistance, c.center) << c.length;
    EXPECT_FLOAT_EQ(e.FinishDistance, c.finish) << c.length;
    EXPECT_FLOAT_EQ(path.Duration, c.duration) << c.length;
    EXPECT_FLOAT_EQ(path.MovingAnimationCurve.Evaluate(0), 0) << c.length;
    EXPECT_FLOAT_EQ(path.MovingAnimationCurve.Evaluate(path.MovingAnimationCurve.EndTime()), 1) << c.length;
  }
}

TEST(TravelPath, TheVehicleNeverGoesBackAlongTheWay) {
  PathSettingsMap map = Map();
  InfoPath path = Car();
  path.ReInit({{0, 0}, {300, 0}}, map);
  float last = 0;
  for (int step = 0; step <= 100; ++step) {
    const float now = path.MovingAnimationCurve.Evaluate(step / 100.f);
    EXPECT_GE(now, last - 1e-4f) << step;
    last = now;
  }
}

TEST(TravelPath, AShortWayZoomsTheMapOutOnlyPartly) {
  PathSettingsMap map = Map();
  InfoPath path = Car();
  path.ReInit({{0, 0}, {100, 0}}, map);
  // The zoom wants 100 units at each end but has 50, so it goes half way from 3 to 1.
  EXPECT_FLOAT_EQ(path.MapInfoElementSetting().ToScale, 2);
  // The same path again: ReInit must start from the authored scale, not from the 2 just derived.
  path.ReInit({{0, 0}, {400, 0}}, map);
  EXPECT_FLOAT_EQ(path.MapInfoElementSetting().ToScale, 1);
}

TEST(TravelPath, ALongCommonWayTakesItsOwnSettingsFromItsThresholdOn) {
  PathSettingsMap map = Map();
  map.commonPathSetting.infoPath = Car();
  InfoPath& common = map.commonPathSetting.infoPath;
  common.isCommon = true;
  common.isOverrideSpeed = true;
  common.speed = 50;
  common.speedMoreOrEqualMinDistance = 500;
  common.minDistanceForOverrideInfoSetting = 200;
  // Both lengths get the same element settings, so that just the speed tells them apart.
  common.transportMoreOrEqualMinDistanceInfoElementSetting = common.transportInfoElementSetting;
  common.mapMoreOrEqualMinDistanceInfoElementSetting = common.mapInfoElementSetting;
  // The speed table says 100; the path's own speeds win.
  EXPECT_FLOAT_EQ(map.GetPathSetting("a", {0, 0}, "b", {199, 0}).Speed(), 50);
  EXPECT_FLOAT_EQ(map.GetPathSetting("a", {0, 0}, "b", {200, 0}).Speed(), 500);
}

TEST(TravelPath, AnAuthoredPairHasItsOwnWayAndAnyOtherTheCommonOne) {
  PathSettingsMap map = Map();
  map.commonPathSetting.infoPath = Car();
  map.commonPathSetting.infoPath.isCommon = true;
  map.commonPathSetting.infoPath.minDistanceForDivideToParts = 150;
  map.commonPathSetting.pathBetweenTwoPointsList = {{.coefficientDeviation = 0.2f}};
  // The key has a direction: the trips from b to a further down do not match it and get the common
  // way.
  PathSetting& authored = map.pathSettings["a:b"];
  authored.infoPath = Car();
  authored.pointOffsets = {{50, 50}};

  const InfoPath& own = map.GetPathSetting("a", {0, 0}, "b", {100, 0});
  // Through the way point, without a bow on segments of deviation 0.
  EXPECT_THAT(authored.pathBetweenTwoPointsList, SizeIs(2));
  EXPECT_THAT(own.AllPath.front(), IsAt(0, 0));
  EXPECT_THAT(own.AllPath[19], IsAt(50, 50));
  EXPECT_THAT(own.AllPath.back(), IsAt(100, 0));

  // Short of the threshold one bow; from it on an S of two.
  EXPECT_THAT(map.GetPathSetting("b", {0, 0}, "a", {149, 0}).AllPath, SizeIs(40));
  EXPECT_THAT(map.GetPathSetting("b", {0, 0}, "a", {150, 0}).AllPath, SizeIs(80));
}

TEST(TravelPath, APlaneLeansOnceForAWayThatTurnsOneWay) {
  PathSettingsMap map = Map();
  map.speeds[TypeVehicle::Plane] = 100;
  map.startTransportSpeed[TypeVehicle::Plane] = Straight();
  map.finishTransportSpeed[TypeVehicle::Plane] = Straight();
  InfoPath plane = Car();
  plane.typeVehicle = TypeVehicle::Plane;
  plane.minMaxXRotate = {30, -30};
  std::vector<Vec2> arc;
  // A parabola from (0, 0) over (100, 100) to (200, 0), which bends to the same side throughout.
  for (int i = 0; i <= 20; ++i) arc.push_back({i * 10.f, 100 - (i - 10) * (i - 10)});
  plane.ReInit(arc, map);
  ASSERT_THAT(plane.ModelRotateXAnimationCurve.keys, SizeIs(3));
  EXPECT_FLOAT_EQ(std::abs(plane.ModelRotateXAnimationCurve.keys[1].value), 30);
  // A straight way on the same path must also clear the keys that the arc left.
  plane.ReInit({{0, 0}, {10, 0}, {20, 0}}, map);
  EXPECT_THAT(plane.ModelRotateXAnimationCurve.keys, IsEmpty());
}

TEST(TravelPath, BobbingIsATriangleWave) {
  EXPECT_FLOAT_EQ(TriangleWave(2, 0), 0);
  EXPECT_FLOAT_EQ(TriangleWave(2, 0.5f), 0.5f);
  EXPECT_FLOAT_EQ(TriangleWave(2, 1), 1);
  EXPECT_FLOAT_EQ(TriangleWave(2, 1.5f), 0.5f);
  // One period of 2 and 0.5 more, so the wave has started over.
  EXPECT_FLOAT_EQ(TriangleWave(2, 2.5f), 0.5f);
  // No period counts as one second.
  EXPECT_FLOAT_EQ(TriangleWave(0, 0.5f), 1);
}

}  // namespace
}  // namespace morvane::meta
