/*
 * Runs whole flights of prize icons through a VfxManager and checks their number, timing, stacking
 * order and what they ask of the counter they fly to. FakeCounter stands in for the real counter:
 * it hands out fixed positions and amounts, offers its own panel for the icons and notes each
 * count and final refresh. The tests start a fly, look at the panel at once or after RunFor, and
 * compare the notes with times worked out from DurationFly.
 */
#include "presentation/vfx/vfx_manager.h"

#include <gmock/gmock.h>

#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "frame/pools/pool_manager.h"
#include "presentation/vfx/prize_vfx.h"
#include "support/fresh_stores.h"
#include "support/world_test.h"

namespace morvane::presentation {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A counter that notes what a fly asks of it, with a panel of its own for the icons.
class FakeCounter : public Component, public ICurrencyView {
 public:
  // One request to animate the number: when it starts on the fly's timeline, how long it runs and
  // the amount it ends on.
  struct Counting {
    float at;
    float duration;
    int finish;
  };

  void OnCreate() override { panel = &GetNode().AddChild("Icons", Placement::Filling()); }

  void ReInit(SortingType /*sortingType*/, int /*sortingOrder*/) override {}
  std::pair<float, float> RangeXFinishPosition() const override { return {finish.x - 20, finish.x + 20}; }
  SortingType CurrentSortingType() const override { return SortingType::VfxOverDialog; }
  // Nothing is added to the timeline, so a count leaves no trace except its note.
  void SetTextAnimation(Timeline& /*sequence*/, float at, float duration, int amountFinish) override {
    countings.push_back({at, duration, amountFinish});
  }
  void EventChangeHint() override { ++finalRefreshes; }
  Vec2 GetFinishPosition() const override { return finish; }
  int FinishAmountVfxType() const override { return 125; }
  Vec2 GetReboundPosition(bool isLeftPoint) const override { return finish + Vec2(isLeftPoint ? -60 : 60, 40); }
  bool IsRebound() const override { return rebound; }
  Node* GetPanelRectTransform() const override { return panel; }
  int GetSortingOrder() const override { return 0; }
  void SetDefaultLayerAndOrder() override {}

  // The icons that are out, by their sorting order, first made first.
  std::vector<int> IconOrders() const {
    std::vector<int> orders;
    // Walks the children backwards because newer icons stand before older ones in the panel.
    for (int i = panel->ChildCount() - 1; i >= 0; --i) {
      const Node& icon = panel->Child(i);
      if (!icon.IsActive() || !icon.Get<PrizeVfx>()) continue;
      // An icon has its looks as children, and the order is read from the active one. IconsOut
      // counts these entries, so it equals the number of icons as long as each shows a single
      // look.
      for (int look = 0; look < icon.ChildCount(); ++look) {
        if (icon.Child(look).IsActive()) orders.push_back(icon.Child(look).EffectiveSorting().order);
      }
    }
    return orders;
  }
  int IconsOut() const { return static_cast<int>(IconOrders().size()); }

  Vec2 finish{200, 480};
  bool rebound = false;
  Node* panel = nullptr;
  std::vector<Counting> countings;
  int finalRefreshes = 0;
};

class Flying : public test::FreshStores {
 protected:
  Flying() {
    frame::Services().Register(world::Root().AddChild<frame::PoolManager>("Pools"));
    vfx = &frame::Services().Register(world::Root().AddChild<VfxManager>("Vfx", Placement::Filling()));
  }

  float FlightSeconds(Vec2 from, FlySettingType type) const { return vfx->DurationFly(*counter, from, type); }

