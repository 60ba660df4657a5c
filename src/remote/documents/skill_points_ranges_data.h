#pragma once

#include <string>
#include <vector>

#include "remote/documents/base_data_remote_config.h"

namespace morvane::remote {

// One rank.
class SkillPoint {
 public:
  SkillPoint(int index, const Json& json, float multiplier);

  int Index() const { return _index; }
  const std::string& StatusId() const { return _statusId; }
  // The last rank, which is reached again and again.
  bool IsInfinite() const { return _statusId == "infinite"; }
  // The total that reaches the rank, or for the infinite one the step. The document's multiplier is applied.
  int PointsPerStatus() const { return _pointsPerStatus; }
  // In the current language; empty when the document lacks it.
  std::string StatusName() const;

 private:
  int _index;
  std::string _statusId;
  int _pointsPerStatus;
  Json _statusNames;
};

class MvSkillPointsRangesData : public BaseDataRemoteConfig {
 public:
  void Parse(const Json& json) override;

  const std::vector<SkillPoint>& SkillPoints() const { return _skillPoints; }

 private:
  std::vector<SkillPoint> _skillPoints;
};

}  // namespace morvane::remote
