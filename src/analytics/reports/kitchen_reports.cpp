/*
 * Builds the reports of the kitchen and the daily orders from the flags, star counts and orders
 * passed in. Small helpers turn flags and enum values into the fixed words of the reports, so that
 * the show, click and get reports of one button use the same terms. The hint stocks are read from
 * GameSettings at the time of the call.
 */
#include "analytics/reports/kitchen_reports.h"

#include <algorithm>
#include <string>

#include "analytics/core/report.h"
#include "frame/storage/game_settings.h"
#include "meta/daily/daily_level_info.h"
#include "remote/documents/daily_order_documents.h"

namespace morvane::analytics {
namespace {

void AddHintStocks(AnalyticalData& data) {
  const frame::LocaleData& owned = frame::GameSettings::Instance().LocaleData;
  data.AddOrChangeValue("hint_lightning", owned.HintLightningData.Amount())
      .AddOrChangeValue("hint_pointer", owned.HintPointerData.Amount())
      .AddOrChangeValue("hint", owned.HintLetterData.Amount());
}

// A press or a payment has two kinds, while the show reports take a SkipType and can also say
// NoButton.
const char* ButtonType(bool isRewarded) { return isRewarded ? "Rewarded" : "Coins"; }

const char* Answer(bool isAgree) { return isAgree ? "agree" : "disagree"; }

const char* SkipTypeName(remote::SkipType type) {
  switch (type) {
    case remote::SkipType::NoButton: return "NoButton";
    case remote::SkipType::Coins: return "Coins";
    case remote::SkipType::Rewarded: return "Rewarded";
  }
  // Reached only by a value outside the named cases. As the switch has no default, a compiler can
  // warn when a new SkipType has no case.
  return "NoButton";
}

// The visitors as the reports have always named them.
const char* Character(int indexVisitor) {
  // The names are found by position, so changing their order would rename visitors in the reports.
  // An index below 0 or above 4 gives Unknown.
  constexpr const char* kNames[] = {"boy", "instagirl", "italian", "oldman", "granny"};
  return indexVisitor >= 0 && indexVisitor < static_cast<int>(std::size(kNames)) ? kNames[indexVisitor] : "Unknown";
}

// Shared by the show and click reports, so that both describe an order in the same way; the click
// then adds the result.
AnalyticalData Suggestion(const char* name, const meta::DailyLevelInfo& order) {
  AnalyticalData data(name);
  // Counts the pizzas that need exactly 3 stars, however many they have: needs of 3, 1 and 3 give
  // 2 out of a pizza_count of 3.
  const auto threeStars =
      std::ranges::count_if(order.Elements, [](const meta::OrderElement& e) { return e.starsNeeded == 3; });
  data.AddOrChangeValue("character", Character(order.IndexVisitor))
      .AddOrChangeValue("pizza_count", static_cast<int>(order.Elements.size()))
      .AddOrChangeValue("3_star_pizza_count", static_cast<int>(threeStars));
  return data;
}

}  // namespace

void DailyOrderSkipTimeShowReportEvent::Send(remote::SkipType skipType) {
  Report("daily_order_skip_time_show", {{"button_type", SkipTypeName(skipType)}});
}
void DailyOrderSkipTimeClickReportEvent::Send(bool isRewarded) {
  Report("daily_order_skip_time_click", {{"button_type", ButtonType(isRewarded)}});
}
void DailyOrderSkipTimeGetReportEvent::Send(bool isRewarded) {
  Report("daily_order_skip_time_get", {{"button_type", ButtonType(isRewarded)}});
}
void DailyLevelAddStarShowReportEvent::Send(remote::SkipType skipType) {
  Report("daily_lvl_add_star_show", {{"button_type", SkipTypeName(skipType)}});
}
void DailyLevelAddStarClickReportEvent::Send(bool isRewarded) {
  Report("daily_lvl_add_star_click", {{"button_type", ButtonType(isRewarded)}});
}
void DailyLevelAddStarGetReportEvent::Send(bool isRewarded) {
  Report("daily_lvl_add_star_get", {{"button_type", ButtonType(isRewarded)}});
}

void DailyOrderSkipTimeAgreeDialogShowReportEvent::Send() { Report("daily_order_skip_time_agree_dialog_show"); }
void DailyOrderSkipTimeAgreeDialogClickReportEvent::Send(bool isAgree) {
  Report("daily_order_skip_time_agree_dialog_click", {{"value", Answer(isAgree)}});
}
void DailyLevelAddStarAgreeDialogShowReportEvent::Send() { Report("daily_lvl_add_star_agree_dialog_show"); }
void DailyLevelAddStarAgreeDialogClickReportEvent::Send(bool isAgree) {
  Report("daily_lvl_add_star_agree_dialog_click", {{"value", Answer(isAgree)}});
}

void DailyLevelSuggestDialogShowReportEvent::Send(const meta::DailyLevelInfo& order) {
  Report(Suggestion("daily_level_suggest_dialog_show", order));
}
void DailyLevelSuggestDialogClickReportEvent::Send(const meta::DailyLevelInfo& order, bool isAgree) {
  AnalyticalData data = Suggestion("daily_level_suggest_dialog_click", order);
  data.AddOrChangeValue("result", isAgree ? "agree" : "reject");
  Report(std::move(data));
}

void KitchenScreenReportEvent::Send() { Report("kitchen_screen"); }

void KitchenSwipeReportEvent::Send(bool isFinger) {
  Report("kitchen_swipe", {{"type", isFinger ? "finger" : "arrow"}});
}

void DailyOrderFinishReportEvent::Send(const meta::DailyLevelInfo& order) {
  const int needed = order.StarsNeeded();
  const int collected = order.StarsCollected();
  AnalyticalData data("daily_order_finish");
  // The product comes before the division, because whole numbers would otherwise give 0 for an
  // order still short of stars: 5 of 8 is 500 / 8, sent as 62. An order that needs no stars gives
  // 0 and avoids a division by zero.
  data.AddOrChangeValue("readiness_percent", needed > 0 ? collected * 100 / needed : 0)
      .AddOrChangeValue("stars_total_count", needed)
      .AddOrChangeValue("pizzas_in_order", static_cast<int>(order.Elements.size()));
  // The tier goes out only when the stars suffice, so its absence marks an order replaced before
  // it was complete.
  if (collected >= needed) data.AddOrChangeValue("tier", order.GiftsPlaceValue);
  Report(std::move(data));
}

void CookButtonReportEvent::Send() { Report("click_kitchen_button"); }

void CompleteDailyLevelReportEvent::Send(int stars, int missingStars, int patternLength) {
  AnalyticalData data("complete_daily_level");
  data.AddOrChangeValue("stars", stars).AddOrChangeValue("pattern_length", patternLength);
  AddHintStocks(data);
  if (missingStars > 0) {
    // One missing star gives 1_star and two give 2_stars. With none missing the key is absent.
    data.AddOrChangeValue("fail", std::to_string(missingStars) + "_" + (missingStars == 1 ? "star" : "stars"));
  }
  Report(std::move(data));
}

}  // namespace morvane::analytics
