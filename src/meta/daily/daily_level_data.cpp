/*
 * Hands out the current daily order, and makes a new one when the stored text is missing,
 * unreadable or expired, or when the order is skipped. GenerateTasksIfNeed either returns the
 * parsed text or goes on to Generate, which picks the finish, visitor, dishes and stars, stores
 * the result and clears the flags of the order before. The settings hold the lasting state; the
 * member list of visitors is just a pool to draw from, reordered in memory.
 */
#include "meta/daily/daily_level_data.h"

#include <algorithm>
#include <cmath>

#include "analytics/reports/kitchen_reports.h"
#include "engine/util/clock.h"
#include "engine/util/random.h"
#include "frame/localization/localized.h"
#include "frame/storage/game_settings.h"
#include "frame/storage/prefs.h"
#include "remote/config/remote_configs_manager.h"
#include "remote/documents/daily_order_documents.h"

namespace morvane::meta {
namespace {

constexpr std::string_view kDishNames = "kitchen_pizza";
constexpr float kShareOfIntervalForSkip = 0.5f;
constexpr std::string_view kVisitorTutorial = "KitchenVisitorGameScreenButton";

}  // namespace

// Either condition is enough. The level is compared one higher, so with a start level of 20 the
// orders open when CurrentLevel reads 19.
bool DailyLevelData::IsOpen() {
  const frame::Prefs& prefs = frame::Prefs::Instance();
  return !prefs.IsActivityTutorialDialog(kVisitorTutorial) ||
         prefs.CurrentLevel() + 1 >= remote::Config().MvDailyOrderStartLvl.Value();
}

// Stops at the first mark later than `now`, so the marks, in minutes after midnight, must ascend.
// With marks 480 and 1200 at 10:00, minute 480 has passed and the result is 20:00 with an interval
// of 720. A mark equal to `now` counts as passed, and the first mark's interval is measured from
// midnight.
DailyLevelData::Finish DailyLevelData::NextFinish(DateTime now, const std::vector<int>& marks) {
  const DateTime midnight = now.Date();
  int previous = 0;
  int interval = 0;
  for (const int mark : marks) {
    interval = mark - previous;
    if (midnight.AddMinutes(mark) > now) return {midnight.AddMinutes(mark), interval};
    previous = mark;
  }
  // With no marks at all the order ends at the next midnight, with an interval of 0.
  return {midnight.AddDays(1).AddMinutes(marks.empty() ? 0 : marks.front()), interval};
}

DateTime DailyLevelData::SkipFinish(DateTime now, const Finish& finish) {
  const double minutesLeft = (finish.at - now).TotalMinutes();
  // For an interval of 720 minutes the limit is 360: with 400 minutes left the finish stays, with
  // 300 left the order lasts 300 + 720 = 1020 minutes from now.
  if (minutesLeft >= static_cast<float>(finish.intervalMinutes) * kShareOfIntervalForSkip) return finish.at;
  const double minutes = minutesLeft + finish.intervalMinutes;
  return now + TimeSpan::FromMilliseconds(std::round(minutes * 60'000));
}

DailyLevelInfo DailyLevelData::GenerateTasksIfNeed(bool& isNewOrder, bool isSkip) {
  const DateTime now = Clock::Now();
  isNewOrder = false;
  // A skip goes past the stored text, so the order it replaces sends no finish report.
  if (!isSkip) {
    const std::string stored = frame::GameSettings::Instance().LocaleDataBase.DailyLevelData.Value();
    // A damaged text is no order: a new one takes its place, and no finished order is reported.
    if (const auto order = DailyLevelInfo::Parse(stored)) {
      if (now < order->FinishDateTime) return *order;
      analytics::DailyOrderFinishReportEvent::Send(*order);
    }
  }
  isNewOrder = true;
  return Generate(now, isSkip);
}

DailyLevelInfo DailyLevelData::Generate(DateTime now, bool isSkip) {
  const remote::RemoteConfigsManager& config = remote::Config();
  const auto count = config.MvDailyOrderPizzaCount.Data();
  // An order never asks for more pizzas than there are dishes to name them.
  const int dishes = static_cast<int>(frame::Localized::Instance().GetLanguageArray(kDishNames).size());
  // Range leaves out its upper end, hence the + 1 that lets the configured maximum be drawn.
  const int pizzas = std::min(Random::Shared().Range(count->Min(), count->Max() + 1), dishes);

  const Finish finish = NextFinish(now, config.MvDailyOrderRefreshTimeMarks.Data()->Values());
  DailyLevelInfo order;
  order.FinishDateTime = isSkip ? SkipFinish(now, finish) : finish.at;
  order.IndexVisitor = GenerateVisitor();
  const std::vector<int> dishIndexes = GetIndexes(dishes, pizzas);
  const std::vector<int> stars = GenerateStarsForOrders(pizzas, *config.MvDailyOrderComplWeight.Data());
  // Both lists hold `pizzas` entries, because `pizzas` is capped at the number of dishes that
  // GetIndexes can draw from.
  for (int i = 0; i < pizzas; ++i) order.Elements.push_back({.starsNeeded = stars[i], .dish = dishIndexes[i]});

  frame::LocaleDataBase& settings = frame::GameSettings::Instance().LocaleDataBase;
  settings.DailyLevelData.SetValue(order.ToString());
  // These flags describe the order in force and must change with it. A reward flag left set would
  // make IsSuccessComplete true as soon as the new order's last pizza is filled.
  settings.FirstStepShowVisitorDailyLevelData.SetValue(true);
  settings.IsEnteredCurrentDailyOrder.SetValue(false);
  settings.IsOpenedSuggestInCurrentDailyOrder.SetValue(false);
  settings.IsFailedLastPartOfDailyOrder.SetValue(false);
  settings.IsDailyOrderRewardCollected.SetValue(false);
  // Reading the text back fills GiftsPlaceValue, which the steps above leave unset; the order as
  // built is the fallback when the text does not parse.
  return DailyLevelInfo::Parse(settings.DailyLevelData.Value()).value_or(order);
}

int DailyLevelData::GenerateVisitor() {
  frame::LocaleDataBase& settings = frame::GameSettings::Instance().LocaleDataBase;
  const int last = settings.LastVisitorData.Value();
  // Moves the last visitor to the end, where the draw below cannot reach. With 2 as the last one,
  // {0, 1, 2, 3, 4} becomes {0, 1, 3, 4, 2} and only positions 0 to 3 are drawn.
  if (const auto found = std::ranges::find(Visitors, last); found != Visitors.end()) {
    std::rotate(found, found + 1, Visitors.end());
  }
  const int visitor = Visitors[Random::Shared().Range(0, static_cast<int>(Visitors.size()) - 1)];
  settings.LastVisitorData.SetValue(visitor);
  return visitor;
}

std::vector<int> DailyLevelData::GetIndexes(int countAll, int countOrders) {
  std::vector<int> left = GetListIndexes(countAll);
  std::vector<int> drawn;
  for (int i = 0; i < countOrders && !left.empty(); ++i) {
    const int at = Random::Shared().Range(0, static_cast<int>(left.size()));
    drawn.push_back(left[at]);
    // Removing the drawn number keeps the rest distinct. Once `left` is empty the loop ends, so
    // asking for more than `countAll` gives just `countAll` numbers.
    left.erase(left.begin() + at);
  }
  return drawn;
}

std::vector<int> DailyLevelData::GetListIndexes(int count) {
  std::vector<int> indexes(std::max(count, 0));
  for (int i = 0; i < count; ++i) indexes[i] = i;
  return indexes;
}

std::vector<int> DailyLevelData::GenerateStarsForOrders(int countOrders,
                                                        const remote::MvDailyOrderComplWeightData& weights) {
  std::vector<int> stars;
  for (int i = 0; i < countOrders; ++i) stars.push_back(weights.GenerateAmountStars());
  // DailyLevelInfo::AddStars relies on this order: it lets a later pizza of a different need
  // replace its candidate, which finds the largest need only when needs ascend.
  std::ranges::sort(stars);
  return stars;
}

}  // namespace morvane::meta
