/*
 * Checks the offer of a video for a hint and the television that advertises it. The television
 * moves between an idle picture and idle noise through a transition that needs time to play out.
 * The offer starts hidden with its level and counts down once PlayStrap gives it a time.
 */
#include "mechanics/hints/video_view.h"

#include "engine/particles/particles.h"
#include "support/world_test.h"

namespace morvane::mechanics {
namespace {

using Type = VideoAnimationView::AnimationType;

class VideoOffer : public WorldTest {
 protected:
  // The view and its television are members and already exist when this body runs; the tests rely
  // on the two being linked before a level starts.
  VideoOffer() {
    video.videoAnimationView = &television;
    video.effectParticleSystem = &scene.AddChild<Particles>("Burst");
  }

  VideoView& video = scene.AddChild<VideoView>("Offer");
  VideoAnimationView& television = scene.AddChild<VideoAnimationView>("Television");
};

TEST_F(VideoOffer, TheTelevisionShowsItsFirstStateAtOnceAndPlaysEveryChangeBackToAnIdle) {
  television.PlayAnimation(true);
  EXPECT_EQ(television.Current(), Type::IdlePlay) << "No change to play the first time.";
  television.PlayAnimation(true);
  EXPECT_EQ(television.Current(), Type::IdlePlay);

  television.PlayAnimation(false);
  // The transition is current at once, and the idle state follows only after it has played.
  EXPECT_EQ(television.Current(), Type::PlayToNoise);
  Seconds(1);
  EXPECT_EQ(television.Current(), Type::IdleNoise);

  television.PlayAnimation(true);
  EXPECT_EQ(television.Current(), Type::NoiseToPlay);
  Seconds(1);
  EXPECT_EQ(television.Current(), Type::IdlePlay);
  television.PlayAction();
  Seconds(1.5f);
  EXPECT_EQ(television.Current(), Type::IdlePlay) << "The antennas' waggle ends where it began.";
}

TEST_F(VideoOffer, ALevelHidesTheOfferUntilACountdownIsGivenWhichRunsDownTwiceASecond) {
  video.StartLevel();
  EXPECT_FALSE(video.IsActivity());
  EXPECT_EQ(television.Current(), Type::IdleNoise);
  // Half a tick off its beat, so that no tick falls on the edge of a wait.
  Seconds(4.75f);
  EXPECT_GT(video.CurrentTime(), 1e30f) << "Without a countdown the offer waits for good.";

  video.PlayStrap(3);
  EXPECT_FLOAT_EQ(video.CurrentTime(), 3);
  // Two ticks of half a second fit into this time, so 3 goes down to 2.
  Seconds(1.02f);
  EXPECT_FLOAT_EQ(video.CurrentTime(), 2);
  Seconds(3);
  EXPECT_LE(video.CurrentTime(), 0);
  EXPECT_FALSE(video.IsActivity()) << "Without a video to show the offer stays hidden.";
}

}  // namespace
}  // namespace morvane::mechanics
