/*
 * Plays particle effects under the world's root in fixed steps and checks how many live, or what
 * is drawn at one moment. Play builds the node and starts it, Run moves time on, and a
 * DrawRecorder then catches the sprites.
 */
#include "engine/particles/particles.h"

#include "engine/gfx/texture.h"
#include "engine/scene/world.h"
#include "support/draw_recorder.h"

namespace morvane {
namespace {

class ParticlesTest : public testing::Test {
 protected:
  ~ParticlesTest() override { world::Shutdown(); }

  Particles& Play(ParticleSettings settings) {
    settings.sprite = Sprite::FromPicture({2, 1, std::vector<std::uint8_t>(8)}, "dot");
    auto& particles = world::Root().AddChild("Effect").Add<Particles>(std::move(settings));
    particles.Play();
    return particles;
  }

  static void Run(float seconds) {
    // A 64th is exact in binary, so Run(2) is 128 steps with no rounding.
    constexpr float kFrame = 1.f / 64;
    for (; seconds > 0; seconds -= kFrame) world::Step(kFrame);
  }
};

TEST_F(ParticlesTest, ARoundEmitsItsBurstAndItsRateThenRunsOut) {
  auto& once = Play({.duration = 1, .burst = 5, .rate = 8, .life = 3});
  auto& looped = Play({.duration = 1, .loop = true, .burst = 5, .life = 9, .limit = 12});
  Run(2);
  // 5 at once and 8 over the one second make 13, all alive with a life of 3. The loop has begun
  // two rounds of 5; later its limit of 12 holds it.
  EXPECT_EQ(once.Count(), 13);
  EXPECT_EQ(looped.Count(), 10);
  Run(2.25f);
  EXPECT_FALSE(once.IsPlaying());
  EXPECT_EQ(looped.Count(), 12);
  looped.GetNode().SetActive(false);
  EXPECT_FALSE(looped.IsPlaying());
}

TEST_F(ParticlesTest, TheyFallShrinkFadeAndLeaveATrail) {
  auto& particles = Play({.burst = 1,
                          .life = 2,
                          .direction = 0,
                          .speed = 100,
                          .gravity = {0, -200},
                          .size = 40,
                          .sizeOverLife = {{{0, 1}, {1, 0}}},
                          .colorOverLife = Gradient::Fade(0, 1),
                          .trailSeconds = 0.5f});
  world::Step(0);
  Run(1);
  const test::DrawRecorder drawn(particles);
  ASSERT_EQ(drawn.sprites.size(), 1u);
  // After one second: 100 to the side and 200 / 2 = 100 down. Size and alpha are halfway to zero,
  // and a picture of 2 by 1 that is 20 wide is 10 high.
  EXPECT_LT(glm::distance(drawn.sprites[0].bounds.Center(), Vec2(100, -100)), 2);
  EXPECT_LT(glm::distance(drawn.sprites[0].bounds.Size(), Vec2(20, 10)), 0.01f);
  EXPECT_NEAR(drawn.sprites[0].color.a, 0.5f, 0.01f);
  // The particle was here at about 0.9 seconds; it is outside its present bounds, so the colour is
  // the trail's.
  EXPECT_GT(drawn.ColorAt({90, -82}).a, 0);
}

TEST_F(ParticlesTest, InWorldSpaceTheyStayEvenlyAlongTheWay) {
  auto& plume = Play({.spacing = 25, .worldSpace = true});
  plume.GetNode().SetX(200);
  world::Step(0.01f);
  plume.GetNode().SetX(300);
  world::Step(0.01f);
  std::vector<float> places;
  for (const auto& drawn : test::DrawRecorder(plume).sprites) places.push_back(drawn.bounds.Center().x);
  // The way from 200 to 300 gets one every 25, at 225, 250, 275 and 300, seen here from the node
  // at 300. The first placing at 200 leaves none.
  EXPECT_THAT(places, testing::ElementsAre(-75, -50, -25, 0));
}

}  // namespace
}  // namespace morvane
