#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// What the test panel computes, apart from any screen.
namespace morvane::testpanel {

// A whole number as typed: an optional minus sign and digits, within int. Anything else is nothing.
std::optional<int> ParseInteger(std::string_view text);
// A field's number, or 0 for a text that is none or a negative number where none is allowed.
int CheckInputAmount(std::string_view text, bool allowNegative);

// The rank that a total of skill points has reached, and the points at which it began. The thresholds are those of
// the ranks in order; after the last, the ranks go on endlessly a last threshold apart.
struct RankSearch {
  int minSkillPoints = 0;
  int index = 0;
};
// Nothing without ranks.
std::optional<RankSearch> FindRank(int total, std::span<const int> thresholds);

// The daily orders' refresh marks for a cool-down of `minutes` (above 0), as the marks' document: they start at 0
// and step by `minutes` up to a day.
std::string RefreshMarksDocument(int minutes);

// The hint document that puts one strategy first.
std::string BaseHintDocument(std::string_view token);

// The visitors' document as the tester shapes it: its numbers as texts, and which visitors may come, each as likely.
struct RetentionParams {
  std::string includeLvl = "0";
  std::string appearTime = "0";
  std::string increaseTime = "0";
  std::string firstSessionActivateTime = "0";
  std::string firstSessionMechanicDuration = "0";
  std::string rewardCoinsAmount = "1";
  std::string mechanicRepeatNumber = "1";
  std::string repeatTimerMultiplier = "1";
  std::string trainUnlimitMin = "0";
};
struct RetentionSwitches {
  bool ladybug = true;
  bool butterfly = true;
  bool goldenButterfly = true;
  bool train = true;
};
// 1 over the number of visitors switched on, or 0 for none.
float MechProbability(const RetentionSwitches& switches);
// Compact, in the document's order of members; each entry of the list is followed by a comma, the last one too,
// which the game's reader takes.
std::string RetentionDocument(const RetentionParams& params, const RetentionSwitches& switches);

}  // namespace morvane::testpanel
