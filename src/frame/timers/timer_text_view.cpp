/*
 * Turns a count of seconds into text for the node's Label. TransformSecondsToFormat splits the
 * count into units and picks a layout; UpdateTimer and GetPreferredWidth both go through it, so
 * what is measured has the layout of what is shown.
 */
#include "frame/timers/timer_text_view.h"

#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/util/strings.h"
#include "frame/localization/localized.h"
#include "frame/timers/timer_controller.h"

namespace morvane::frame {
namespace {

// Each number gets at least two digits: 5, 7 and 9 give "05:07:09", while 100 stays "100".
template <class... Numbers>
std::string WithColons(Numbers... numbers) {
  return fmt::format("{:02}", fmt::join(std::array<int64_t, sizeof...(numbers)>{numbers...}, ":"));
}

std::string WithUnits(std::string_view key, int64_t larger, int64_t smaller) {
  return strings::Format(Localized::Instance().GetLanguageText(key), WithColons(larger), WithColons(smaller));
}

}  // namespace

std::string TimerTextView::TransformSecondsToFormat(int64_t seconds, TimerViewType type, Days shownDays) {
  const int64_t total = std::max<int64_t>(0, seconds);
  // For example, 104829 seconds split into 1 day, 5 hours, 7 minutes and 9 seconds.
  const int64_t days = total / kSecondsInDay;
  const int64_t hours = total % kSecondsInDay / kSecondsInHour;
  const int64_t minutes = total % kSecondsInHour / kSecondsInMinute;
  const int64_t rest = total % kSecondsInMinute;

  using enum TimerViewType;
  // Below a full day the chosen layout stays, even with days shown.
  if (shownDays == Days::Shown && days > 0) type = Default;
  switch (type) {
    case OnlyHoursMinutesSeconds: return WithColons(hours, minutes, rest);
    case OnlyHoursMinutesSecondsHideHourIfZeroHour:
      return hours > 0 ? WithColons(hours, minutes, rest) : WithColons(minutes, rest);
    case OnlyHoursMinutes: return WithColons(hours, hours == 0 && minutes == 0 ? 1 : minutes);
    case OnlyPairHourMinutesSeconds:
      // The hours come from the total and so can pass 24: 104829 gives "29:07", and 429 gives
      // "07:09".
      return total >= kSecondsInHour ? WithColons(total / kSecondsInHour, minutes) : WithColons(minutes, rest);
    case Default: break;
  }
  if (days > 0) return WithUnits("timer_days_hour", days, hours);
  return hours > 0 ? WithUnits("timer_hour_minutes", hours, minutes)
                   : WithUnits("timer_minutes_seconds", minutes, rest);
}

void TimerTextView::UpdateTimer(int64_t seconds) { Text().SetText(TransformSecondsToFormat(seconds, _type, _days)); }

void TimerTextView::Clear() { Text().SetText(""); }

float TimerTextView::GetPreferredWidth() const {
  float width = 0;
  Label& label = Text();
  const std::string shown = label.Text();
  // One sample below an hour, one from an hour and one from a day, since the layout can change at
  // those two limits.
  for (const int64_t seconds : {int64_t{0}, kSecondsInHour, kSecondsInDay}) {
    label.SetText(TransformSecondsToFormat(seconds, _type, _days));
    width = std::max(width, label.PreferredWidth());
  }
  // Measuring goes through the live label, so its text must be put back.
  label.SetText(shown);
  return width;
}

Label& TimerTextView::Text() const { return *Ref<Label>(GetNode().Get<Label>()); }

}  // namespace morvane::frame
