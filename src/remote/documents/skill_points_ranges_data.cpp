/*
 * Builds the list of ranks in document order, scaling the points of each by the one multiplier of
 * the document.
 */
#include "remote/documents/skill_points_ranges_data.h"

#include "engine/util/strings.h"
#include "frame/storage/prefs.h"

namespace morvane::remote {
namespace {

constexpr float kMostPoints = 1e9f;

}  // namespace

SkillPoint::SkillPoint(int index, const Json& json, float multiplier)
    : _index(index), _statusId(json["status_id"].Text()), _statusNames(json["status_name"]) {
  const float points = multiplier * static_cast<float>(json["points_per_status"].Int());
  // The clamp keeps the product within what an int holds, since casting a larger float is
  // undefined. The fraction is dropped: 33 points times 1.1 give 36.
  _pointsPerStatus = static_cast<int>(std::clamp(points, -kMostPoints, kMostPoints));
}

std::string SkillPoint::StatusName() const {
  // Looked up at each call, so that a change of language shows without parsing again.
  return _statusNames[strings::ToLower(frame::Prefs::Instance().CurrentLanguageToString())].Text();
}

void MvSkillPointsRangesData::Parse(const Json& json) {
  const float multiplier = json["skill_points_multiplier"].Float();
  for (const Json& rank : json["skill_points_ranges"]) {
    _skillPoints.emplace_back(static_cast<int>(_skillPoints.size()), rank, multiplier);
  }
}

}  // namespace morvane::remote
