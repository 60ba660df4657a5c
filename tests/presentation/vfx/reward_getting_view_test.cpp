/*
 * Plays the reveal of a won reward through a VfxManager and reads the outcome off the scene tree:
 * the shown element, the dimmer and the icons in the flying panel. Play starts a reveal towards
 * the counter and runs one frame, then RunFor moves the clock, so each test is a short timeline
 * with checks between its steps.
 */
#include "presentation/vfx/reward_getting_view.h"

#include <gmock/gmock.h>

#include "engine/scene/world.h"
#include "engine/text/label.h"
#include "frame/pools/pool_manager.h"
#include "presentation/vfx/prize_vfx.h"
#include "presentation/vfx/vfx_manager.h"
#include "presentation/widgets/coins_view.h"
#include "support/fresh_stores.h"

namespace morvane::presentation {
namespace {

class Reveal : public test::FreshStores {
 protected:
  Reveal() {
    frame::Services().Register(world::Root().AddChild<frame::PoolManager>("Pools"));
    vfx = &frame::Services().Register(world::Root().AddChild<VfxManager>("Vfx", Placement::Filling()));
    RunFor(1.f / 60);
  }

  void Play(RewardGettingData reward, FlySettingType type = FlySettingType::RewardGetting, bool background = true) {
    // The end callback does nothing but count, so finished tells both that a reveal ended and how
    // often it was reported.
    vfx->RewardGettingView().PlayAnimation(
        0, reward, [this](float) { ++finished; }, {0, 0}, {0, 100}, background, type, &counter);
    RunFor(1.f / 60);
  }

  const RewardElementView& Element() const { return *vfx->GetNode().Find("Panel")->Child(0).Get<RewardElementView>(); }
  float Dimming() const { return vfx->GetNode().Find("Dimmer")->Alpha(); }
  // The && gives a bool, so each child adds 0 or 1: it must be active and carry a PrizeVfx.
  int IconsFlying() const {
    int icons = 0;
    const Node& panel = *vfx->GetNode().Find("FlyingPrizes");
    for (int i = 0; i < panel.ChildCount(); ++i) icons += panel.Child(i).IsActive() && panel.Child(i).Get<PrizeVfx>();
    return icons;
  }

  VfxManager* vfx = nullptr;
  CoinsView& counter = world::Root().AddChild<CoinsView>("Counter", {.position = {200, 500}, .sizeDelta = {196, 64}});
  int finished = 0;
};

TEST_F(Reveal, OneCoinHasNoAmountAndItsIconGivesWayToTheFlyingOne) {
  Play({VfxType::Coins, 1});
  EXPECT_FALSE(Element().AmountText().GetNode().IsVisible());
  RunFor(1.0f);
  // With the frame that Play runs this is about 1.02 s in, and the next check comes at about 1.17
  // s, so the icon has to give way between the two.
  EXPECT_TRUE(Element().IsIconShown());
  RunFor(0.15f);
  EXPECT_FALSE(Element().IsIconShown());
  EXPECT_EQ(IconsFlying(), 1);
}

TEST_F(Reveal, FiftyCoinsShowTheirAmountKeepTheIconAndFlyTen) {
  Play({VfxType::Coins, 50});
  EXPECT_EQ(Element().AmountText().Text(), "+50");
  EXPECT_TRUE(Element().AmountText().GetNode().IsVisible());
  RunFor(1.15f);
  EXPECT_TRUE(Element().IsIconShown());
  EXPECT_EQ(IconsFlying(), 10);
}

TEST_F(Reveal, ATimedRewardShowsItsTimeAndFliesOneIcon) {
  // The third value makes the amount a length of time, so 90 reads "+1h" and not "+90".
  Play({VfxType::Train, 90, true});
  EXPECT_EQ(Element().AmountText().Text(), "+1h");
  RunFor(1.15f);
  EXPECT_EQ(IconsFlying(), 1);
}

TEST_F(Reveal, SkillPointsGiveUpTheirIconWhateverTheAmount) {
  Play({VfxType::Hint, 12}, FlySettingType::SkillPoints);
  RunFor(1.15f);
  EXPECT_FALSE(Element().IsIconShown());
}

TEST_F(Reveal, TheBackgroundDimsOnlyWhenAskedAndTheEndIsReportedOnce) {
  Play({VfxType::Coins, 5}, FlySettingType::RewardGetting, false);
  RunFor(0.5f);
  EXPECT_EQ(Dimming(), 0);
  RunFor(3);
  EXPECT_EQ(finished, 1);

  Play({VfxType::Coins, 5});
  RunFor(0.5f);
  EXPECT_EQ(Dimming(), 1);
  // It clears 1.1 s plus the spread of five icons later, and fades for 0.3 s.
  RunFor(1.1f + 0.2f - 0.5f + 0.35f);
  // About 1.67 s have run by now: a frame, 0.5 s and 1.15 s. The fade is due to end at 1.1 + 0.2 +
  // 0.3 = 1.6 s, so one that came a tenth late would still show here.
  EXPECT_EQ(Dimming(), 0);
  RunFor(3);
  EXPECT_EQ(finished, 2);
  EXPECT_FALSE(vfx->RewardGettingView().GetNode().IsActive());
}

}  // namespace
}  // namespace morvane::presentation
