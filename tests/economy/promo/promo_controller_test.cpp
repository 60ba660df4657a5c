/*
 * Checks when a sale may start, how it counts down to its listeners, how it ends, and which step
 * the next one takes. The ladder is worked out from plain values, while the other tests use a
 * controller in the scene that shares the prefs, the coins, the remote settings and the clock.
 * They set those first, then jump with Clock::Advance or let frames pass with RunFor.
 */
#include "economy/promo/promo_controller.h"

#include <gmock/gmock.h>

#include "engine/scene/world.h"
#include "engine/util/clock.h"
#include "frame/storage/game_settings.h"
#include "frame/storage/prefs.h"
#include "meta/kitchen/timer_view.h"
#include "remote/config/remote_configs_manager.h"
#include "support/fresh_stores.h"

namespace morvane::economy {
namespace {

using frame::Prefs;
using Ladder = PromoController::Ladder;

TEST(SaleLadder, ClimbsAfterAPurchaseAndStepsDownEverySecondSaleWithout) {
  // After a purchase, step 1 climbs to 4 with a highest payment index of 3, and to no more than 6
  // with 9. Without one, the first sale just raises the count to 1; the second lowers the step
  // from 3 to 2 and clears the count. Step 0 goes no lower.
  const struct {
    Ladder before;
    int step;
    int notBought;
  } cases[] = {
      {{.shareCurrentStep = 1, .isBuy = true, .maxPaymentIndex = 3}, 4, 0},
      {{.shareCurrentStep = 1, .isBuy = true, .maxPaymentIndex = 9}, 6, 0},
      {{.shareCurrentStep = 3, .countNotBuyAction = 0}, 3, 1},
      {{.shareCurrentStep = 3, .countNotBuyAction = 1}, 2, 0},
      {{.shareCurrentStep = 0, .countNotBuyAction = 1}, 0, 0},
  };
  for (const auto& [before, step, notBought] : cases) {
    const Ladder after = PromoController::NextLadder(before);
    EXPECT_EQ(after.shareCurrentStep, step) << before.shareCurrentStep << " " << before.maxPaymentIndex;
    EXPECT_EQ(after.countNotBuyAction, notBought);
    EXPECT_FALSE(after.isBuy);
  }
}

class Sale : public test::FreshStores {
 protected:
  // Level 60 and 100 coins allow a sale, so a test changes just the condition it is about. The
  // controller already exists by now, so it has to look at both when asked.
  Sale() {
    Prefs::Instance().SetCurrentLevel(60);
    frame::GameSettings::Instance().LocaleData.CoinsData.ReplaceValue(100, false);
  }

