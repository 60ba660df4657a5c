/*
 * Describes the piggy bank to analytics. Some reports read the coins, the current step and the
 * refresh time from the mechanic when they are called, so they must be sent while it still holds
 * the state to be described. Others rely on the step or type handed in by the caller. The small
 * helpers turn that state into the fixed words that the events share, and cope with there being no
 * current step.
 */
#include "analytics/reports/piggy_bank_reports.h"

#include "analytics/core/report.h"
#include "economy/ads/ads_presenter.h"
#include "economy/boxes/item_products.h"
#include "economy/piggy_bank/piggy_bank_logic_mechanic.h"
#include "economy/piggy_bank/piggy_bank_settings_data.h"
#include "engine/util/clock.h"

namespace morvane::analytics {
namespace {

using economy::OpenPiggyBankPlacement;
using economy::OpenPiggyBankReportType;

// A const reference, so that reports can read the mechanic but not change it.
const economy::PiggyBankLogicMechanic& Mechanic() { return economy::PiggyBank(); }

bool IsFull() {
  const economy::PiggyBankProgressElement* step = Mechanic().PiggyBankProgressElement();
  // Without a current step there is no maximum to compare with, and the piggy bank counts as not
  // full.
  return step && Mechanic().Coins() == step->PiggyBankMaxCoins();
}

// Knows two states only, so anything short of full is "ready_to_buy". The report of the kitchen
// window makes a finer distinction itself.
const char* Readiness() { return IsFull() ? "full" : "ready_to_buy"; }

const char* ProductType() {
  const economy::PiggyBankProgressElement* step = Mechanic().PiggyBankProgressElement();
  // A missing step gives "rewarded", just like a step without an item product.
  return step && step->Product.ItemProduct() ? "IAP" : "rewarded";
}

std::string_view TypeName() {
  const economy::PiggyBankProgressElement* step = Mechanic().PiggyBankProgressElement();
  return step ? economy::PiggyTypeName(step->PiggyType) : "";
}

// The payment's key and its outcome.
std::pair<std::string_view, ReportValue> Payment(OpenPiggyBankReportType type) {
  // Rewarded gives "rewarded" with "success", IapFail gives "iap" with "fail", and any other type
  // gives "iap" with "success".
  return {type == OpenPiggyBankReportType::Rewarded ? "rewarded" : "iap",
          type == OpenPiggyBankReportType::IapFail ? "fail" : "success"};
}

const char* PlacementName(OpenPiggyBankPlacement placement) {
  switch (placement) {
    case OpenPiggyBankPlacement::FinalDialog: return "final_dialog";
    case OpenPiggyBankPlacement::PiggyBankDialog: return "piggy_bank_dialog";
    case OpenPiggyBankPlacement::Shop: return "shop";
  }
  // Reached only by a value outside the listed placements, since each case returns.
  return "final_dialog";
}

}  // namespace

// Gives the largest unit that is not zero, rounded down: 7300 becomes "2h", 3599 becomes "59m" and
// 40 becomes "40 sec". The minutes are a total, which is enough because they are used only below
// one hour. Zero and negative times fall through to seconds, so -90 gives "-90 sec".
std::string OpenPiggyBankReportEvent::LeftTime(int64_t seconds) {
  const int64_t hours = seconds / 3600;
  const int64_t minutes = seconds / 60;
  if (hours > 0) return std::to_string(hours) + "h";
  if (minutes > 0) return std::to_string(minutes) + "m";
  return std::to_string(seconds) + " sec";
}

void OpenPiggyBankReportEvent::Send(OpenPiggyBankReportType type, OpenPiggyBankPlacement placement) {
  const auto left = Mechanic().RefreshTimePiggyBankDateTime() - Clock::Now();
  const auto [payment, result] = Payment(type);
  // The first parameter's key varies with the payment: a failed purchase sends "iap" as "fail", a
  // watched video sends "rewarded" as "success".
  Report("open_piggy_bank", {{payment, result},
                             {"left_time", LeftTime(left.Ticks() / TimeSpan::kTicksPerSecond)},
                             {"placement", PlacementName(placement)},
                             {"piggy_bank_readiness_status", Readiness()},
                             {"piggy_bank_progress_type", TypeName()},
                             {"piggy_coins", Mechanic().Coins()}});
}

void PiggyBankChangeProgressTypeReportEvent::Send(economy::PiggyType type) {
  Report("piggy_bank_change_progress_type", {{"type", economy::PiggyTypeName(type)}});
}

void PiggyBankFreeExpandOpenReportEvent::Send(OpenPiggyBankReportType type) {
  // Only the outcome of the payment is used here; how it was paid is told by the product type,
  // which comes from the current step.
  Report("piggy_bank_free_expand_open", {{"result", Payment(type).second},
                                         {"piggy_bank_readiness_status", Readiness()},
                                         {"piggy_bank_product_type", ProductType()},
                                         {"piggy_bank_progress_type", TypeName()}});
}

void PiggyBankFreeExpandReportEvent::Send(const economy::PiggyBankProgressElement& step) {
  Report("piggy_bank_free_expand", {{"piggy_bank_progress_type", economy::PiggyTypeName(step.PiggyType)},
                                    {"piggy_bank_product_type", step.Product.ItemProduct() ? "IAP" : "rewarded"}});
}

void PiggyBankIsOverfilledReportEvent::Send(const economy::PiggyBankProgressElement& step) {
  AnalyticalData data("piggy_bank_is_overfilled");
  // A step with an item product sends that product's id under "iap". Otherwise "rewarded" tells
  // whether a video is loaded at this moment.
  if (const economy::ItemProduct* product = step.Product.ItemProduct()) {
    data.AddOrChangeValue("iap", product->Id);
  } else {
    data.AddOrChangeValue("rewarded", economy::IsRewardedLoaded() ? "available" : "not_available");
  }
  data.AddOrChangeValue("piggy_bank_progress_type", economy::PiggyTypeName(step.PiggyType));
  Report(std::move(data));
}

void PiggyBankIsReadyReportEvent::Send(economy::PiggyType type) {
  Report("piggy_bank_is_ready", {{"piggy_bank_progress_type", economy::PiggyTypeName(type)}});
}

void TipsCountReportEvent::Send(int coins) { Report("tips_count", {{"coins", coins}}); }

void PiggyBankHideTipsAnimReportEvent::Send() { Report("piggy_bank_hide_tips_anim"); }

void PiggyBankKitchenDialogShowReportEvent::Send() {
  const economy::PiggyBankProgressElement* step = Mechanic().PiggyBankProgressElement();
  // Full is tested first. If opening takes 100 coins and the maximum is 200, then 50 coins give
  // "not_enough_to_buy", 150 "ready_to_buy" and 200 "full". Without a step the result is
  // "ready_to_buy".
  const char* readiness = IsFull()                                                  ? "full"
                          : step && Mechanic().Coins() < step->PiggyBankOpenCoins() ? "not_enough_to_buy"
                                                                                    : "ready_to_buy";
  Report("piggy_bank_kitchen_dialog_show",
         {{"piggy_bank_readiness_status", readiness}, {"piggy_bank_product_type", ProductType()}});
}

void PiggyBankKitchenDialogClickOpenReportEvent::Send(OpenPiggyBankReportType type) {
  const auto [payment, result] = Payment(type);
  Report("piggy_bank_kitchen_dialog_click_open", {{"piggy_bank_readiness_status", Readiness()}, {payment, result}});
}

void PiggyBankKitchenDialogCloseReportEvent::Send() { Report("piggy_bank_kitchen_dialog_close"); }

void ClickPiggyBankReportEvent::Send() { Report("click_piggy_bank"); }

void PiggyBankTutorialShowReportEvent::Send() { Report("piggy_bank_tutorial_show"); }

void RefreshPiggyBankReportEvent::Send(bool isIap) {
  Report("refresh_piggy_bank", {{"product_type", isIap ? "iap" : "rewarded"}});
}

}  // namespace morvane::analytics
