/*
 * Lets time pass over the screen's animations and checks what a player would see, such as angle,
 * alpha and height, at chosen moments. The fixture's tests put a component in the scene, start it
 * and wait with `Frames` or `Seconds` before they look. The curved text needs no scene:
 * `BendGlyph` is called directly and its transforms are compared.
 */
#include <gmock/gmock.h>

#include "engine/rig/rig.h"
#include "frame/pools/pool_manager.h"
#include "presentation/animations/curved_text.h"
#include "presentation/animations/loop_animations.h"
#include "presentation/animations/skeleton_animations.h"
#include "support/world_test.h"

namespace morvane::presentation {
namespace {

using Animations = WorldTest;

TEST_F(Animations, ARightHandRotationTurnsClockwiseAtAnEvenSpeed) {
  auto& rotation = scene.AddChild<CircularRotation>("Wheel");
  rotation.circularRotationDirection = CircularRotation::CircularRotationDirection::Right;
  rotation.duration = 4;
  Frames(1);
  const float start = rotation.GetNode().Rotation();
  for (const float seconds : {1.f, 1.f, 1.f}) {
    const float before = rotation.GetNode().Rotation();
    Seconds(seconds);
    // A turn of 360 degrees in 4 s makes 90 a second, and clockwise is negative. The tolerance is
    // what the wheel turns in a sixtieth of a second.
    EXPECT_NEAR(rotation.GetNode().Rotation() - before, -90, 1.5f);
  }
  Seconds(1);
  EXPECT_NEAR(std::fmod(rotation.GetNode().Rotation() - start, 360.f), 0, 1.5f);
}

TEST_F(Animations, GroupsThatFadeInTurnRepeatEveryTwoSecondsAndFourTenths) {
  auto& lights = scene.AddChild<CanvasGroupsFadeAnimationAuto>("Lights");
  for (const char* name : {"A", "B", "C"}) lights.canvasGroups.push_back(lights.GetNode().AddChild(name));
  lights.step = 0.2f;
  lights.duration = 0.5f;
  lights.startAlpha = 0.2f;
  lights.finishAlpha = 1;
  lights.sleep = 1;
  // The fields were filled after the component was added, so it is switched off and on to begin
  // its round with them.
  lights.SetEnabled(false);
  lights.SetEnabled(true);
  Frames(1);
  std::vector<float> firstRound;
  // Twelve samples 0.2 s apart cover one round. The third group starts after two steps (0.4 s),
  // rises and falls for 0.5 s each (1.4 s), then all sleep for 1 s, which makes 2.4 s. Sample 6 is
  // taken at 1.4 s and sample 10 at 2.2 s.
  for (int step = 0; step < 12; ++step) {
    Seconds(0.2f);
    firstRound.push_back(lights.canvasGroups[2]->Alpha());
  }
  // The last group is back by 1.4 s and rests until the round ends at 2.4 s.
  EXPECT_NEAR(firstRound[6], 0.2f, 0.02f);
  EXPECT_NEAR(firstRound[10], 0.2f, 0.02f);
  for (int step = 0; step < 12; ++step) {
    Seconds(0.2f);
    EXPECT_NEAR(lights.canvasGroups[2]->Alpha(), firstRound[step], 0.03f) << step;
  }
  lights.SetEnabled(false);
  EXPECT_EQ(lights.canvasGroups[0]->Alpha(), 0.2f) << "Switched off, every group goes back to its start.";
}

TEST_F(Animations, AFadeThatComesBackStartsAgainAtItsFullAlpha) {
  auto& fade = scene.AddChild<CanvasGroupFadeAnimationAuto>("Glow");
  fade.sleepMax = 0.1f;
  fade.SetEnabled(false);
  fade.SetEnabled(true);
  Frames(1);
  Seconds(0.4f);
  EXPECT_LT(fade.GetNode().Alpha(), fade.maxAlpha);
  fade.GetNode().SetActive(false);
  fade.GetNode().SetActive(true);
  // No frame runs after the node comes back, so the switch itself must reset the alpha, not a
  // later update.
  EXPECT_EQ(fade.GetNode().Alpha(), fade.maxAlpha);
}

TEST_F(Animations, StoppingTheStarsAtOnceLeavesEachExactlyAtItsStart) {
  auto& stars = scene.AddChild<StartsAnimation>("Stars");
  for (const char* name : {"A", "B", "C"}) stars.startsRectTransforms.push_back(stars.GetNode().AddChild(name));
  stars.startPosition = 4;
  stars.finishPosition = 30;
  stars.Play(0);
  Seconds(0.3f);
  stars.Stop(true);
  // The wait shows that no movement still running pulls a star away after the stop.
  Seconds(0.5f);
  for (const Ref<Node>& star : stars.startsRectTransforms) EXPECT_EQ(star->Position().y, 4);
}

TEST_F(Animations, AFingerTellsItsOwnerAtTheEndOfEveryTap) {
  Node& hand = scene.AddChild("Finger", Placement{}.Sized(112, 150));
  hand.Add<Rig>("finger");
  auto& finger = hand.Add<FingerAnimation>();
  int taps = 0;
  finger.SetCompleteAnimation([&taps] { ++taps; });
  Frames(1);
  hand.SetAlpha(0);
  finger.PlayAnimation();
  Seconds(0.4f);
  EXPECT_EQ(hand.Alpha(), 1);
  Seconds(1);
  EXPECT_EQ(taps, 1);
  // The callback was set once and has to serve the second play too.
  finger.PlayAnimation();
  Seconds(1.3f);
  EXPECT_EQ(taps, 2);
  finger.Hide();
  Seconds(0.4f);
  EXPECT_EQ(hand.Alpha(), 0);
}

TEST_F(Animations, AFireworkBangsOnceAndGoesBackToItsPool) {
  auto& pools = frame::Services().Register(scene.AddChild<frame::PoolManager>("Pools"));
  FireworkAnimation& firework = pools.Pool<FireworkAnimation>().Pop(scene);
  firework.PlayAnimation();
  Seconds(0.5f);
  EXPECT_TRUE(firework.GetNode().IsActive());
  Seconds(1);
  EXPECT_FALSE(firework.GetNode().IsActive());
  EXPECT_EQ(&pools.Pool<FireworkAnimation>().Pop(scene), &firework) << "The next firework is the same one again.";
}

TEST(CurvedText, GlyphsRideTheCurveAndLeanWithIt) {
  const Curve arch{{{0, 0, 0, 2}, {0.5f, 0.5f, 0, 0}, {1, 0, -2, 0}}};
  const auto lift = [](const Transform& bend) { return bend.origin.y; };
  const auto lean = [](const Transform& bend) { return std::atan2(bend.xAxis.y, bend.xAxis.x) * 180 / 3.14159265f; };
  // Across a line from -100 to 100, with a scale of 40 units.
  const Transform start = BendGlyph(arch, 40, -100, 100, {-100, 0});
  // The span from -100 to 100 maps to 0 to 1 on the curve. The middle therefore reads the key at
  // 0.5, whose value 0.5 times the scale of 40 lifts it by 20. The glyphs at -50 and 50 read 0.25
  // and 0.75, where the symmetric arch is equally high and slopes in opposite directions.
  const Transform left = BendGlyph(arch, 40, -100, 100, {-50, 0});
  const Transform middle = BendGlyph(arch, 40, -100, 100, {0, 0});
  const Transform right = BendGlyph(arch, 40, -100, 100, {50, 0});
  EXPECT_NEAR(lift(start), 0, 0.01f);
  EXPECT_NEAR(lift(middle), 20, 0.01f);
  EXPECT_NEAR(lean(middle), 0, 0.5f);
  EXPECT_NEAR(lift(left), lift(right), 0.01f);
  EXPECT_GT(lean(left), 5) << "The rising side leans back.";
  EXPECT_NEAR(lean(right), -lean(left), 0.5f);
  // A straight line bends nothing.
  const Transform flat = BendGlyph(Curve{{{0, 0}, {1, 0}}}, 40, -100, 100, {30, 0});
  EXPECT_NEAR(flat.origin.y, 0, 1e-4f);
  EXPECT_NEAR(lean(flat), 0, 1e-3f);
}

}  // namespace
}  // namespace morvane::presentation
