#include "frame/storage/skill_points_data.h"

#include "frame/storage/prefs.h"

namespace morvane::frame {
namespace {

constexpr std::string_view kTotalKey = "AllAmountSkillPointsData";

std::string ActivationKey(std::string_view statusId) { return fmt::format("SkillPointActivateIndex:{}", statusId); }

}  // namespace

int SkillPointsData::AllAmount() const { return Storage::Read(kTotalKey, 0); }

void SkillPointsData::SetAllAmount(int amount) {
  Storage::SetInt(kTotalKey, amount);
  // TODO(analytics): SkillPointsTotalAmountUserProperty::Send(amount).
}

int SkillPointsData::GetSkillPointActivateIndex(std::string_view statusId) const {
  return Storage::Read(ActivationKey(statusId), 0);
}

void SkillPointsData::SetKeySkillPointActivateIndex(std::string_view statusId, int index) {
  Storage::SetInt(ActivationKey(statusId), index);
}

void SkillPointsData::UpdateState(int allAmountSkillPoints, int minSkillPoints, int currentIndexSkillPoints) {
  // TODO(remote): set the activation index of every status of MvSkillPointsRanges.
  SetCurrentIndexSkillPoints(currentIndexSkillPoints);
  SetMinSkillPoints(minSkillPoints);
  SetAllAmount(allAmountSkillPoints);
  // TODO(ranks): SkillPointsLogicMechanic::UpdateState().
}

std::string SkillPointsData::GetKeyLevelAmount() {
  return "LevelAmountSkillPointsData_" + Prefs::Instance().CurrentLanguageToString();
}

}  // namespace morvane::frame
