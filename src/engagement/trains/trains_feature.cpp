/*
 * Connects the trains to the rest of the game through registries: goods, gifts, cloud save, links,
 * the user profile and the opening letters. RegisterTrains is the one entry point and only stores
 * callbacks; they read the stock and the settings when they are called, so a later change of
 * either needs no new registration. Those that need the stock share the one behind Trains().
 */
#include "engagement/trains/trains_feature.h"

#include <algorithm>
#include <string>

#include "analytics/core/analytics_manager.h"
#include "economy/boxes/feature_goods.h"
#include "economy/boxes/receptions_view.h"
#include "economy/gifts/gift.h"
#include "engagement/trains/easy_start_mechanic_data.h"
#include "engagement/trains/train_reports.h"
#include "engagement/trains/train_settings_data.h"
#include "engagement/trains/train_stored.h"
#include "engine/io/json.h"
#include "frame/registry/manager_singletons.h"
#include "frame/storage/game_settings.h"
#include "frame/storage/prefs.h"
#include "frame/timers/timer_text_view.h"
#include "mechanics/board/board_access.h"
#include "mechanics/board/start_session_open_letters_mechanic.h"
#include "presentation/vfx/vfx_manager.h"
#include "puzzle/grid/salver_words.h"
#include "remote/cloud/game_state.h"
#include "remote/config/remote_configs_manager.h"
#include "remote/links/dynamic_link_manager.h"

namespace morvane::engagement {
namespace {

// A train is priced below a letter hint.
constexpr float kTrainShareOfHint = 0.4f;
constexpr int64_t kSecondsPerMinute = 60;

AvailableTrainsData& Trains() { return AvailableTrains(); }
const MvTrainSettingsData& Settings() { return *kTrainSettings.Data(); }

void RefreshCounters() {
  // Does nothing while no VfxManager is registered, so a link may be handled before the counters
  // exist.
  if (auto* vfx = frame::Services().Find<presentation::VfxManager>()) vfx->ReceptionsView().RefreshValuesView(false);
}

void RegisterGood() {
  // The price is cut to a whole number: a hint at 99 makes a train 39, not 39.6.
  economy::RegisterGood(
      economy::BoxValueType::Train,
      {.priceOfOne =
           [] { return static_cast<int>(static_cast<float>(remote::Config().MvHintCost.Value()) * kTrainShareOfHint); },
       .credit =
           [](const economy::BoxValue& value) {
             // A timed value counts minutes: an amount of 30 adds 1800 s of unlimited trains and
             // leaves the stock alone.
             if (value.IsTime) return Trains().AddTime(int64_t{value.Amount} * kSecondsPerMinute);
             Trains().AddAmount(value.Amount);
           },
       .counter = presentation::VfxType::Train,
       .icon = "prizes/train",
       .amount = [] { return Trains().Amount(); },
       // While trains are unlimited, their counter shows the time left of that.
       .counterText =
           [] {
             const AvailableTrainsData& trains = Trains();
             if (!trains.IsActiveInfinity() && !trains.IsActiveRetentionMechanic()) return std::string();
             return frame::LargestUnitTime(trains.GetAvailableMinutesAtMoment() * kSecondsPerMinute);
           }});
  economy::SetGiftValueMet(economy::GiftValueType::Train,
                           [] { return frame::Prefs::Instance().CurrentLevel() >= Settings().FreeTrainsStartLevel; });
}

void RegisterCloudAndLinks() {
  using Value = remote::GameState::TypeValue;
  // Applying a cloud save replaces the local stock instead of adding to it.
  remote::GameState::AddSection(
      {.values = {Value::Trains},
       .local = [](Value) { return std::to_string(Trains().Amount()); },
       .apply = [](const remote::GameState& applied) { Trains().SetAmount(applied.Trains()); }});
  remote::DynamicLinkManager::AddGrantHandler("trains", [](const Json& count) {
    // A grant of zero or less is dropped, so a link never lowers the stock.
    if (count.Int() <= 0) return;
    Trains().AddAmount(count.Int());
    RefreshCounters();
  });
  remote::DynamicLinkManager::AddGrantHandler("trains_unlimit_min", [](const Json& minutes) {
    if (minutes.Int() <= 0) return;
    Trains().AddTime(minutes.Int() * kSecondsPerMinute);
    RefreshCounters();
  });
}

// The trains run at the start of a level with nothing open: a player who owns some, or whose first free ones are
// due with their tutorial, keeps that level for them.
bool TakesLevel() {
  const AvailableTrainsData& trains = Trains();
  // An owner keeps the level even with letters open already; the free trains below also need a
  // board without any.
  if (trains.Amount() > 0 || trains.IsActiveInfinity() || trains.IsActiveRetentionMechanic()) return true;
  const MvTrainSettingsData& params = Settings();
  // With a start level of 45, a stored 44 is enough: 44 + 1 reaches it.
  const bool freeTrainsDue = TrainTutorial().Value() && params.MaxTrainsPerLevel > 0 && params.FreeTrainsAmount > 0 &&
                             frame::Prefs::Instance().CurrentLevel() + 1 >= params.FreeTrainsStartLevel;
  return freeTrainsDue && std::ranges::none_of(mechanics::Grid().LetterViews(), &puzzle::Cell::IsSuccessLetter);
}

}  // namespace

void RegisterTrains() {
  analytics::AnalyticsManager::UserProfileSteps().push_back(TrainsUserProperty::Send);
  RegisterGood();
  RegisterCloudAndLinks();
  // TakesLevel is asked later, when the opening letters are due, and a true answer makes them give
  // way to the trains.
  mechanics::StartSessionOpenLettersMechanic::AddGiveWay(TakesLevel);
}

}  // namespace morvane::engagement