  VfxManager* vfx = nullptr;
  FakeCounter* counter = &world::Root().AddChild<FakeCounter>("Counter");
};

TEST_F(Flying, TwentyFiveCoinsFromAWindowCountFromJustBeforeTheFirstLanding) {
  const Vec2 from{200, -120};
  const std::optional<Timeline> fly = vfx->Play(VfxType::Coins, 25, from, FlySettingType::Dialog, counter);
  ASSERT_TRUE(fly);
  // The distance is six world units.
  const float flight = FlightSeconds(from, FlySettingType::Dialog);
  // From y -120 to the counter at 480 is 600 canvas units, so at 0.15 s a world unit the flight
  // takes 0.9 s.
  EXPECT_FLOAT_EQ(flight, 6 * 0.15f);
  EXPECT_EQ(counter->IconsOut(), 11);
  ASSERT_EQ(counter->countings.size(), 1u);
  EXPECT_NEAR(counter->countings[0].at, flight - 0.1f, 1e-4f);
  // The count runs from 0.8 s to 1.55 s. The first of the eleven icons lands at 1.0 s and the last
  // at 1.5 s, after ten gaps of 0.05 s, so the number is still moving when the last one arrives.
  EXPECT_NEAR(counter->countings[0].duration, 11 * 0.05f + 0.2f, 1e-4f);
  EXPECT_EQ(counter->countings[0].finish, 125);
  EXPECT_FLOAT_EQ(vfx->AtPositionFlyAfterFirstPrizeVfx(*counter, from, FlySettingType::Dialog), flight + 0.1f);
  EXPECT_FLOAT_EQ(vfx->AtPositionFlyAfterLastPrizeVfx(*counter, from, FlySettingType::Dialog, 25),
                  flight + 0.1f + 0.5f);

  RunFor(fly->Duration() + 0.1f);
  EXPECT_EQ(counter->finalRefreshes, 1);
  EXPECT_EQ(counter->IconsOut(), 0) << "Every icon goes back to its pool.";
}

TEST_F(Flying, OnlyCoinsAndTheRewardContextsCountButEveryFlyRefreshesAtItsEnd) {
  for (const FlySettingType type : {FlySettingType::Dialog, FlySettingType::HintTv, FlySettingType::Mechanic,
                                    FlySettingType::PiggyBank, FlySettingType::RateLevel, FlySettingType::AddStar}) {
    // The returned timeline is dropped, and the flights run on without it, as the refreshes below
    // show.
    vfx->Play(VfxType::Hint, 3, {0, 0}, type, counter);
  }
  // These six contexts ask for no count when hints fly. Coins in the Dialog context do, as the
  // test above shows, so the kind of prize matters as well as the context.
  EXPECT_THAT(counter->countings, IsEmpty());
  for (const FlySettingType type :
       {FlySettingType::RewardGetting, FlySettingType::SkillPoints, FlySettingType::SkillPointsFinalDialog,
        FlySettingType::Gift, FlySettingType::Banner}) {
    vfx->Play(VfxType::Hint, 3, {0, 0}, type, counter);
  }
  EXPECT_EQ(counter->countings.size(), 5u);
  RunFor(4);
  // Six flies without a count and five with one, and each refreshes the counter once when it ends.
  EXPECT_EQ(counter->finalRefreshes, 11);
}

TEST_F(Flying, NothingFliesForNoPrizeOrAnIgnoredKind) {
  // A refused fly comes back as an empty optional, so a caller must test the result before using
  // the timeline.
  EXPECT_FALSE(vfx->Play(VfxType::Coins, 0, {}, FlySettingType::Dialog, counter));
  EXPECT_FALSE(vfx->Play(VfxType::Coins, -5, {}, FlySettingType::Dialog, counter));
  EXPECT_FALSE(vfx->Play(VfxType::Ignore, 10, {}, FlySettingType::Dialog, counter));
  EXPECT_EQ(counter->IconsOut(), 0);
}

TEST_F(Flying, OneCoinFromTheBoardStartsAtTheCellAndLandsOnTheCountersMiddle) {
  const Vec2 cell{-150, 100};
  vfx->Play(VfxType::Coins, 1, cell, FlySettingType::Mechanic, counter);
  ASSERT_EQ(counter->panel->ChildCount(), 1);
  const Node& icon = counter->panel->Child(0);
  // No frame has run yet, so the icon has to be placed by Play itself and not by the first step of
  // its flight.
  EXPECT_THAT(icon.WorldPosition(), IsAt(cell.x, cell.y));
  // It lands a tenth after the flight's time, and stays a moment longer before it goes back.
  RunFor(0.1f + FlightSeconds(cell, FlySettingType::Mechanic) + 0.05f);
  EXPECT_TRUE(icon.IsActive());
  EXPECT_THAT(icon.WorldPosition(), IsAt(counter->finish.x, counter->finish.y));
}

TEST_F(Flying, LaterIconsGoUnderEarlierOnesUntilNoFlyIsLeft) {
  vfx->Play(VfxType::Coins, 3, {0, 0}, FlySettingType::Dialog, counter);
  RunFor(0.1f);
  vfx->Play(VfxType::Coins, 1, {0, 0}, FlySettingType::Dialog, counter);
  // Three coins fly four icons, 100 down to 97, and the second fly's two go on from 96 because the
  // first is still out.
  EXPECT_THAT(counter->IconOrders(), ElementsAre(100, 99, 98, 97, 96, 95));
  RunFor(4);
  vfx->Play(VfxType::Coins, 1, {0, 0}, FlySettingType::Dialog, counter);
  // After four seconds both flies are over, so the numbering starts again at 100. Without that the
  // orders would sink further with each fly.
  EXPECT_THAT(counter->IconOrders(), ElementsAre(100, 99));
}

TEST_F(Flying, SkillPointsInTheFinalWindowStackUpwardsAndStartAThirdApart) {
  vfx->Play(VfxType::Hint, 10, {0, 0}, FlySettingType::SkillPointsFinalDialog, counter);
  EXPECT_THAT(counter->IconOrders(), ElementsAre(100, 101, 102, 103));
  // Ten points fly four icons with three gaps between them, and three gaps of 0.3 s make 0.9 s.
  EXPECT_FLOAT_EQ(vfx->DurationAnimation(10, FlySettingType::SkillPointsFinalDialog), 0.9f);
}

TEST_F(Flying, ABounceLengthensTheFlightByItsWeightedLeg) {
  counter->rebound = true;
  const Vec2 from{200, 80};
  // The last argument asks for the straight flight, leaving out the bounce that the counter wants.
  const float straight = vfx->DurationFly(*counter, from, FlySettingType::PiggyBank, true);
  EXPECT_FLOAT_EQ(straight, 4 * 0.24f);
  // The leg to the left bounce point is 0.72 world units long and weighs twice.
  const float leg = glm::length(Vec2(60, 40)) / 100;
  // The leg is about 0.72, so the flight counts as 4 + 1.44 = 5.44 world units and takes about
  // 1.31 s, against 0.96 s straight.
  EXPECT_FLOAT_EQ(vfx->DurationFly(*counter, from, FlySettingType::PiggyBank), (4 + 2 * leg) * 0.24f);
  const std::optional<Timeline> fly = vfx->Play(VfxType::Coins, 2, from, FlySettingType::PiggyBank, counter);
  ASSERT_TRUE(fly);
  RunFor(fly->Duration() + 0.1f);
  EXPECT_EQ(counter->finalRefreshes, 1);
}

TEST_F(Flying, AFlyToACounterThatIsDestroyedOnTheWayEndsQuietly) {
  vfx->Play(VfxType::Coins, 20, {0, -300}, FlySettingType::Dialog, counter);
  RunFor(0.3f);
  // The flight is about eight world units, or 1.2 s, so the icons are still in the air. They live
  // in the counter's panel and go with it, and the counter pointer must not be used after this.
  counter->GetNode().Destroy();
  RunFor(3);
  // A tween that outlived its target would still be counted here.
  EXPECT_EQ(tween::LiveCount(), 0);
}

}  // namespace
}  // namespace morvane::presentation
