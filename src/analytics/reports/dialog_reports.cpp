/*
 * Builds the reports of the dialogs, most of them from the caller's arguments together with the
 * stored preferences. Where the level matters, the running game is asked first if there is one.
 * Parameters that may be missing are added step by step, the others are given at once.
 */
#include "analytics/reports/dialog_reports.h"

#include <array>
#include <string>

#include "analytics/core/report.h"
#include "engine/host/device.h"
#include "frame/registry/manager_singletons.h"
#include "frame/storage/prefs.h"
#include "meta/souvenirs/reward_type.h"
#include "puzzle/flow/game_controller.h"
#include "puzzle/levels/level_description.h"
#include "puzzle/state/level_state.h"

namespace morvane::analytics {
namespace {

using frame::Prefs;

// Indexed by the number of the RateType, so the order here must follow that enum.
constexpr std::array<std::string_view, 3> kRateTypes{"setting", "pause", "game"};
// Indexed by the number of the RewardType: 0 gives "Wine" and 1 gives "Mask". A name put in the
// wrong place would shift the reported rewards without any error.
constexpr std::array<std::string_view, meta::kRewardCount> kRewardNames{
    "Wine",  "Mask",   "Buddha", "Carpet", "Bull",    "Vase",    "Boomerang",   "Elephant",
    "Issues", "Turret", "BeerMug", "Watch", "Monaci", "Samovar", "Refrigerator",
};

// Null while no game controller is registered, so callers must check it. The state belongs to the
// controller, so the pointer should not be kept beyond the call.
const puzzle::LevelState* CurrentLevelState() {
  puzzle::GameController* game = frame::Services().Find<puzzle::GameController>();
  return game ? &game->LevelState() : nullptr;
}

// TODO(book): look the word up in the player's book, where only its bonus words count as extra.
std::string_view WordStatus(std::string_view word) {
  const puzzle::LevelState* state = CurrentLevelState();
  if (!state || !state->LevelDescription) return "extra";
  for (const auto& levelWord : state->LevelDescription->Words) {
    if (levelWord.Value == word) return "accepted";
  }
  return "extra";
}

}  // namespace

void OpenDialogNoInternetReportEvent::Send() { Report("open_dialog_no_internet"); }

void OpenDialogRateUsReportEvent::Send(std::string_view action, RateType rateType) {
  const puzzle::LevelState* state = CurrentLevelState();
  Report("open_dialog_rate_us", {{"count", Prefs::Instance().CountShowBeggar()},
                                 {"action", action},
                                 {"level", state ? state->CurrentLevel : Prefs::Instance().CurrentLevel()},
                                 {"type", kRateTypes.at(static_cast<size_t>(rateType))}});
}

void InfoWordDialogReportEvent::Send(std::string_view word, std::string_view place) {
  // The place becomes part of the event name, so each place makes an event of its own: "book"
  // gives "info_word_dialog_book".
  Report("info_word_dialog_" + std::string(place), {{"word", word},
                                                    {"locale", device::SystemLanguageName()},
                                                    {"lang", Prefs::Instance().CurrentLanguageToString()}});
}

void BadWordMessageReportEvent::Send(std::string_view word, std::string_view messageType, std::string_view comment) {
  AnalyticalData data("bad_word_message", {{"word", word},
                                           {"language", Prefs::Instance().CurrentLanguageToString()},
                                           {"level", std::to_string(Prefs::Instance().CurrentLevel())},
                                           {"message_type", messageType},
                                           {"word_status", WordStatus(word)}});
  // The comment is optional. AddOrChangeValue would report an empty one as an error, so it is left
  // out beforehand.
  if (!comment.empty()) data.AddOrChangeValue("comment", comment);
  Report(std::move(data));
}

void WelcomeGiftDialogShowReportEvent::Send() { Report("welcome_gift_dialog_show"); }

void ReturnGiftShowDialog::Send(std::string_view type, std::string_view nameNotification) {
  AnalyticalData data("return_gift_show_dialog", {{"type", type}});
  // Only a gift that came with a notification name carries this parameter, for an empty value
  // would count as an error.
  if (!nameNotification.empty()) data.AddOrChangeValue("name_notification", nameNotification);
  Report(std::move(data));
}

void OpenDialogRewardDescReportEvent::Send(meta::RewardType rewardType) {
  Report("open_dialog_reward_desc", {{"reward", kRewardNames.at(static_cast<size_t>(rewardType))}});
}

}  // namespace morvane::analytics
