#include "testpanel/panel_rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

namespace morvane::testpanel {
namespace {

constexpr int kDayMinutes = 1440;

}  // namespace

std::optional<int> ParseInteger(std::string_view text) {
  if (text.starts_with('+')) return std::nullopt;
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

int CheckInputAmount(std::string_view text, bool allowNegative) {
  const std::optional<int> value = ParseInteger(text);
  if (!value || (*value < 0 && !allowNegative)) return 0;
  return *value;
}

// The ranks up to the one before last have thresholds of their own; from there each bound is the last threshold above
// the one before. Sums are taken in 64 bits, and the endless part is counted at once rather than walked, so that a
// total near the top of int neither overflows nor takes billions of steps; a last threshold of 0 or less ends the
// search where it stands.
std::optional<RankSearch> FindRank(int total, std::span<const int> thresholds) {
  if (thresholds.empty()) return std::nullopt;
  const int64_t count = std::ssize(thresholds);
  const int64_t last = thresholds.back();
  int64_t min = thresholds.front();
  int64_t index = -1;
  for (int64_t next = 0; next < count - 1 && thresholds[next] < total; ++next) {
    min = thresholds[next];
    index = next;
  }
  if (index == count - 2 || count == 1) {
    if (last > 0 && min + last < total) {
      const int64_t steps = (total - min - 1) / last;
      min += steps * last;
      index += steps;
    }
  }
  return RankSearch{.minSkillPoints = static_cast<int>(min),
                    .index = static_cast<int>(std::clamp<int64_t>(index, 0, std::numeric_limits<int>::max()))};
}

std::string RefreshMarksDocument(int minutes) {
  std::vector<int> marks{0};
  const int count = (kDayMinutes + minutes - 1) / minutes + 1;
  for (int step = 1; step < count; ++step) marks.push_back(std::min<int64_t>(kDayMinutes, int64_t{minutes} * step));
  return fmt::format("{{\"refresh_time_marks\": [{}]}}", fmt::join(marks, ","));
}

std::string BaseHintDocument(std::string_view token) {
  return fmt::format("{{\"base_hint_priority\":[\"{}\"]}}", token);
}

float MechProbability(const RetentionSwitches& switches) {
  const int on = switches.ladybug + switches.butterfly + switches.goldenButterfly + switches.train;
  return on == 0 ? 0.f : 1.f / static_cast<float>(on);
}

std::string RetentionDocument(const RetentionParams& params, const RetentionSwitches& switches) {
  const std::string probability = fmt::format("{}", MechProbability(switches));
  std::string list;
  const auto entry = [&](bool on, std::string_view name, std::string extra = {}) {
    if (on) list += fmt::format(R"({{"name":"{}","probability":{}{}}},)", name, probability, extra);
  };
  entry(switches.ladybug, "ladybug");
  entry(switches.butterfly, "butterfly");
  entry(switches.goldenButterfly, "golden_butterfly",
        fmt::format(R"(,"reward_coins_amount":{},"mechanic_repeat_number":{},"mechanic_repeat_timer_multiplier":{})",
                    params.rewardCoinsAmount, params.mechanicRepeatNumber, params.repeatTimerMultiplier));
  // The train keeps the minutes of unlimited trains that it brings.
  entry(switches.train, "train", fmt::format(R"(,"train_unlimit_min":{})", params.trainUnlimitMin));
  return fmt::format(
      R"({{"mechanic_include_lvl":{},"mechanic_appear_time_sec":"{}","session_increase_time_sec":"{}",)"
      R"("first_session_params":{{"first_session_activate_time_sec":{},"first_session_mechanic_duration_time_sec":{}}},)"
      R"("mechanics_list":[{}]}})",
      params.includeLvl, params.appearTime, params.increaseTime, params.firstSessionActivateTime,
      params.firstSessionMechanicDuration, list);
}

}  // namespace morvane::testpanel
