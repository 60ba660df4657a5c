/*
 * Checks the order that a visitor places for the day: its text form, how stars fill its pizzas,
 * when it ends and how it is replaced. The tests of text, stars and times pass their values in
 * directly. Those on DailyOrders go through the shared DailyLevelData, which keeps the order as
 * text in the settings and makes a new one when the old has expired, cannot be read or is skipped.
 * The last tests cover the reminder and the choice of a shortcut button.
 */
#include <set>

#include "engine/util/clock.h"
#include "frame/localization/localized.h"
#include "frame/storage/game_settings.h"
#include "meta/daily/button_variants.h"
#include "meta/daily/daily_level_data.h"
#include "meta/kitchen/button_visitors_view.h"
#include "support/fresh_stores.h"

namespace morvane::meta {
namespace {

using testing::ElementsAre;

// One fixed day for the whole file, so that a mark that falls on the next day can be written out.
DateTime At(int hour, int minute) { return DateTime(2026, 3, 2, hour, minute); }

DailyLevelInfo Order(std::vector<OrderElement> elements) {
  DailyLevelInfo order;
  order.FinishDateTime = At(20, 0);
  order.Elements = std::move(elements);
  return order;
}

frame::LocaleDataBase& Settings() { return frame::GameSettings::Instance().LocaleDataBase; }

TEST(DailyOrderText, ReadsBackWhatItWrites) {
  const std::string text = "639000000000000000;2;1,0,4:2,0,0:3,3,7";
  const auto order = DailyLevelInfo::Parse(text);
  ASSERT_TRUE(order);
  EXPECT_EQ(order->IndexVisitor, 2);
  // A pizza is written as stars needed, stars collected and dish.
  EXPECT_THAT(order->Elements, ElementsAre(OrderElement{1, 0, 4}, OrderElement{2, 0, 0}, OrderElement{3, 3, 7}));
  // The gift is not part of the text. It follows from the stars needed, here 1 + 2 + 3 = 6.
  EXPECT_EQ(order->GiftsPlaceValue, "daily_order_tier_2");
  EXPECT_EQ(order->ToString(), text);
  // What follows the third field of a pizza, or the third part, is not read.
  EXPECT_EQ(DailyLevelInfo::Parse("5;1;1,0,2,9:3,0,1;more")->ToString(), "5;1;1,0,2:3,0,1");
}

TEST(DailyOrderText, ADamagedTextIsNoOrder) {
  // Besides broken syntax, values out of range are refused: an unknown visitor, a need outside 1
  // to 3, more stars collected than needed, and a negative dish. One bad pizza spoils the order,
  // as the empty one after the last colon shows.
  for (const char* text : {"", "abc", "5;1", "5;x;1,0,2", "5;1;", "5;1;1,0", "5;1;1,0,x", "5;9;1,0,2", "5;-1;1,0,2",
                           "5;1;4,0,2", "5;1;0,0,2", "5;1;2,3,1", "5;1;1,0,-3", "-5;1;1,0,2", "5;1;1,0,2:"}) {
    EXPECT_FALSE(DailyLevelInfo::Parse(text)) << text;
  }
}

TEST(DailyOrderStars, GoToOnePizzaAndTheSurplusIsLost) {
  struct Case {
    std::vector<OrderElement> pizzas;
    int stars;
    int index;
    std::vector<OrderElement> after;
  };
  const Case cases[] = {
      // The first open pizza of exactly that need wins.
      {{{1, 0, 0}, {2, 0, 1}, {2, 0, 2}}, 2, 1, {{1, 0, 0}, {2, 2, 1}, {2, 0, 2}}},
      // Otherwise the first of the largest need below.
      {{{1, 0, 0}, {2, 0, 1}, {2, 0, 2}}, 3, 1, {{1, 0, 0}, {2, 2, 1}, {2, 0, 2}}},
      {{{1, 0, 0}, {1, 0, 1}}, 3, 0, {{1, 1, 0}, {1, 0, 1}}},
      // Filled pizzas are passed over.
      {{{2, 2, 0}, {2, 0, 1}}, 2, 1, {{2, 2, 0}, {2, 2, 1}}},
      // Too few stars fill nothing.
      {{{2, 0, 0}, {3, 0, 1}}, 1, -1, {{2, 0, 0}, {3, 0, 1}}},
      {{{1, 1, 0}}, 3, -1, {{1, 1, 0}}},
  };
  for (const Case& c : cases) {
    DailyLevelInfo order = Order(c.pizzas);
    // A pizza is filled completely or not at all, and it records its need and not the stars
    // earned: 3 stars on a need of 1 store 1. The result is the index of the filled pizza, or -1
    // when none was filled.
    EXPECT_EQ(order.AddStars(c.stars), c.index) << c.stars;
    EXPECT_EQ(order.Elements, c.after);
  }
}

TEST(DailyOrderGifts, GrowWithTheStarsNeeded) {
  const std::pair<int, const char*> cases[] = {
      {1, "daily_order_tier_1"},  {5, "daily_order_tier_1"},  {6, "daily_order_tier_2"},  {10, "daily_order_tier_3"},
      {12, "daily_order_tier_4"}, {14, "daily_order_tier_5"}, {15, "daily_order_tier_6"}, {21, "daily_order_tier_6"}};
  // The steps are uneven, 1 to 5 stars sharing the first place, and totals beyond the last step
  // stay with the last place.
  for (const auto& [stars, place] : cases) EXPECT_EQ(DailyLevelInfo::GetGiftsPlace(stars), place) << stars;
}

TEST(DailyOrderFinish, IsTheNextMarkOfTheDay) {
  // Marks are minutes since midnight, so these are 08:00 and 20:00.
  const std::vector<int> marks{480, 1200};
  const auto early = DailyLevelData::NextFinish(At(7, 59), marks);
  EXPECT_EQ(early.at, At(8, 0));
  // Before the first mark the interval counts from midnight, 480 minutes, and not from the evening
  // mark of the day before, which would give 720.
  EXPECT_EQ(early.intervalMinutes, 480);
  const auto onMark = DailyLevelData::NextFinish(At(8, 0), marks);
  // A mark is over at its own minute, so an order made at 08:00 does not end the moment it begins.
  EXPECT_EQ(onMark.at, At(20, 0));
  EXPECT_EQ(onMark.intervalMinutes, 720);
  const auto late = DailyLevelData::NextFinish(At(20, 30), marks);
  EXPECT_EQ(late.at, DateTime(2026, 3, 3, 8, 0));
  EXPECT_EQ(late.intervalMinutes, 720);
  // The next mark is 10:00 on the following day, yet the interval is again that from midnight to
  // the mark and not a full day.
  EXPECT_EQ(DailyLevelData::NextFinish(At(23, 0), {600}).intervalMinutes, 600);
}

TEST(DailyOrderFinish, ASkipNearAMarkLastsOneIntervalMore) {
  const std::vector<int> marks{480, 1200};
  const DateTime evening = At(19, 30);
  // Only 30 minutes are left, so the interval of 720 is added to 20:00. At noon 480 minutes are
  // left and the mark stands.
  EXPECT_EQ(DailyLevelData::SkipFinish(evening, DailyLevelData::NextFinish(evening, marks)),
            DateTime(2026, 3, 3, 8, 0));
  const DateTime noon = At(12, 0);
  EXPECT_EQ(DailyLevelData::SkipFinish(noon, DailyLevelData::NextFinish(noon, marks)), At(20, 0));
}

struct DailyOrders : test::FreshStores {
  DailyLevelData& data = DailyLevelData::Instance();
  int dishes = static_cast<int>(frame::Localized::Instance().GetLanguageArray("kitchen_pizza").size());
};

TEST_F(DailyOrders, AreMadeOnceAndKeptUntilTheirMark) {
  bool isNew = false;
  const DailyLevelInfo order = data.GenerateTasksIfNeed(isNew);
  EXPECT_TRUE(isNew);
  EXPECT_EQ(Settings().DailyLevelData.Value(), order.ToString());
  EXPECT_TRUE(Settings().FirstStepShowVisitorDailyLevelData.Value());
  EXPECT_FALSE(Settings().IsDailyOrderRewardCollected.Value());
  // The shipped marks are 04:00 and 16:00; the clock stands at noon.
  EXPECT_EQ(order.FinishDateTime, At(16, 0));

  // Set by hand to tell the two outcomes apart: an order that is kept leaves the flag alone, and a
  // new one clears it.
  Settings().IsDailyOrderRewardCollected.SetValue(true);
  Clock::Set(At(15, 59));
  EXPECT_EQ(data.GenerateTasksIfNeed(isNew), order);
  EXPECT_FALSE(isNew);
  // At its mark exactly it has expired.
  Clock::Set(At(16, 0));
  const DailyLevelInfo next = data.GenerateTasksIfNeed(isNew);
  EXPECT_TRUE(isNew);
  EXPECT_NE(next.IndexVisitor, order.IndexVisitor);
  EXPECT_FALSE(Settings().IsDailyOrderRewardCollected.Value());
}

TEST_F(DailyOrders, ASkipReplacesAnOrderThatHasNotEnded) {
  const DailyLevelInfo order = data.GenerateTasksIfNeed();
  bool isNew = false;
  // The clock has not moved, so only the skip can have replaced the order.
  const DailyLevelInfo skipped = data.GenerateTasksIfNeed(isNew, true);
  EXPECT_TRUE(isNew);
  EXPECT_NE(skipped.IndexVisitor, order.IndexVisitor);
}

TEST_F(DailyOrders, ASpoiltStoredOrderIsReplaced) {
  Settings().DailyLevelData.SetValue("12;7;nonsense");
  bool isNew = false;
  const DailyLevelInfo order = data.GenerateTasksIfNeed(isNew);
  EXPECT_TRUE(isNew);
  // The replacement is also written back, so that the unreadable text does not turn up again at
  // the next start.
  EXPECT_TRUE(DailyLevelInfo::Parse(Settings().DailyLevelData.Value()));
  EXPECT_FALSE(order.Elements.empty());
}

TEST_F(DailyOrders, HoldDistinctDishesSortedByStarsAndNeverTheSameVisitorTwice) {
  // No visitor has this number, so the first order passes the comparison.
  int last = -1;
  std::set<int> visitors;
  for (int i = 0; i < 60; ++i) {
    bool isNew = false;
    // The skip makes a new order on every pass without moving the clock.
    const DailyLevelInfo order = data.GenerateTasksIfNeed(isNew, true);
    ASSERT_TRUE(isNew);
    EXPECT_NE(order.IndexVisitor, last);
    last = order.IndexVisitor;
    visitors.insert(order.IndexVisitor);

    // The shipped document asks for two to four pizzas.
    ASSERT_GE(order.Elements.size(), 2u);
    ASSERT_LE(order.Elements.size(), 4u);
    std::set<int> dishesOfOrder;
    for (size_t j = 0; j < order.Elements.size(); ++j) {
      const OrderElement& pizza = order.Elements[j];
      EXPECT_EQ(pizza.starsCollected, 0);
      EXPECT_TRUE(pizza.starsNeeded >= 1 && pizza.starsNeeded <= 3);
      if (j > 0) EXPECT_LE(order.Elements[j - 1].starsNeeded, pizza.starsNeeded);
      EXPECT_TRUE(pizza.dish >= 0 && pizza.dish < dishes);
      dishesOfOrder.insert(pizza.dish);
    }
    // A dish that came twice would leave the set smaller than the order.
    EXPECT_EQ(dishesOfOrder.size(), order.Elements.size());
  }
  EXPECT_EQ(visitors.size(), 5u);
}

TEST(DailyOrderReminder, NeedsMoreThanAnHourBeyondWholeDays) {
  const DateTime now = At(12, 0);
  // The limit itself is not enough: 60 minutes fail and 61 pass. The longer cases fit whole days
  // that are rounded and not cut: 1.7 days count as 2 and leave nothing, while 1.2 count as 1 and
  // leave 288 minutes.
  const std::pair<double, bool> cases[] = {{61, true},          {59, false},        {60, false},
                                           {1.7 * 1440, false}, {1.2 * 1440, true}, {2.5 * 1440, true}};
  for (const auto& [minutes, enough] : cases) {
    DailyLevelInfo order;
    order.FinishDateTime = now.AddMinutes(minutes);
    EXPECT_EQ(ButtonVisitorsView::HasEnoughTime(order, now), enough) << minutes;
  }
}

TEST(ShortcutButtons, AreDrawnByWeightAmongThoseThePlayerCanUse) {
  using remote::SkipType;
  // A variant is its kind, its weight and its price in coins.
  const std::vector<remote::SkipTimeButtonVariantParams> variants{
      {SkipType::Rewarded, 50, 0}, {SkipType::Coins, 50, 100}, {SkipType::NoButton, 0, 0}};
  struct Case {
    PaymentMeans means;
    int roll;
    std::optional<SkipType> chosen;
  };
  const Case cases[] = {
      // Too few coins and a video: only the video can show.
      {{.coins = 99, .isVideoLoaded = true}, 0, SkipType::Rewarded},
      // Enough coins and no video: only the coins.
      {{.coins = 100, .isVideoLoaded = false}, 49, SkipType::Coins},
      // Both: a roll of 50 has reached the first's weight already; 51 goes on to the second.
      {{.coins = 100, .isVideoLoaded = true}, 50, SkipType::Rewarded},
      {{.coins = 100, .isVideoLoaded = true}, 51, SkipType::Coins},
      {{.coins = 0, .isVideoLoaded = false}, 0, std::nullopt},
  };
  for (const Case& c : cases) {
    int total = -1;
    // The roll is passed in as a function that receives the sum of the usable weights, so the test
    // can fix the result and see the sum as well.
    const auto chosen = ChooseButtonVariant(variants, c.means, true, [&](int sum) {
      total = sum;
      return c.roll;
    });
    EXPECT_EQ(chosen ? std::optional(chosen->SkipType) : std::nullopt, c.chosen) << c.roll;
    // Weights of variants the player cannot use are left out of the sum: 100 when both can be
    // used, 50 when only one can.
    if (c.chosen) EXPECT_EQ(total, c.means.coins >= 100 && c.means.isVideoLoaded ? 100 : 50);
  }
  // A weighted "no button" is a real outcome unless it is ruled out.
  const std::vector<remote::SkipTimeButtonVariantParams> withNone{{SkipType::NoButton, 10, 0},
                                                                  {SkipType::Coins, 10, 5}};
  const auto first = [](int) { return 0; };
  // A roll of 0 takes the first variant still in the draw. Five coins meet the price of 5 exactly,
  // so the coins are there to take over once "no button" is ruled out.
  EXPECT_EQ(ChooseButtonVariant(withNone, {.coins = 5}, true, first)->SkipType, SkipType::NoButton);
  EXPECT_EQ(ChooseButtonVariant(withNone, {.coins = 5}, false, first)->SkipType, SkipType::Coins);
}

}  // namespace
}  // namespace morvane::meta
