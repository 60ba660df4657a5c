#pragma once

#include "frame/storage/stored_property.h"

namespace morvane::frame {

// The player's skill points and the status that they have reached.
class SkillPointsData {
 public:
  int AllAmount() const;
  // Also reports the new total.
  void SetAllAmount(int amount);
  // Earned in the level in progress, per language.
  STORED_PROPERTY(int, LevelAmount, GetKeyLevelAmount(), 0)

  STORED_PROPERTY(bool, IsFirstInit, "KeyFirstInitSkillPoints", true)
  // The current status, and the points at which it starts.
  STORED_PROPERTY(int, CurrentIndexSkillPoints, "KeyCurrentIndexSkillPoints", -1)
  STORED_PROPERTY(int, MinSkillPoints, "KeyMinSkillPoints", 0)

  // How often a status was reached: only an endless one more than once.
  int GetSkillPointActivateIndex(std::string_view statusId) const;
  void SetKeySkillPointActivateIndex(std::string_view statusId, int index);

  // Replaces it all from outside, as a cloud save does.
  void UpdateState(int allAmountSkillPoints, int minSkillPoints, int currentIndexSkillPoints);

 private:
  static std::string GetKeyLevelAmount();
};

}  // namespace morvane::frame
