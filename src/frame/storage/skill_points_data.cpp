/*
 * Keeps the skill point values in the preferences, through the accessors that the header declares
 * and the per-status keys built here. Getters read the stored value at each call, so the object
 * caches nothing. UpdateState derives every status counter from one index, stores the other values
 * and then tells the mechanic, if there is one.
 */
#include "frame/storage/skill_points_data.h"

#include "analytics/reports/user_properties.h"
#include "frame/registry/manager_singletons.h"
#include "frame/storage/counters.h"
#include "frame/storage/prefs.h"
#include "mechanics/ranks/skill_points_logic_mechanic.h"
#include "remote/config/remote_configs_manager.h"
#include "remote/documents/skill_points_ranges_data.h"

namespace morvane::frame {
namespace {

constexpr std::string_view kTotalKey = "AllAmountSkillPointsData";

std::string ActivationKey(std::string_view statusId) { return fmt::format("SkillPointActivateIndex:{}", statusId); }

}  // namespace

int SkillPointsData::AllAmount() const { return Storage::Read(kTotalKey, 0); }

void SkillPointsData::SetAllAmount(int amount) {
  Storage::SetInt(kTotalKey, amount);
  analytics::SkillPointsTotalAmountUserProperty::Send(amount);
}

int SkillPointsData::GetSkillPointActivateIndex(std::string_view statusId) const {
  return Storage::Read(ActivationKey(statusId), 0);
}

void SkillPointsData::SetKeySkillPointActivateIndex(std::string_view statusId, int index) {
  Storage::SetInt(ActivationKey(statusId), index);
}

void SkillPointsData::UpdateState(int allAmountSkillPoints, int minSkillPoints, int currentIndexSkillPoints) {
  const auto ranks = remote::Config().MvSkillPointsRanges.Data();
  // Counts the index past the second-to-last rank: with five ranks, index 3 gives 0, index 4 gives
  // 1 and index 6 gives 3.
  const int infiniteLevels =
      std::max(0, AddWithoutOverflow(currentIndexSkillPoints, 2 - static_cast<int>(ranks->SkillPoints().size())));
  for (const remote::SkillPoint& rank : ranks->SkillPoints()) {
    const int reached = rank.Index() <= currentIndexSkillPoints ? 1 : 0;
    SetKeySkillPointActivateIndex(rank.StatusId(), rank.IsInfinite() ? infiniteLevels : reached);
  }
  SetCurrentIndexSkillPoints(currentIndexSkillPoints);
  SetMinSkillPoints(minSkillPoints);
  // Last of the three, so that the index and the minimum are stored before the total is reported.
  SetAllAmount(allAmountSkillPoints);
  // Before the game screen wakes, its own start-up walks the ranks.
  if (auto* mechanic = Services().Find<mechanics::SkillPointsLogicMechanic>()) mechanic->UpdateState();
}

// Reads the language at each call, so a language switch moves LevelAmount to another counter and
// leaves the old one stored.
std::string SkillPointsData::GetKeyLevelAmount() {
  return "LevelAmountSkillPointsData_" + Prefs::Instance().CurrentLanguageToString();
}

}  // namespace morvane::frame
