/*
 * Reports hint clicks, the shuffle and the finds of openers and stars. Hint clicks go out through
 * LevelsInfoReportEvent, which adds the full level data. The shuffle and the TV hint add just the
 * selected level and its type, and the rest send their arguments alone.
 */
#include "analytics/reports/hint_reports.h"

#include "analytics/core/report.h"
#include "analytics/reports/level_reports.h"
#include "puzzle/levels/descriptions_helper.h"
#include "puzzle/state/level_state.h"

namespace morvane::analytics {
namespace {

using puzzle::Mechanic;

std::string_view YesNo(bool value) { return value ? "yes" : "no"; }

// The empty name for any other mechanic is the sign by which ClickHintReportEvent::Send stops
// before it builds a report.
std::string_view ClickHintName(Mechanic mechanic) {
  switch (mechanic) {
    case Mechanic::Hint: return "click_hint";
    case Mechanic::Lightning: return "click_hint_lightening";
    case Mechanic::HintPointer: return "click_pointer_hint";
    default: return {};
  }
}

void AddLevel(AnalyticalData& data, const puzzle::LevelState& state) {
  // This is CurrentSelectedLevel, whereas hint clicks get CurrentLevel under the same key from
  // LevelsInfoReportEvent.
  data.AddOrChangeValue("level", state.CurrentSelectedLevel);
  LevelsInfoReportEvent::AddLvlType(data, state);
}

}  // namespace

void ClickHintReportEvent::Send(const Click& click, const puzzle::LevelState& state) {
  const std::string_view name = ClickHintName(click.mechanic);
  if (name.empty()) return;
  AnalyticalData data(std::string(name), {{"enough_coins", YesNo(click.enoughCoins)}, {"video", YesNo(click.isVideo)}});
  if (!click.target.empty()) data.AddOrChangeValue("target", click.target);
  // Zero is a real amount and is sent: a player who has run out differs from one who was never
  // given this kind.
  if (click.amountFree >= 0) data.AddOrChangeValue("amount_free", click.amountFree);
  // The result belongs to the pointer and the lightning type to the lightning, so the reports of
  // the other mechanics lack these keys.
  if (click.mechanic == Mechanic::HintPointer)
    data.AddOrChangeValue("result", click.isCancel ? "cancel" : "open_letter");
  if (click.mechanic == Mechanic::Lightning) data.AddOrChangeValue("lightning_type", click.lightningType);
  LevelsInfoReportEvent::Send(std::move(data), state);
}

void ClickShuffleReportEvent::Send(const puzzle::LevelState& state) {
  AnalyticalData data("click_shuffle");
  AddLevel(data, state);
  Report(std::move(data));
}

void HintTvReportEvent::Send(std::string_view type, const puzzle::LevelState& state) {
  AnalyticalData data("hint_tv_rewarded", {{"type", type}});
  AddLevel(data, state);
  Report(std::move(data));
}

void HintCashbackReportEvent::Send(int count) {
  // A negative count is dropped as well.
  if (count > 0) Report("hint_cashback", {{"count", count}});
}

void OpenerFoundReportEvent::Send(int count, int maxCount) {
  Report("opener_found", {{"count", count}, {"max_count", maxCount}});
}

void StarLetterFoundReportEvent::Send(int count) { Report("star_letter_found", {{"count", count}}); }

void StarWordCreatedReportEvent::Send() { Report("star_word_created"); }

void StarWordFoundReportEvent::Send(int coins) { Report("star_word_found", {{"coins", coins}}); }

void StartSessionOpenLettersReportEvent::Send(int count) { Report("start_session_open_letters", {{"count", count}}); }

void HintUseReportEvent::Send(std::string_view type) {
  Report("Hint_Use", {{"Type", type}}, SendType::EventsAnalytics);
}

}  // namespace morvane::analytics
