/*
 * Checks how a coin balance is written and how the number on screen keeps up with the stored one.
 * CoinCounter drives a CoinsText on a bare label. CountersAndFlights adds real counters and a
 * VfxManager, where Earn changes the balance at once and sends icons after it, so that the tests
 * can disturb a flight and then compare the shown text with the balance.
 */
#include "presentation/widgets/coins_text.h"

#include <gmock/gmock.h>

#include "analytics/reports/resource_type.h"
#include "engine/scene/world.h"
#include "engine/text/label.h"
#include "frame/pools/pool_manager.h"
#include "frame/storage/game_settings.h"
#include "presentation/vfx/vfx_manager.h"
#include "presentation/widgets/coins_view.h"
#include "support/fresh_stores.h"

namespace morvane::presentation {
namespace {

frame::CoinsData& Coins() { return frame::GameSettings::Instance().LocaleData.CoinsData; }

class CoinCounter : public test::FreshStores {
 protected:
  Label& label = world::Root().AddChild<Label>("Balance");
  CoinsText& text = label.GetNode().Add<CoinsText>(label);
};

TEST_F(CoinCounter, ShowsEveryDigitUpToTheCapAndAPlusBeyondIt) {
  const std::pair<int, const char*> cases[] = {
      {0, "0"}, {5, "5"}, {9999999, "9999999"}, {10000000, "9999999+"}, {2147483647, "9999999+"}};
  for (const auto& [coins, shown] : cases) {
    text.UpdateCoins(coins);
    EXPECT_EQ(label.Text(), shown) << coins;
  }
}

TEST_F(CoinCounter, CountsUpThroughTheWholeNumbersAndEndsOnTheFinish) {
  text.UpdateCoins(120);
  text.AnimationAccrual(150, 0.75f);
  std::vector<int> seen;
  for (int frame = 0; frame < 60; ++frame) {
    RunFor(1.f / 60);
    const int shown = std::stoi(label.Text());
    // Notes a number when it changes, so seen holds the steps of the count and not one entry a
    // frame.
    if (seen.empty() || seen.back() != shown) seen.push_back(shown);
  }
  EXPECT_TRUE(std::ranges::is_sorted(seen));
  EXPECT_GE(seen.front(), 120);
  // A frame shows one number, and the middle of the count is quicker than a number a frame.
  EXPECT_GE(seen.size(), 20u);
  EXPECT_EQ(seen.back(), 150);
}

// The game screen's counter and the kitchen's, with a fly manager to bring coins to them.
class CountersAndFlights : public test::FreshStores {
 protected:
  CountersAndFlights() {
    frame::Services().Register(world::Root().AddChild<frame::PoolManager>("Pools"));
    vfx = &frame::Services().Register(world::Root().AddChild<VfxManager>("Vfx", Placement::Filling()));
    Coins().Amount();
    RunFor(0.1f);
  }

  CoinsView& AddCounter(std::string name, Vec2 at) {
    CoinsView& view = world::Root().AddChild<CoinsView>(std::move(name), {.position = at, .sizeDelta = {196, 64}});
    RunFor(1.f / 60);
    return view;
  }

  void Earn(int coins, CoinsView& counter, Vec2 from) {
    // The stored balance grows here, before any icon lands. Spends elsewhere in these tests pass
    // true as the last argument; with false the counter keeps its old number until the flight
    // brings the coins.
    Coins().ChangeValue(analytics::ResourceType::Ignore, coins, {}, false);
    vfx->Play(VfxType::Coins, coins, from, FlySettingType::Dialog, &counter);
  }

  static std::string Shown(const CoinsView& counter) {
    // The cast is not checked at run time, so it holds only while the coins text sits on a node
    // whose graphic is a Label.
    return static_cast<const Label&>(*counter.CoinsText().GetNode().GetGraphic()).Text();
  }

  VfxManager* vfx = nullptr;
};

TEST_F(CountersAndFlights, OverlappingFlightsEndOnTheTrueBalance) {
  CoinsView& counter = AddCounter("Game", {200, 500});
  const std::string before = Shown(counter);
  Earn(25, counter, {0, -400});
  RunFor(0.3f);
  Earn(40, counter, {0, 300});
  EXPECT_EQ(Shown(counter), before) << "Coins show when they land, not when they are won.";
  // A spend while coins are on their way must not leave a stale number behind when the counts end.
  Coins().ChangeValue(analytics::ResourceType::Ignore, -10, {}, true);
  RunFor(5);
  // The balance has moved by 25 + 40 - 10 = 55. A flight that ended on the amount known when it
  // started would miss the spend.
  EXPECT_EQ(Shown(counter), std::to_string(Coins().Amount()));
}

TEST_F(CountersAndFlights, AFlightCutShortByAChangeOfScreenLeavesTheOtherCounterRight) {
  CoinsView& game = AddCounter("Game", {200, 500});
  CoinsView& kitchen = AddCounter("Kitchen", {-200, 500});
  Earn(30, game, {0, -400});
  RunFor(0.4f);
  // The flight takes about 1.4 s, so after 0.4 s the coins are still on their way. No icon was
  // sent to the kitchen's counter, yet it must end on the new balance.
  game.GetNode().Destroy();
  RunFor(4);
  EXPECT_EQ(Shown(kitchen), std::to_string(Coins().Amount()));
}

TEST_F(CountersAndFlights, ACounterThatWasAwayShowsTheBalanceWhenItComesBack) {
  CoinsView& counter = AddCounter("Game", {200, 500});
  counter.GetNode().SetActive(false);
  Coins().ChangeValue(analytics::ResourceType::Ignore, 15, {}, true);
  counter.GetNode().SetActive(true);
  // No frame runs after the counter is switched on, so the refresh has to happen in the activation
  // itself.
  EXPECT_EQ(Shown(counter), std::to_string(Coins().Amount()));
}

}  // namespace
}  // namespace morvane::presentation