  PromoController& promo = world::Root().AddChild<PromoController>("Promo");
  std::vector<int> heard;
};

TEST_F(Sale, StartsOnlyFromItsLevelBelowItsCoinsAndAfterItsCoolDown) {
  EXPECT_TRUE(promo.IsStartPromoAvailable());
  Prefs::Instance().SetCurrentLevel(59);
  EXPECT_FALSE(promo.IsStartPromoAvailable());
  Prefs::Instance().SetCurrentLevel(60);
  // The limit itself is already too much: a balance equal to it is refused.
  frame::GameSettings::Instance().LocaleData.CoinsData.ReplaceValue(remote::Config().MvMaxCoinsForSale.Value(), false);
  EXPECT_FALSE(promo.IsStartPromoAvailable()) << "A player with that many coins is offered none.";
  frame::GameSettings::Instance().LocaleData.CoinsData.ReplaceValue(100, false);

  promo.MainStartPromo();
  EXPECT_TRUE(promo.PromoActivity());
  EXPECT_FALSE(promo.IsStartPromoAvailable());
  // A day's sale, then three days' wait.
  Clock::Advance(TimeSpan::FromMinutes(1440));
  EXPECT_FALSE(promo.PromoActivity()) << "The sale is over.";
  EXPECT_FALSE(Prefs::Instance().PromoActivity());
  // The wait is 4320 minutes. This stops one minute short of it, and the two minutes added next go
  // one past.
  Clock::Advance(TimeSpan::FromMinutes(4319));
  EXPECT_FALSE(promo.IsStartPromoAvailable());
  Clock::Advance(TimeSpan::FromMinutes(2));
  EXPECT_TRUE(promo.IsStartPromoAvailable());
}

// Remote minutes near an int's end neither wrap round when added up or made seconds, nor make a sale that never ends.
TEST_F(Sale, ADurationAndCoolDownNearTheEndOfAnIntLastAYearAtMost) {
  remote::Config().MvPromoDuration.SetTestValue("2147483647");
  remote::Config().MvPromoCoolDown.SetTestValue("2147483647");
  promo.MainStartPromo();
  EXPECT_TRUE(promo.PromoActivity());
  EXPECT_LE(promo.Seconds(), 366 * 24 * 3600);
  EXPECT_GT(promo.Seconds(), 0);
  // The first jump outlasts the sale but not the wait after it; the second outlasts the wait too.
  Clock::Advance(TimeSpan::FromDays(366));
  EXPECT_FALSE(promo.PromoActivity());
  EXPECT_FALSE(promo.IsStartPromoAvailable());
  Clock::Advance(TimeSpan::FromDays(366));
  EXPECT_TRUE(promo.IsStartPromoAvailable());
  remote::Config().MvPromoDuration.RemoveTestValue();
  remote::Config().MvPromoCoolDown.RemoveTestValue();
}

TEST_F(Sale, CountsDownToItsListenersAndEndsThemWithinHalfASecondOfAPurchase) {
  promo.MainStartPromo();
  promo.SetViewMethod(&promo, [this](int seconds) { heard.push_back(seconds); });
  // No frame has run yet, so a new listener is told the time left as it is set: 1440 minutes, or
  // 86400 seconds.
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard.front(), 1440 * 60);
  RunFor(2);
  EXPECT_LT(heard.back(), 1440 * 60);
  EXPECT_GT(heard.back(), 0);

  promo.FirstBuySuccess();
  RunFor(0.5f);
  // -1 tells a listener that the sale has ended, which sets it apart from a last second that reads
  // 0.
  EXPECT_EQ(heard.back(), -1);
  EXPECT_FALSE(promo.PromoActivity());
  EXPECT_FALSE(promo.IsStartPromoAvailable()) << "The wait starts again from the purchase.";
}

TEST_F(Sale, AKitchenTimerThatComesDuringASaleShowsItAtOnce) {
  promo.MainStartPromo();
  auto& timer = world::Root().AddChild<meta::TimerView>("KitchenTimer", Placement::Filling());
  promo.SetTimerView(timer);
  EXPECT_TRUE(timer.IsActivate()) << "The first view to come, while the sale counts down.";
  promo.FirstBuySuccess();
  RunFor(0.5f);
  EXPECT_FALSE(timer.IsActivate());
  promo.RemoveTimerView(timer);
}

TEST_F(Sale, ALastSecondWithoutACountdownChangesOnlyTheSecondsLeft) {
  Prefs& prefs = Prefs::Instance();
  prefs.SetPromoActivity(true);
  // Started a day ago less half a second, so the sale is still on while its whole seconds are
  // already 0. Writing the prefs directly skips MainStartPromo and the countdown it would begin.
  prefs.SetCurrentDateTimeStarPromo(Clock::Now().AddMinutes(-1440).AddSeconds(0.5));
  promo.SetViewMethod(&promo, [this](int seconds) { heard.push_back(seconds); });
  // Setting a listener may report to it at once, so the list is cleared to hear just what the two
  // questions below cause.
  heard.clear();
  EXPECT_TRUE(promo.PromoActivity());
  EXPECT_EQ(promo.Seconds(), 0);
  EXPECT_TRUE(heard.empty());
}

}  // namespace
}  // namespace morvane::economy
