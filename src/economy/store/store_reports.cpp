/*
 * Builds the store's analytics events and hands them to Report. Each Send gathers its values at
 * the moment of the call from the settings, the preferences or its arguments, so it has to be
 * called while those still describe the event. The three banner events share BannerReport, which
 * adds the fields they have in common before each adds its own. The event names and keys are read
 * outside the game, so renaming one splits its data.
 */
#include "economy/store/store_reports.h"

#include "analytics/core/report.h"
#include "engagement/trains/easy_start_mechanic_data.h"
#include "engine/host/device.h"
#include "frame/registry/manager_singletons.h"
#include "frame/storage/game_settings.h"
#include "frame/storage/prefs.h"
#include "puzzle/flow/game_controller.h"
#include "puzzle/levels/level_description.h"
#include "puzzle/state/level_state.h"

namespace morvane::economy {

using analytics::AnalyticalData;
using analytics::Report;

namespace {

using frame::Prefs;

// The level whose window it is: the player has moved on by one already.
std::string PlayedLevel() { return std::to_string(Prefs::Instance().CurrentLevel() - 1); }

// Adds either "daily_level" or "level", never both, depending on whether the place holds a daily
// level. An empty bannerIdKey leaves the banner's id out, so that the caller can add it under
// another key.
AnalyticalData BannerReport(std::string_view name, std::string_view bannerId, std::string_view bannerIdKey,
                            FinalDialogBannerPlace place) {
  AnalyticalData data{std::string(name)};
  if (!bannerIdKey.empty()) data.AddOrChangeValue(bannerIdKey, bannerId);
  if (place.dailyLevel) {
    data.AddOrChangeValue("daily_level", *place.dailyLevel);
  } else {
    data.AddOrChangeValue("level", Prefs::Instance().CurrentLevel());
  }
  return data;
}

}  // namespace

// Without a game controller, or on a level that is not a daily one, the result is empty, and the
// report then falls back to the player's current level.
FinalDialogBannerPlace FinalDialogBannerPlace::Current() {
  auto* game = frame::Services().Find<puzzle::GameController>();
  if (!game || !game->LevelState().IsDailyLevel()) return {};
  return {.dailyLevel = game->LevelState().CurrentLevel};
}

// The amounts are those held when the report is sent. The "no_ads" value is the negation of
// IsActivityAds, so it is true for a player whose ads are switched off.
void OpenDialogStoreReportEvent::Send() {
  const frame::LocaleData& owned = frame::GameSettings::Instance().LocaleData;
  Report("open_shop_dialog", {{"free_hint", owned.HintLetterData.Amount()},
                              {"free_pointer", owned.HintPointerData.Amount()},
                              {"free_lightning", owned.HintLightningData.Amount()},
                              {"free_spin", owned.AvailableFreeSpinsData.Amount()},
                              {"free_trains", engagement::AvailableTrains().Amount()},
                              {"no_ads", !owned.ActivityAdsData.IsActivityAds()}});
}

void ShopClickMoreReportEvent::Send() { Report("shop_click_more"); }

// The result follows from the two counts: 2 of 3 sends "reward_not_ready", while 3 of 3, or
// anything above, sends "get_reward".
void ShopWatchRewardedReportEvent::Send(int currentProgress, int totalCount, std::string_view itemId) {
  Report("shop_watch_rewarded", {{"total_counter", totalCount},
                                 {"actual_counter", currentProgress},
                                 {"result", currentProgress < totalCount ? "reward_not_ready" : "get_reward"},
                                 {"item_id", itemId}});
}

// With CurrentLevel at 12 this sends "11", as text; the click report below uses the same helper,
// so the two can be matched by level.
void LevelRateReportEvent::Send() { Report("rate_level_dialog_show", {{"level", PlayedLevel()}}); }

// The state may be null. Without it, or without its level description, the report still goes out
// with the choice, level and language fields, and only the details of the level are left out.
void LevelRateReportEvent::Send(bool isGood, const puzzle::LevelState* state) {
  AnalyticalData data("rate_level_dialog_click", {{"type", isGood ? "good" : "bad"},
                                                  {"level", PlayedLevel()},
                                                  {"lang", Prefs::Instance().CurrentLanguageToString()},
                                                  {"locale", device::SystemLanguageName()}});
  if (state && state->LevelDescription) {
    data.AddOrChangeValue("lvl_type", state->IsDailyLevel() ? "daily_lvl" : "usual_lvl")
        .AddOrChangeValue("time", state->PlayingTime())
        .AddOrChangeValue("version_level", state->LevelDescription->Version)
        .AddOrChangeValue("index_level", state->LevelDescription->IndexLevel);
  }
  Report(std::move(data));
}

// Shows and clicks carry the same fields and differ only in the event's name, so a field added
// here belongs in the click report too if the two are to be compared.
void ShowFinalDialogBannerReportEvent::Send(std::string_view bannerId, std::string_view productType,
                                            FinalDialogBannerPlace place) {
  AnalyticalData data = BannerReport("final_dialog_native_banner_show", bannerId, "banner_id", place);
  data.AddOrChangeValue("type", productType);
  Report(std::move(data));
}

void ClickFinalDialogBannerReportEvent::Send(std::string_view bannerId, std::string_view productType,
                                             FinalDialogBannerPlace place) {
  AnalyticalData data = BannerReport("final_dialog_native_banner_click", bannerId, "banner_id", place);
  data.AddOrChangeValue("type", productType);
  Report(std::move(data));
}

void GetRewardFinalDialogNativeBannerReportEvent::Send(std::string_view bannerId, std::string_view productType,
                                                       FinalDialogBannerPlace place) {
  // This one names the banner after the level, and spells its key otherwise; the dashboards read it so.
  AnalyticalData data = BannerReport("final_dialog_native_banner_get", bannerId, {}, place);
  // The empty key passed above made BannerReport skip the id, so it is added here, once and under
  // this event's own spelling.
  data.AddOrChangeValue("bannerId", bannerId).AddOrChangeValue("type", productType);
  Report(std::move(data));
}

}  // namespace morvane::economy
