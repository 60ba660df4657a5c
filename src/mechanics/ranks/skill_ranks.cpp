#include "mechanics/ranks/skill_ranks.h"

#include <fmt/format.h>
#include <algorithm>

#include "frame/storage/counters.h"
#include "frame/storage/skill_points_data.h"
#include "remote/documents/skill_points_ranges_data.h"

namespace morvane::mechanics {

std::string RankSprite(int rankIndex) {
  constexpr int kRankLooks = 10;
  return fmt::format("ranks/rank_{}", std::clamp(rankIndex, 0, kRankLooks - 1));
}
namespace {

using Reached = std::function<void(std::string_view)>;

int& NextOf(RankState& state, int index) { return state.nextPoints.at(static_cast<size_t>(index)); }

// Returns false where the walk stops: at the first regular rank that the total does not reach.
bool WalkRegular(const remote::SkillPoint& rank, frame::SkillPointsData& data, RankState& state,
                 const Reached& reached) {
  const int total = data.AllAmount();
  const int points = rank.PointsPerStatus();
  if (state.current) NextOf(state, *state.current) = points;
  if (data.GetSkillPointActivateIndex(rank.StatusId()) == 0) {
    if (total < points) return false;
    state.isChangeState = true;
    data.SetKeySkillPointActivateIndex(rank.StatusId(), 1);
    data.SetMinSkillPoints(std::min(points, total));
    if (reached) reached(rank.StatusId());
    data.SetCurrentIndexSkillPoints(rank.Index());
  }
  state.current = rank.Index();
  return true;
}

// The endless rank after the last regular one: every further step of its points is one more level of it.
void WalkInfinite(std::span<const remote::SkillPoint> ranks, const remote::SkillPoint& infinite,
                  frame::SkillPointsData& data, RankState& state, const Reached& reached) {
  // Without a regular rank before it there is nothing for the endless one to follow.
  if (!state.current || ranks[static_cast<size_t>(*state.current)].IsInfinite()) return;
  const int total = data.AllAmount();
  const int step = infinite.PointsPerStatus();
  const int base = frame::AddWithoutOverflow(ranks[static_cast<size_t>(*state.current)].PointsPerStatus(), step);
  NextOf(state, *state.current) = base;

  int levels = data.GetSkillPointActivateIndex(infinite.StatusId());
  int64_t threshold = base + static_cast<int64_t>(levels) * step;
  int number = data.CurrentIndexSkillPoints();
  bool isGained = false;
  // A step of nothing would never end; it gains no level.
  while (step > 0 && total >= threshold) {
    if (reached) reached(fmt::to_string(infinite.Index() + 1 + levels));
    isGained = state.isChangeState = true;
    threshold += step;
    ++levels;
    ++number;
  }
  const int clampedThreshold = static_cast<int>(std::min<int64_t>(threshold, INT32_MAX));
  if (isGained || state.isChangeState) {
    data.SetKeySkillPointActivateIndex(infinite.StatusId(), levels);
    data.SetMinSkillPoints(static_cast<int>(std::min<int64_t>(threshold - step, total)));
    data.SetCurrentIndexSkillPoints(number);
  }
  if (data.GetSkillPointActivateIndex(infinite.StatusId()) >= 1) {
    state.current = infinite.Index();
    NextOf(state, infinite.Index()) = clampedThreshold;
  }
}

}  // namespace

void WalkRanks(std::span<const remote::SkillPoint> ranks, frame::SkillPointsData& data, RankState& state,
               const Reached& reached) {
  state.isChangeState = false;
  state.nextPoints.resize(ranks.size(), 0);
  if (state.current && *state.current >= std::ssize(ranks)) state.current.reset();
  for (const remote::SkillPoint& rank : ranks) {
    if (rank.IsInfinite()) return WalkInfinite(ranks, rank, data, state, reached);
    if (!WalkRegular(rank, data, state, reached)) return;
  }
}

float CurrentProgress(const RankState& state, const frame::SkillPointsData& data) {
  if (!state.current) return 0;
  const int total = data.AllAmount();
  const int next = state.NextPointsOfCurrent();
  const int least = data.MinSkillPoints();
  if (total == next || next == least) return 0;
  return std::clamp(static_cast<float>(total - least) / static_cast<float>(next - least), 0.f, 1.f);
}

namespace {

// A rank that was stored without the points that reach it gets them: the points of the last regular rank up to the
// stored one, with one endless step if the endless rank is among them.
void FixBugLogicFirstInit(std::span<const remote::SkillPoint> ranks, frame::SkillPointsData& data) {
  int lastIndex = -1;
  int sum = 0;
  for (const remote::SkillPoint& rank : ranks) {
    if (rank.Index() > data.CurrentIndexSkillPoints()) break;
    lastIndex = rank.Index();
    sum = rank.IsInfinite() ? frame::AddWithoutOverflow(sum, rank.PointsPerStatus()) : rank.PointsPerStatus();
  }
  if (lastIndex >= 0 && data.AllAmount() < sum) {
    data.SetCurrentIndexSkillPoints(lastIndex);
    data.SetMinSkillPoints(sum);
    data.SetAllAmount(sum);
  }
}

}  // namespace

void FirstInitialisation(std::span<const remote::SkillPoint> ranks, frame::SkillPointsData& data, int currentLevel,
                         int levelCheck, int amountSkillPoints) {
  if (!data.IsFirstInit()) return;
  data.SetIsFirstInit(false);
  if (currentLevel + 1 >= levelCheck) data.SetAllAmount(amountSkillPoints);
  FixBugLogicFirstInit(ranks, data);
}

}  // namespace morvane::mechanics
