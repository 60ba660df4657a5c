#include "engine/gfx/line.h"

#include "engine/scene/world.h"
#include "support/draw_recorder.h"

namespace morvane {
namespace {

class LineTest : public testing::Test {
 protected:
  ~LineTest() override { world::Shutdown(); }

  test::DrawRecorder Draw(const std::vector<Vec2>& points) {
    line.SetPoints(points);
    return test::DrawRecorder(line);
  }

  Line& line = world::Root().AddChild("Line").Add<Line>(20);
};

TEST_F(LineTest, CapsAndJoinsAreRound) {
  for (const float side : {1.f, -1.f}) {
    // The repeated point makes a segment of no length, which must not spoil the corner; the
    // negative side mirrors the turn.
    const auto drawn = Draw({{0, 0}, {100, 0}, {100, 0}, {100, 100 * side}});
    const auto alphaAt = [&](Vec2 point) { return drawn.ColorAt(point * Vec2(1, side)).a; };
    // An offset of (-6, 6.1) is 8.6 from an end, within the radius of 10, while (-8, 8) is 11.3
    // away, where a square cap would still show.
    for (const Vec2 inside : {Vec2(-6, 6.1f), {50, 9}, {106, -6.1f}, {93, 5}, {106, 106.1f}})
      EXPECT_GT(alphaAt(inside), 0.99f);
    for (const Vec2 outside : {Vec2(-8, 8), {50, 11}, {108, -8}, {88, 12}, {108, 108}}) EXPECT_EQ(alphaAt(outside), 0);
    EXPECT_NEAR(alphaAt({50, 10}), 0.5f, 0.01f);
  }
}

TEST_F(LineTest, TheGradientFollowsTheWay) {
  line.SetGradient({Color::Hex(0xFF0000), Color::Hex(0x00FF00), Color::Hex(0x0000FF)});
  // Halfway along is green; colours running across the width would give only about 0.9 one unit
  // off the centre.
  EXPECT_GT(Draw({{0, 0}, {200, 0}}).ColorAt({101, 1}).g, 0.95f);
}

TEST_F(LineTest, TakesAnyNumberOfPoints) {
  EXPECT_TRUE(Draw({}).triangles.empty());
  EXPECT_TRUE(Draw({{5, 5}, {5, 5}}).triangles.empty());
  std::vector<Vec2> points;
  for (int x = 0; x < 600; ++x) points.emplace_back(x, 0);
  const auto drawn = Draw(points);
  // Samples midway between neighbours, so a gap in any of the 599 segments shows.
  for (float x = 0.5f; x < 599; ++x) ASSERT_GT(drawn.ColorAt({x, 1}).a, 0.99f) << x;
}

}  // namespace
}  // namespace morvane
