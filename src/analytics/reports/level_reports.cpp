/*
 * Reports the course of levels, chapters and countries. The larger reports fill in their own
 * values and pass through LevelsInfoReportEvent::Send, which adds the level, the player and the
 * playing time before sending; the smaller ones go out directly. Reports due once are remembered
 * in Prefs or GameSettings, and several senders do nothing for a daily level. Some values come
 * from the saved level in Prefs, which is separate from the level in the LevelState.
 */
#include "analytics/reports/level_reports.h"

#include <algorithm>

#include "analytics/core/report.h"
#include "analytics/reports/lifecycle_reports.h"
#include "engine/host/device.h"
#include "engine/util/clock.h"
#include "frame/storage/game_settings.h"
#include "frame/storage/prefs.h"
#include "frame/world/countries.h"
#include "puzzle/grid/salver_words.h"
#include "puzzle/state/level_state.h"
#include "remote/config/remote_configs_manager.h"
#include "remote/documents/level_flow_documents.h"

namespace morvane::analytics {
namespace {

using frame::GameSettings;
using frame::Prefs;
using puzzle::LevelState;

// Indexed by the numeric value of StateWord, so the order must follow that enum and each of its
// values needs an entry.
constexpr std::string_view kKeysStateWord[] = {"accepted", "duplicate", "extra", "wrong"};
constexpr int kLevelsWithAnEventOfTheirOwn[] = {10, 30, 100};
constexpr int kAttributionMilestones[] = {1, 2, 5, 7, 10, 15, 20, 25, 50};
constexpr int kDaysOfEarlyPlay = 7;

std::string_view LevelType(const LevelState& state) { return state.IsDailyLevel() ? "daily_lvl" : "usual_lvl"; }

void AddHintStocks(AnalyticalData& data) {
  const frame::LocaleData& owned = GameSettings::Instance().LocaleData;
  data.AddOrChangeValue("hint_lightning", owned.HintLightningData.Amount())
      .AddOrChangeValue("hint_pointer", owned.HintPointerData.Amount())
      .AddOrChangeValue("hint", owned.HintLetterData.Amount());
}

// Shared by LevelsInfoReportEvent::Send and the game_screen report. The mechanics are left out
// when the level has none, and local_time is the hour alone.
void AddLevelAndPlayer(AnalyticalData& data, const LevelState& state) {
  data.AddOrChangeValue("version_level", state.LevelDescription->Version)
      .AddOrChangeValue("level", state.CurrentLevel)
      .AddOrChangeValue("locale", device::SystemLanguageName())
      .AddOrChangeValue("lang", Prefs::Instance().CurrentLanguageToString());
  if (!state.LevelDescription->Mechanics.empty())
    data.AddOrChangeValue("mechanics", state.LevelDescription->ToStringMechanic());
  data.AddOrChangeValue("local_time", Clock::Now().Hour())
      .AddOrChangeValue("money_left", GameSettings::Instance().LocaleData.CoinsData.Amount());
}

// The countries are chapters 1 and up; after them every town of the grand tour is one.
int NumberCountry(const frame::Town& town) {
  if (town.TownTypeValue() == frame::Town::TownType::Usual) return town.CurrentCountry().Id() + 1;
  // Whole division counts the tour towns already finished, taking them to be as long as this one.
  // With 10 countries, 20 levels a town and a saved level 45 past the countries' levels, 45 / 20
  // gives 2 and the chapter is 10 + 2 + 1 = 13. The number therefore depends on whether the saved
  // level has moved on by the time of the call.
  const int townsToured = (Prefs::Instance().CurrentLevel() - frame::Countries::kGameLevelCount) / town.CountLevel();
  return static_cast<int>(frame::Countries::Instance().CountriesGame().size()) + townsToured + 1;
}

}  // namespace

void LevelsInfoReportEvent::AddLvlType(AnalyticalData& data, const LevelState& state) {
  data.AddOrChangeValue("lvl_type", LevelType(state));
}

void LevelsInfoReportEvent::Send(AnalyticalData data, const LevelState& state) {
  const puzzle::LevelDescription& level = *state.LevelDescription;
  AddLevelAndPlayer(data, state);
  // For lvl_hard the level's own mark comes first; the remote config is asked only when that mark
  // is off.
  data.AddOrChangeValue("playing_time", state.PlayingTime())
      .AddOrChangeValue("pattern_length", level.CommonLetters.size())
      .AddOrChangeValue("index_level", level.IndexLevel)
      .AddOrChangeValue("lvl_hard", level.IsHardLevel || remote::Config().MvLvlHard.Data()->IsHardLevel(level));
  AddLvlType(data, state);
  Report(std::move(data));
}

void StartLevelReportEvent::Send(const LevelState& state) {
  AnalyticalData data(state.IsDailyLevel() ? "start_lvl_daily" : "start_lvl");
  AddHintStocks(data);
  LevelsInfoReportEvent::Send(std::move(data), state);
}

void GameScreenReportEvent::Send(const LevelState& state) {
  const puzzle::SalverWords& grid = state.SalverWords;
  const int countWords = state.LevelDescription->CountWords();
  int64_t hintLetters = 0;
  for (int word = 0; word < countWords; ++word) {
    // Words already found are skipped, so this counts the open cells of unsolved words. The sum
    // goes word by word: a cell returned for two unsolved words counts twice.
    if (!grid.IsSuccessWord(word))
      hintLetters += std::ranges::count_if(grid.GetLetterViews(word), &puzzle::Cell::IsSuccessLetter);
  }

  AnalyticalData data("game_screen");
  // This report does not pass through LevelsInfoReportEvent::Send, so it has no playing_time,
  // pattern_length, index_level or lvl_hard.
  AddLevelAndPlayer(data, state);
  data.AddOrChangeValue("words_found", grid.OrderFinding())
      .AddOrChangeValue("words_count", countWords)
      .AddOrChangeValue("hint_letters", hintLetters);
  LevelsInfoReportEvent::AddLvlType(data, state);
  Report(std::move(data));
}

void SelectWordReportEvent::Send(const Selection& selection, const LevelState& state) {
  AnalyticalData data("select_word", {{"status", kKeysStateWord[static_cast<size_t>(selection.stateWord)]},
                                      {"word", selection.word},
                                      {"letters", selection.letters},
                                      {"time", state.PlayingTime()},
                                      {"select_type", selection.alternateLettering ? "alternate_lettering" : "usual"}});
  // Only an accepted word carries its order and the hint flag; the other states go without these
  // keys.
  if (selection.stateWord == StateWord::Accepted) {
    data.AddOrChangeValue("order", selection.order)
        .AddOrChangeValue("found_after_any_hint", selection.foundAfterAnyHint);
  }
  data.AddOrChangeValue("seconds_after_last_finding", selection.secondsAfterLastFinding);
  LevelsInfoReportEvent::Send(std::move(data), state);
}

void GoodJobReportEvent::Send(bool isEpic, int wordsInARow) {
  Report("goodjob", {{"type", isEpic ? "epic" : "ordinary"}, {"words_in_a_row", wordsInARow}});
}

void AlternateLetteringCompleteReportEvent::Send(bool accept) {
  // The answer is the key itself, accept or close, and the value is true in both cases.
  Report("alternate_lettering_complete", {{accept ? "accept" : "close", true}});
}

void FirstLvlTutorialReportEvent::Send(int step) { Report("1_lvl_tutorial", {{"step", step}}); }

void ClickKitchenButtonReportEvent::Send(const LevelState& state, bool showsOrderIcon) {
  Report("click_kitchen_button", {{"current_open_level", state.CurrentLevel},
                                  {"current_level", Prefs::Instance().CurrentLevel()},
                                  {"place", LevelType(state)},
                                  {"show_daily_order_icon", showsOrderIcon}});
}

void CompleteLevelReportEvent::Send(const LevelState& state, int skillPoints) {
  if (state.IsDailyLevel()) return;
  const int total = GameSettings::Instance().LocaleData.SkillPointsData.AllAmount();
  AnalyticalData data("complete_lvl", {{"skill_points_per_lvl", skillPoints}, {"skill_points_total_amount", total}});
  AddHintStocks(data);
  LevelsInfoReportEvent::Send(std::move(data), state);

  // The names count levels from 1: a CurrentLevel of 9 sends complete_lvl_10 in addition to the
  // full report above.
  const int number = state.CurrentLevel + 1;
  if (std::ranges::count(kLevelsWithAnEventOfTheirOwn, number)) Report(fmt::format("complete_lvl_{}", number));
}

void LevelStartReportEvent::Send(const LevelState& state) {
  if (!state.IsDailyLevel()) Report("Level_Start", {{"Number", state.CurrentLevel}}, SendType::EventsAnalytics);
}

void LevelEndReportEvent::Send(const LevelState& state) {
  if (state.IsDailyLevel()) return;
  Report("Level_End", {{"Number", state.CurrentLevel}, {"Timespent", state.PlayingTime()}}, SendType::EventsAnalytics);
}

void ChapterEndReportEvent::Send(const LevelState& state) {
  const frame::Town& town = *state.CurrentTownGame;
  // A chapter ends at the last level of the last town of its country, so finishing any earlier
  // town sends nothing.
  if (state.IsDailyLevel() || !town.LastLevel() || !town.CurrentCountry().IsLastTown(town)) return;
  Report("Chapter_End", {{"Number", NumberCountry(town)}}, SendType::EventsAnalytics);
}

void ChapterStartReportEvent::Send(const frame::Town& town) {
  Report("Chapter_Start", {{"Number", NumberCountry(town)}}, SendType::EventsAnalytics);
}

void LevelMilestoneReportEvent::Send(int levelsPassed) {
  SessionsCountReportEvent::Send("complete_lvl", levelsPassed, kAttributionMilestones);
}

void PackCompleteReportEvent::Send(int idCountry) {
  // The stored id is a high-water mark: at 3, countries 2 and 3 send nothing, while 4 is stored
  // and sent. A country skipped below the mark is not reported later.
  if (Prefs::Instance().PackCompleteId() >= idCountry) return;
  Prefs::Instance().SetPackCompleteId(idCountry);
  Report(fmt::format("pack_complete_{}", idCountry));
}

void PassedLevelsReportEvent::Send() {
  // Once 7 days have passed since the first load, nothing more is sent, even if a flag is still
  // unset.
  if (Clock::Now() > Prefs::Instance().DateFirstLoad().AddDays(kDaysOfEarlyPlay)) return;
  // Each milestone has its own saved flag, set before the report goes out. A saved level of 100
  // with both flags unset sends both reports in one call.
  const auto reportOnce = [](frame::ValueData<bool>& isSent, int level, std::string name) {
    if (isSent.Value() || Prefs::Instance().CurrentLevel() < level) return;
    isSent.SetValue(true);
    Report(std::move(name));
  };
  frame::LocaleDataBase& settings = GameSettings::Instance().LocaleDataBase;
  reportOnce(settings.SevenPassedLevels, 30, "passed_levels_seven");
  reportOnce(settings.HundredPassedLevels, 100, "passed_levels_hundred");
}

}  // namespace morvane::analytics
