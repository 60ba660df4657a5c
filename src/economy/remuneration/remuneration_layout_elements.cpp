/*
 * Gives the places and the common scale for a number of prizes, from a fixed table looked up by
 * count. A count outside the table gets no positions and a scale of 1, so callers must check for
 * null.
 */
#include "economy/remuneration/remuneration_layout_elements.h"

#include <map>

namespace morvane::economy {
namespace {

// One row up to four; two rows beyond, the longer one on top.
const std::vector<RemunerationLayoutSetting>& Settings() {
  // Five prizes, for instance, put three at y 70 and two at y -76, the lower ones at x -75 and 75,
  // midway between those above.
  static const std::vector<RemunerationLayoutSetting> settings{
      {1, {{0, 0}}},
      {1, {{-95, 0}, {95, 0}}},
      {1, {{-165, -10}, {0, 14}, {165, -10}}},
      {0.86f, {{-204, 0}, {-68, 0}, {68, 0}, {204, 0}}},
      {0.86f, {{-150, 70}, {0, 70}, {150, 70}, {-75, -76}, {75, -76}}},
      {0.86f, {{-150, 70}, {0, 70}, {150, 70}, {-150, -76}, {0, -76}, {150, -76}}},
  };
  return settings;
}

const std::map<int, const RemunerationLayoutSetting*>& ByCount() {
  // Built once, on first use. It points into the static table, which must not change afterwards.
  static const auto byCount = [] {
    std::map<int, const RemunerationLayoutSetting*> map;
    for (const RemunerationLayoutSetting& setting : Settings()) {
      map.emplace(static_cast<int>(setting.positions.size()), &setting);
    }
    return map;
  }();
  return byCount;
}

}  // namespace

// The number of layouts, 6, equals the largest count only while the table covers each count from 1
// without a gap.
int RemunerationLayoutElements::MaxElements() { return static_cast<int>(Settings().size()); }

const std::vector<Vec2>* RemunerationLayoutElements::GetPositions(int count) {
  const auto found = ByCount().find(count);
  return found == ByCount().end() ? nullptr : &found->second->positions;
}

float RemunerationLayoutElements::GetScale(int count) {
  const auto found = ByCount().find(count);
  return found == ByCount().end() ? 1 : found->second->scale;
}

}  // namespace morvane::economy
