/*
 * Turns events of the coin bank into analytics reports. Each Send takes plain values, and the
 * small helpers above them map states and enums to the words that the reports carry, so that the
 * same state is worded alike wherever a helper is shared. Nothing is kept between calls; a report
 * that describes a bank about to change must be given a state taken beforehand.
 */
#include "economy/piggy_bank/piggy_bank_reports.h"

#include "analytics/core/report.h"
#include "economy/ads/ads_presenter.h"

namespace morvane::economy {

using analytics::AnalyticalData;
using analytics::Report;
using analytics::ReportValue;

namespace {

// Without a step both counts may be 0 and equal, so `hasStep` is asked first and a missing bank is
// never full.
bool IsFull(const PiggyBankReportState& state) { return state.hasStep && state.coins == state.maxCoins; }

// Knows two answers only, as it serves reports about openings, where the threshold has been
// reached. The window's own report, which can come earlier, works out a third one itself.
const char* Readiness(const PiggyBankReportState& state) { return IsFull(state) ? "full" : "ready_to_buy"; }

const char* ProductType(bool isIap) { return isIap ? "IAP" : "rewarded"; }
// A state without a step counts as "rewarded", whatever its `isIap` says.
const char* ProductType(const PiggyBankReportState& state) { return ProductType(state.hasStep && state.isIap); }

std::string_view TypeName(const PiggyBankReportState& state) { return state.hasStep ? state.progressType : ""; }

// The payment's key and its outcome.
std::pair<std::string_view, ReportValue> Payment(OpenPiggyBankReportType type) {
  // The first part serves as the parameter's name, not its value: a video gives "rewarded" =
  // "success", a failed purchase "iap" = "fail".
  return {type == OpenPiggyBankReportType::Rewarded ? "rewarded" : "iap",
          type == OpenPiggyBankReportType::IapFail ? "fail" : "success"};
}

const char* PlacementName(OpenPiggyBankPlacement placement) {
  switch (placement) {
    case OpenPiggyBankPlacement::FinalDialog: return "final_dialog";
    case OpenPiggyBankPlacement::PiggyBankDialog: return "piggy_bank_dialog";
    case OpenPiggyBankPlacement::Shop: return "shop";
  }
  // Reached only by a value outside the enum, as the switch returns for each of its names.
  return "final_dialog";
}

}  // namespace

// Gives the largest unit that is not zero, rounded down: 7325 seconds are "2h" and 3599 are "59m".
// `minutes` counts the whole time, but is used only when there is no full hour, so it stays below
// 60.
std::string OpenPiggyBankReportEvent::LeftTime(int64_t seconds) {
  const int64_t hours = seconds / 3600;
  const int64_t minutes = seconds / 60;
  if (hours > 0) return std::to_string(hours) + "h";
  if (minutes > 0) return std::to_string(minutes) + "m";
  return std::to_string(seconds) + " sec";
}

void OpenPiggyBankReportEvent::Send(OpenPiggyBankReportType type, OpenPiggyBankPlacement placement,
                                    const PiggyBankReportState& state) {
  const auto [payment, result] = Payment(type);
  Report("open_piggy_bank", {{payment, result},
                             {"left_time", LeftTime(state.secondsToRefresh)},
                             {"placement", PlacementName(placement)},
                             {"piggy_bank_readiness_status", Readiness(state)},
                             {"piggy_bank_progress_type", TypeName(state)},
                             {"piggy_coins", state.coins}});
}

void PiggyBankChangeProgressTypeReportEvent::Send(std::string_view progressType) {
  Report("piggy_bank_change_progress_type", {{"type", progressType}});
}

void PiggyBankFreeExpandOpenReportEvent::Send(OpenPiggyBankReportType type, const PiggyBankReportState& state) {
  // Takes only the outcome from Payment; how the bank is opened goes under the product type
  // instead.
  Report("piggy_bank_free_expand_open", {{"result", Payment(type).second},
                                         {"piggy_bank_readiness_status", Readiness(state)},
                                         {"piggy_bank_product_type", ProductType(state)},
                                         {"piggy_bank_progress_type", TypeName(state)}});
}

void PiggyBankFreeExpandReportEvent::Send(std::string_view progressType, bool isIap) {
  Report("piggy_bank_free_expand",
         {{"piggy_bank_progress_type", progressType}, {"piggy_bank_product_type", ProductType(isIap)}});
}

void PiggyBankIsOverfilledReportEvent::Send(std::string_view progressType, std::string_view productId) {
  AnalyticalData data("piggy_bank_is_overfilled");
  // Exactly one of the two keys is sent. For a bank opened by a video, the value tells whether a
  // video was ready at that moment, so the report shows if the player could have emptied it.
  if (!productId.empty()) {
    data.AddOrChangeValue("iap", productId);
  } else {
    data.AddOrChangeValue("rewarded", economy::IsRewardedLoaded() ? "available" : "not_available");
  }
  data.AddOrChangeValue("piggy_bank_progress_type", progressType);
  Report(std::move(data));
}

void PiggyBankIsReadyReportEvent::Send(std::string_view progressType) {
  Report("piggy_bank_is_ready", {{"piggy_bank_progress_type", progressType}});
}

void TipsCountReportEvent::Send(int coins) { Report("tips_count", {{"coins", coins}}); }

void PiggyBankHideTipsAnimReportEvent::Send() { Report("piggy_bank_hide_tips_anim"); }

void PiggyBankKitchenDialogShowReportEvent::Send(const PiggyBankReportState& state) {
  // Full is tested first, because a threshold may equal the capacity. With a threshold of 60 and a
  // capacity of 100, 40 coins are "not_enough_to_buy", 60 are "ready_to_buy" and 100 are "full".
  const char* readiness = IsFull(state)                                    ? "full"
                          : state.hasStep && state.coins < state.openCoins ? "not_enough_to_buy"
                                                                           : "ready_to_buy";
  Report("piggy_bank_kitchen_dialog_show",
         {{"piggy_bank_readiness_status", readiness}, {"piggy_bank_product_type", ProductType(state)}});
}

void PiggyBankKitchenDialogClickOpenReportEvent::Send(OpenPiggyBankReportType type, const PiggyBankReportState& state) {
  const auto [payment, result] = Payment(type);
  Report("piggy_bank_kitchen_dialog_click_open",
         {{"piggy_bank_readiness_status", Readiness(state)}, {payment, result}});
}

void PiggyBankKitchenDialogCloseReportEvent::Send() { Report("piggy_bank_kitchen_dialog_close"); }

void ClickPiggyBankReportEvent::Send() { Report("click_piggy_bank"); }

void PiggyBankTutorialShowReportEvent::Send() { Report("piggy_bank_tutorial_show"); }

void RefreshPiggyBankReportEvent::Send(bool isIap) {
  // Writes "iap" in small letters, unlike ProductType's "IAP", so the helper cannot stand in here
  // without changing the reported value.
  Report("refresh_piggy_bank", {{"product_type", isIap ? "iap" : "rewarded"}});
}

}  // namespace morvane::economy
