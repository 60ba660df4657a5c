/*
 * Turns what happens at the wheel into analytics reports, each Send reading the player's state at
 * the moment it is called. Callers therefore have to send before or after changing spins, coins or
 * the step, depending on which state the report should carry. The helpers at the top supply the
 * level, the attempt and the player's segment, so that reports sharing a field fill it in the same
 * way.
 */
#include "economy/wheel/wheel_reports.h"

#include "analytics/core/report.h"
#include "economy/gifts/gift.h"
#include "engine/util/enums.h"
#include "engine/util/strings.h"
#include "frame/registry/manager_singletons.h"
#include "frame/storage/game_settings.h"
#include "frame/storage/prefs.h"
#include "puzzle/flow/game_controller.h"
#include "puzzle/state/level_state.h"
#include "remote/config/remote_configs_manager.h"

namespace morvane::economy {

using analytics::AnalyticalData;
using analytics::Report;
using analytics::SendType;

namespace {

using frame::Prefs;

// The comparison is strict: 1000 coins do not make an owner, 1001 do.
constexpr int kThousandCoinsOwner = 1000;

std::string_view ShowMoment(OpenDialogDailyBonusReportEvent::ReportType type) {
  using enum OpenDialogDailyBonusReportEvent::ReportType;
  switch (type) {
    case StartApp: return "start_app";
    case ExpandApp: return "expand_app";
    case NewLevel: return "new_level";
    case Button: return "button";
  }
  // Reached only by a value outside the enumerators; leaving out a default lets the compiler warn
  // when a new one is not handled.
  return "start_app";
}

int CurrentLevel() {
  // A running game knows the level being played; the stored level serves when there is no game
  // controller.
  if (auto* game = frame::Services().Find<puzzle::GameController>()) return game->LevelState().CurrentLevel;
  return Prefs::Instance().CurrentLevel();
}

// ResetState puts this back to 0 at the turn of the wheel day, so attempts are counted per wheel
// day.
int Attempt() { return Prefs::Instance().CurrentStepWheelFortune(); }

// The two predictions are independent and can both be sent. Of the other three marks at most one
// is added, in this order: a player with ads off and 5000 coins gets only "played", and one with a
// churn prediction, ads on and 500 coins gets none of them.
void AddPlayerSegment(AnalyticalData& data) {
  const remote::RemoteValues& config = remote::Config();
  const bool churn = config.MvChurnPrediction.Value();
  const bool spend = config.MvSpendPrediction.Value();
  if (churn) data.AddOrChangeValue("player_segment_churn_prediction", "True");
  if (spend) data.AddOrChangeValue("player_segment_spend_prediction", "True");
  const frame::LocaleData& owned = frame::GameSettings::Instance().LocaleData;
  if (!owned.ActivityAdsData.ActivityAds()) {
    data.AddOrChangeValue("player_segment_played", "True");
  } else if (owned.CoinsData.Amount() > kThousandCoinsOwner) {
    data.AddOrChangeValue("player_segment_thousand_coins_owner", "True");
  } else if (!churn && !spend) {
    data.AddOrChangeValue("player_segment_usual", "True");
  }
}

// Report keys are built from enumerator names, so renaming an enumerator changes the key that is
// sent.
std::string Lower(auto value) { return strings::ToLower(EnumName(value)); }

}  // namespace

void OpenDialogDailyBonusReportEvent::Send(ReportType reportType) {
  Report("open_dialog_daily_bonus", {{"day", Prefs::Instance().WheelFortuneDateIndexDay()},
                                     {"level", CurrentLevel()},
                                     {"show_moment", ShowMoment(reportType)}});
}

void DailyBonusClickSpinReportEvent::Send(std::string_view prizeType, int prizeAmount, const economy::Gift* gift) {
  AnalyticalData data("daily_bonus_click_spin");
  data.AddOrChangeValue("attempt", Attempt());
  // The prize type is part of the key, so each type arrives as a parameter of its own.
  data.AddOrChangeValue("prize_" + std::string(prizeType), prizeAmount);
  if (gift) {
    for (const economy::GiftValue& value : gift->GiftValues) {
      data.AddOrChangeValue("gift_" + Lower(value.GiftValueType), value.Amount);
    }
  }
  AddPlayerSegment(data);
  Report(std::move(data));
}

void DailyBonusReportEvent::Send(std::string_view clickType) {
  // Must be sent before the free spin is taken off the count: once the last one goes from 1 to 0,
  // the spin is reported as "ads".
  const bool free = frame::GameSettings::Instance().LocaleData.AvailableFreeSpinsData.Amount() > 0;
  Report("daily_bonus_skip_spin", {{"spin_type", free ? "free" : "ads"}, {"click_type", clickType}});
}

void CloseDailyBonusDialogReportEvent::Send() { Report("close_daily_bonus_dialog", {{"attempt", Attempt()}}); }

void DailyBonusKitchenClickReportEvent::Send() { Report("daily_bonus_kitchen_click"); }

void DailyBonusBannerShowReportEvent::Send(std::string_view bannerId) {
  Report("daily_bonus_banner_show", {{"banner_id", bannerId}});
}
void DailyBonusBannerClickReportEvent::Send(std::string_view bannerId) {
  Report("daily_bonus_banner_click", {{"banner_id", bannerId}, {"spins_before_purchase", Attempt()}});
}
void GetRewardDailyBonusBannerReportEvent::Send(std::string_view bannerId) {
  Report("daily_bonus_banner_get", {{"banner_id", bannerId}, {"spins_before_purchase", Attempt()}});
}

void DailySpinReportEvent::Send(int day, std::string_view state, int reward) {
  // SpinNumber counts from 1, so a stored step of 0 is sent as 1, while "attempt" in the other
  // reports is the stored step itself.
  AnalyticalData data("Daily_Spin", {{"Day", day}, {"State", state}, {"SpinNumber", Attempt() + 1}},
                      SendType::EventsAnalytics);
  // A reward of zero or less leaves the field out instead of sending 0.
  if (reward > 0) data.AddOrChangeValue("Reward", reward);
  Report(std::move(data));
}

}  // namespace morvane::economy
